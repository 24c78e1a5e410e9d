/*
 * Drives the slot unlock reward inside a booted game with its HUD and checks what the player sees
 * and what the model holds. Tests grant a reward through the fixture, let frames run, then read
 * the window back from the UI and the slot from the player repository. Pressing Continue is the
 * second half of the flow: it closes the window and leads either to the inventory or to a pop-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/UI/Selectable.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/Inventory/InventorySlotsUnlockReward.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/ItemSlotUnlockPresenter.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/UI/RewardProcesses.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/BootedGameWithHud.h"

namespace Orvane::Features::Inventory {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::TextTable;
using Images = std::map<std::string, std::string>;

std::string Sprite(const char* icon) {
    return std::string("UI/Icons/All/") + icon;
}

class ItemSlotUnlockWindowTest : public Tests::BootedGameWithHud {
protected:
    // Construct comes before Apply, as the reward takes its context there, and the 30 frames give
    // the window time to open before a test looks at it.
    void Reward(Items::ItemType type) {
        InventorySlotsUnlockReward reward;
        reward.SlotType = type;
        reward.Construct(*ctx);
        reward.Apply(*ctx);
        game.RunFrames(30);
    }
    bool Shown() const { return ui->Get(ItemSlotUnlockPresenter::WindowKey)->Opened; }
    StatefulUI::StatefulComponent& Window() {
        return *ui->Get(ItemSlotUnlockPresenter::WindowKey)->view->view;
    }
    // Searches the live slot list by static key. An unknown key throws, so a mistyped name ends
    // the test instead of yielding a bad reference.
    const ItemSlotModel& Slot(const char* key) {
        for (const auto& slot : ctx->Find<PlayerRepository>()->model->slotModels)
            if (slot->staticData->key == key)
                return *slot;
        throw std::out_of_range(key);
    }
    void Continue() {
        // A failed assertion here leaves only this helper, before the frames run; the calling test
        // carries on.
        ASSERT_TRUE(Window().GetButton(ButtonRole::Continue)->Button->Press());
        game.RunFrames(30);
    }
};

TEST_F(ItemSlotUnlockWindowTest, TheRewardOpensTheTypesSlotsAndAnnouncesThemWithThreeExamples) {
    ASSERT_TRUE(Slot("Gloves").IsLocked());
    InventorySlotsUnlockReward reward;
    // This reward is only constructed, never applied, and has no slot type set: the icon does not
    // depend on either.
    reward.Construct(*ctx);
    EXPECT_EQ(reward.Icon(), "coffee_icon");

    Reward(Items::ItemType::Gloves);
    EXPECT_FALSE(Slot("Gloves").IsLocked());
    EXPECT_TRUE(Slot("Gloves").data->needToPresent->Value()) << "the inventory plays the slot's pop-up";
    EXPECT_TRUE(Slot("Boots").IsLocked()) << "other types stay locked";
    EXPECT_FALSE(Slot("Boots").data->needToPresent->Value());
    ASSERT_TRUE(Shown());
    const StatefulUI::ViewCapture window = StatefulUI::CaptureView(Window());
    EXPECT_EQ(window.texts, (TextTable{{"Title", "Gloves slot unlocked!"}, {"Value", "Gloves"}}));
    EXPECT_EQ(window.images, (Images{{"Icon", Sprite("Gloves_1")},
                                     {"Background", Sprite("Gloves_2")},
                                     {"SlotIcon", Sprite("Gloves_3")}}));
    EXPECT_EQ(window.buttons, (std::map<std::string, bool>{{"Continue", true}}));
}

TEST_F(ItemSlotUnlockWindowTest, WithTwoItemsOfTheTypeTheThirdPictureStaysAsDesigned) {
    Items::ItemStaticData* third =
        Core::Get(ctx->GetKeyBin<Items::ItemStaticData*>(), Core::StringHash("Sneakers_3"));
    // Moving Sneakers_3 to Gloves leaves two Boots items for the window to show. The static data
    // is shared through the context, so the type is put back right after the reward; the window
    // was filled by then and keeps its two pictures.
    third->type = Items::ItemType::Gloves;
    Reward(Items::ItemType::Boots);
    third->type = Items::ItemType::Boots;
    EXPECT_EQ(StatefulUI::CaptureView(Window()).images,
              (Images{{"Icon", Sprite("Sneakers")}, {"Background", Sprite("Sneakers_2")}, {"SlotIcon", ""}}));
}

TEST_F(ItemSlotUnlockWindowTest, ContinueLeadsToTheInventoryOnceTheGunSmithIsOpenElseExplains) {
    Reward(Items::ItemType::Armor);
    // Empties the message entries gathered so far, so that the PopUp found open below can be put
    // down to pressing Continue.
    Core::Clear(ctx->GetBin<UI::MessagePopUpProcess>().elems);
    Continue();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(ui->Get("Inventory")->Opened);
    EXPECT_TRUE(ui->Get("PopUp")->Opened) << "the gun smith is still locked";

    ui->Close("PopUp", *ctx);
    // This flag decides where Continue leads, so the same reward and press now end in the
    // inventory.
    ctx->Find<GunSmith::GunSmithRepository>()->data->isUnlocked->Value(true);
    Reward(Items::ItemType::Armor);
    ASSERT_TRUE(Shown()) << "a second reward of an open type announces it again";
    Continue();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(ui->Get("Inventory")->Opened);
}

}  // namespace
}  // namespace Orvane::Features::Inventory
