/*
 * Opens the reward window in a booted game and checks what it displays: texts, icon, state and
 * colours. The fixture adds one item to the game's own context, and each test passes a reward
 * through Show, which sets it on the presenter between closing and reopening the window. Texts,
 * images and state are then read from a captured snapshot, colours from the live component.
 * Expected colours are looked up in the rarity config of the same context, so the checks follow
 * the configured values instead of fixed numbers.
 */
#include "Features/GameReward/Private/RewardPresenters.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameReward/CompanionReward.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/UI/StyleConfigs.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::GameReward {

// The pop-ups are windows of the kit throughout.
using namespace UI;
namespace {

using Inventory::Rarity;
using StatefulUI::ImageRole;
using StatefulUI::TextRole;

// The booted game's "Reward" window with the shipped rarity colours, an item "Uzi" and the shipped
// companion "Corvin" (Common).
class RewardWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UIModule>();
        rarities = ctx->Find<RaritiesConfig>();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(rarities, nullptr);
        uzi.key = "Uzi";
        uzi.icon = "Weapon_offer_1";
        // The bin holds the address of uzi, not a copy. As uzi is declared after game, it is
        // destroyed while the game still exists, so TearDown has to remove this entry under the
        // same hash.
        Core::Add(ctx->GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(uzi.key), &uzi);
    }
    void TearDown() override {
        ui->Close(RewardPresenter::WindowKey, *ctx);
        Core::Remove(ctx->GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(uzi.key));
    }
    // Closing first and running a frame lets a test call this repeatedly, as the district loop
    // does. The reward has to be set before Open, because the returned view is read straight away
    // with no further frame.
    StatefulUI::StatefulComponent& Show(GameReward::Reward reward) {
        ui->Close(RewardPresenter::WindowKey, *ctx);
        game.RunFrames(1);
        auto* presenter = ui->Get<RewardPresenter>(RewardPresenter::WindowKey);
        presenter->SetReward(std::move(reward));
        ui->Open(RewardPresenter::WindowKey, *ctx);
        return *presenter->view->view;
    }
    static Engine::Color ImageColor(StatefulUI::StatefulComponent& view, ImageRole role) {
        return StatefulUISupport::GetImage(view, role)->Image->color;
    }
    static Engine::Color TextColor(StatefulUI::StatefulComponent& view, TextRole role) {
        return StatefulUISupport::GetText(view, role)->RichLabel->color;
    }
    const RarityConfig& Entry(Rarity rarity) const { return rarities->at(rarity); }
    // Only the alpha is replaced: (r, g, b, 1) becomes (r, g, b, 0.8). The colour is taken by
    // value, so the config entry stays unchanged.
    static Engine::Color SeeThrough(Engine::Color color) {
        color.a = 0.8f;
        return color;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UIModule* ui = nullptr;
    RaritiesConfig* rarities = nullptr;
    Items::ItemStaticData uzi;
};

TEST_F(RewardWindowTest, AnItemShowsItsNameTierAndTheColoursOfItsDistrict) {
    // Districts 0 and 1 share the Common entry, 2 moves on to Uncommon and 20 gives Antique. The
    // item itself is Rare in each case, which proves that the colours follow the district and not
    // the reward's rarity.
    const struct {
        int32_t district;
        Rarity entry;
    } cases[] = {{0, Rarity::Common}, {1, Rarity::Common}, {2, Rarity::Uncommon}, {20, Rarity::Antique}};
    for (const auto& c : cases) {
        GameReward::ItemReward item;
        item.itemKey = "Uzi";
        item.rarity = Rarity::Rare;
        item.district = c.district;
        StatefulUI::StatefulComponent& view = Show(item);
        const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
        // The phrase comes from a localisation lookup here, so the check holds whichever text that
        // lookup returns.
        EXPECT_EQ(shown.texts.at("Title"),
                  StatefulUI::LocalizationUtils::GetPhrase("NEW_ITEM", "NEW item received") +
                      "\n<color=#FFF><size=210%>" + item.VisualName());
        // The tier stays "II" through all four districts, so unlike the colours it does not depend
        // on the district.
        EXPECT_EQ(shown.texts.at("Tier"), "II");
        EXPECT_EQ(shown.images.at("Icon"), "UI/Icons/All/Weapon_offer_1");
        EXPECT_EQ(shown.state(), "Item");
        EXPECT_EQ(ImageColor(view, ImageRole::Background), SeeThrough(Entry(c.entry).detailColor))
            << c.district;
        EXPECT_EQ(ImageColor(view, ImageRole::Detail), Entry(c.entry).color) << c.district;
        EXPECT_EQ(TextColor(view, TextRole::Title), Entry(c.entry).color) << c.district;
        EXPECT_EQ(TextColor(view, TextRole::Tier), Entry(c.entry).color) << c.district;
    }
}

TEST_F(RewardWindowTest, ACompanionShowsItsKeyInTheColoursOfItsRarity) {
    GameReward::CompanionReward reward;
    // No rarity is set on the reward; the Common colours expected below come from the companion's
    // own data.
    reward.companionKey = "Corvin";
    StatefulUI::StatefulComponent& view = Show(reward);
    const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
    EXPECT_EQ(shown.texts.at("Title"), "NEW companion received\n<color=#FFF><size=210%>Corvin");
    EXPECT_EQ(shown.texts.at("Tier"), "");
    EXPECT_EQ(shown.images.at("Icon"), "UI/Icons/All/Corvin_1");
    EXPECT_EQ(shown.state(), "Default");
    EXPECT_TRUE(shown.hidden.count("text Tier")) << "tiers belong to items";
    EXPECT_EQ(ImageColor(view, ImageRole::Background), SeeThrough(Entry(Rarity::Common).detailColor));
    EXPECT_EQ(TextColor(view, TextRole::Title), Entry(Rarity::Common).color);
}

}  // namespace
}  // namespace Orvane::Features::GameReward
