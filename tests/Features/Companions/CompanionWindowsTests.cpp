/*
 * Drives the crew windows of a booted game and checks what a player would see. Tests change the
 * crew or its resources, open a window through the UI module or send a view command, press buttons
 * on the card, and then compare a capture of the view or the description of the preview texture.
 * Windows need frames to open and close, so the helpers run some before anything is read, while
 * view commands run at once. Slots, unlocks and levels are often written straight into the saved
 * data, which skips their price.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Features/Companions/CompanionCrew.h"
#include "Features/Companions/CompanionsView.h"
#include "Features/Companions/Private/CompanionPresenters.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/InventoryModel.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Companions {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::CaptureView;
using StatefulUI::ContainerRole;
using StatefulUI::TextRole;

// The booted game's crew with its first two slots bought, and the crew windows.
class CompanionWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        crew = ctx->Find<CompanionCrew>();
        ASSERT_NE(crew, nullptr);
        crew->companionSlots[0]->data->isUnlocked->Value(true);
        crew->companionSlots[1]->data->isUnlocked->Value(true);
    }

    void Give(const std::string& key, double amount) {
        GameResources::Add(GameResources::ResourcesRepository::Of(*ctx), GameResources::ResourceData(key, amount));
    }
    // Unlocks without payment, and may be called again for the same companion.
    CompanionModel& Owned(const char* key) {
        CompanionModel& model = *crew->GetCompanion(key);
        model.data->isUnlocked->Value(true);
        return model;
    }
    // A missing target or texture gets a text of its own, so that it cannot pass for something
    // Describe reports.
    std::string Preview() {
        const auto* target = ctx->Find<CompanionsRenderTarget>();
        return target != nullptr && target->texture != nullptr ? target->texture->Describe() : "no texture";
    }
    void Send(CompanionViewCommandType type) { Core::ExecuteImmediate(*ctx, CompanionsViewCommand{.type = type}); }
    StatefulUI::StatefulComponent& Card() { return *ui->Get(CompanionPresenter::WindowKey)->view->view; }
    // The presenter has to hold its model before the window opens, so OpenWithParams comes first;
    // the frames after it let the window appear.
    void OpenCard(CompanionModel& model) {
        ui->Get<CompanionPresenter>(CompanionPresenter::WindowKey)->OpenWithParams(model);
        ui->Open(CompanionPresenter::WindowKey);
        game.RunFrames(20);
    }
    bool IsOpen(const char* key) {
        // A window counts as open while its presenter is in the UI module's list; the order it is
        // listed under does not matter.
        for (const auto& [order, presenter] : ui->OpenWindows())
            if (presenter == ui->Get(key))
                return true;
        return false;
    }

    // The three pointers below lead into this game and own nothing, so they are of use only after
    // SetUp.
    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    CompanionCrew* crew = nullptr;
};

TEST_F(CompanionWindowsTest, ThePreviewShowsExactlyTheEquippedCompanions) {
    Send(CompanionViewCommandType::Open);
    EXPECT_EQ(Preview(), "") << "no slot is equipped";
    crew->EquipCompanion(Owned("Corvin"));
    crew->EquipCompanion(Owned("Sam"));
    Send(CompanionViewCommandType::Update);
    EXPECT_EQ(Preview(), "Companion Corvin Thug, Weapon New_Pistol, Companion Sam Biker, Weapon New_Minigun");

    crew->UnequipCompanion(*crew->GetCompanion("Corvin"));
    // A companion whose weapon names no item stands unarmed.
    const std::string weapon = crew->GetCompanion("Sam")->staticData->weaponViewKey;
    // The key is changed in the companion's static data, which others may read too, so it goes
    // back as soon as the update has used it.
    crew->GetCompanion("Sam")->staticData->weaponViewKey = "NoSuchItem";
    Send(CompanionViewCommandType::Update);
    crew->GetCompanion("Sam")->staticData->weaponViewKey = weapon;
    EXPECT_EQ(Preview(), "Companion Sam Biker");

    Send(CompanionViewCommandType::Close);
    EXPECT_EQ(Preview(), "");
    Send(CompanionViewCommandType::Update);
    EXPECT_EQ(Preview(), "") << "a stray update after the window closed draws nothing";
}

TEST_F(CompanionWindowsTest, TheCrewWindowListsTheSlotsAndTheCompanionsByRarity) {
    crew->EquipCompanion(Owned("Sam"));
    ui->Open(CompanionsPresenter::WindowKey);
    game.RunFrames(20);
    const StatefulUI::ViewCapture window = CaptureView(*ui->Get(CompanionsPresenter::WindowKey)->view->view);
    const auto& slots = window.containers.at("CompanionSlots");
    ASSERT_EQ(slots.size(), 3u);
    // Sam went into slot 0, slot 1 is bought but empty, and slot 2 was never bought.
    EXPECT_EQ(slots[0].state(), "Equipped");
    EXPECT_EQ(slots[1].state(), "Default");
    EXPECT_EQ(slots[2].state(), "Inactive");
    EXPECT_FALSE(slots[2].texts.at("UpgradeCost").empty()) << "a locked slot shows its price";
    const auto& list = window.containers.at("Inventory");
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list.front().texts.at("Title"), "Corvin");
    EXPECT_EQ(list.back().texts.at("Title"), "Osmund");
    for (const auto& item : list) {
        // Sam is the one companion unlocked and equipped here; the other eight are locked, yet
        // they are listed as well.
        EXPECT_EQ(item.state(), item.texts.at("Title") == "Sam" ? "Active" : "Inactive") << item.texts.at("Title");
        EXPECT_TRUE(item.containers.at("Stars").empty()) << "evolution 0";
        EXPECT_EQ(item.texts.at("Level"), "LEVEL 1");
    }
    EXPECT_EQ(window.containers.at("Resources").size(), 3u);
}

TEST_F(CompanionWindowsTest, ALockedCompanionsCardShowsLockedAndUnlocksForOneCopy) {
    CompanionModel& edward = *crew->GetCompanion("Edward");
    OpenCard(edward);
    EXPECT_EQ(CaptureView(Card()).state(), "Inactive");
    EXPECT_FALSE(CaptureView(Card()).buttons.at("ItemAction"));
    Give(edward.staticData->currencyKey, 1);
    // No frame runs and the card is not opened again after the gift, so the button follows the
    // change in resources at once.
    EXPECT_TRUE(CaptureView(Card()).buttons.at("ItemAction"));
    ASSERT_TRUE(Card().GetButton(ButtonRole::ItemAction)->Button->Press());
    EXPECT_TRUE(edward.IsUnlocked());
    EXPECT_EQ(CaptureView(Card()).state(), "Default");
    // The copy went into the unlock, so none is left toward the ten that the first evolution step
    // costs.
    EXPECT_EQ(CaptureView(Card()).texts.at("Duplicates"), "0/10");
}

TEST_F(CompanionWindowsTest, EquippingFromTheCardFillsASlotAndClosesEvenWithoutASlot) {
    CompanionModel& corvin = Owned("Corvin");
    // Takes back the two slots that SetUp bought, which leaves nowhere to put the companion.
    crew->companionSlots[0]->data->isUnlocked->Value(false);
    crew->companionSlots[1]->data->isUnlocked->Value(false);
    OpenCard(corvin);
    ASSERT_TRUE(Card().GetButton(ButtonRole::Equip)->Button->Press());
    game.RunFrames(20);
    EXPECT_FALSE(corvin.IsEquipped()) << "no slot is bought";
    EXPECT_FALSE(IsOpen(CompanionPresenter::WindowKey));

    crew->companionSlots[0]->data->isUnlocked->Value(true);
    OpenCard(corvin);
    ASSERT_TRUE(Card().GetButton(ButtonRole::Equip)->Button->Press());
    EXPECT_TRUE(corvin.IsEquipped());
    EXPECT_EQ(crew->companionSlots[0]->CompanionKey(), "Corvin");
}

// Whatever the card was closed with, the crew's markers are told to look again, each time.
TEST_F(CompanionWindowsTest, ClosingTheCardSetsTheInventorysCompanionUpdate) {
    Core::Var<bool>& flag = ctx->Get<Inventory::InventoryModel>()->companionUpdate;
    for (ButtonRole button : {ButtonRole::Close, ButtonRole::Equip}) {
        // The round before left the flag raised, so it has to be lowered again, or a close that
        // tells nothing would go unseen.
        flag.Value(false);
        OpenCard(Owned("Corvin"));
        EXPECT_FALSE(flag.Value()) << "opening tells nothing";
        ASSERT_TRUE(Card().GetButton(button)->Button->Press());
        game.RunFrames(2);
        EXPECT_FALSE(IsOpen(CompanionPresenter::WindowKey));
        EXPECT_TRUE(flag.Value());
    }
}

TEST_F(CompanionWindowsTest, ACardAtTheTopLevelShowsMaxAndCannotLevelUp) {
    CompanionModel& sam = Owned("Sam");
    sam.data->level->Value(100);
    // The level was written past TryUpgrade, so Refresh brings the derived values up to date.
    sam.Refresh();
    // Plenty of both currencies is held, so the disabled button can only come from the level cap.
    Give(sam.staticData->currencyKey, 1000);
    Give("Money", 1e30);
    OpenCard(sam);
    const StatefulUI::ViewCapture card = CaptureView(Card());
    EXPECT_EQ(card.texts.at("UpgradeCost"), "MAX");
    EXPECT_FALSE(card.buttons.at("Upgrade"));
    EXPECT_EQ(card.texts.at("Level"), "LEVEL 100/100");
    EXPECT_TRUE(card.containers.at("BusinessStats").empty());
}

}  // namespace
}  // namespace Orvane::Features::Companions
