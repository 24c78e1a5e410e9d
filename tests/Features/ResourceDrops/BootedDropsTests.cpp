/*
 * Checks how a dropped item looks in the booted game, with the real icons and rarity colours. Each
 * case sends a ResourceDropCommand holding one item reward, runs a frame so that a view is
 * spawned, and finds that view among the enabled renderers. Its icon, tier text, scale and
 * particles are then compared with the configuration. The view goes back to its pool before the
 * next case, which again expects exactly one drop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/ResourceDrops/DropView.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"
#include "Game/UI/StyleConfigs.h"
#include "StatefulUISupport/IconData.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::ResourceDrops {
namespace {

using Inventory::Rarity;

// The booted game with its shipped rarity colours and an item "Uzi" whose icon is shipped.
class BootedDropsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        rarities = ctx->Find<UI::RaritiesConfig>();
        ASSERT_NE(rarities, nullptr);
        uzi.key = "Uzi";
        uzi.icon = "Weapon_offer_1";
        // The bin keeps the address of the fixture's own uzi, filed under the hash of its key, so
        // a reward with itemKey "Uzi" can find it.
        Core::Add(ctx->GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(uzi.key), &uzi);
    }
    // Members are destroyed in reverse order, so uzi goes before game. Without this removal the
    // bin would point at a destroyed item while the game shuts down.
    void TearDown() override {
        Core::Remove(ctx->GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(uzi.key));
    }

    // The drops out of their pool now.
    static std::vector<DropView*> Out() {
        // Goes through the enabled renderers and keeps those whose own object carries a DropView.
        // Views idle in the pool are left out, as they may still be listed.
        std::vector<DropView*> out;
        for (Engine::ShapeRenderer* renderer : Engine::ShapeRenderer::Enabled())
            if (DropView* view = renderer->gameObject().GetComponent<DropView>();
                view && !view->IsPooledIdle())
                out.push_back(view);
        return out;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::RaritiesConfig* rarities = nullptr;
    Items::ItemStaticData uzi;
};

TEST_F(BootedDropsTest, AnItemDropShowsItsTierAndSparklesInTheColourOfItsDistrict) {
    const Engine::Sprite* icon =
        StatefulUISupport::GetIcon(ctx->GetKeyBin<StatefulUISupport::IconData*>(), uzi.icon);
    ASSERT_NE(icon, nullptr);
    const struct {
        int32_t district;
        bool sparkles;
        float baseSize;
    } cases[] = {{0, false, 122.0f}, {2, true, 134.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.district);
        GameReward::ItemReward item;
        item.itemKey = "Uzi";
        item.rarity = Rarity::Rare;
        item.district = c.district;
        ResourceDropCommand command;
        // The reward list is rented, not created here, so it can return to its pool after the drop
        // is made.
        command.drop = ResourceDropCommand::RentDrop();
        Core::Add(*command.drop, GameReward::Reward(item));
        command.position = Engine::Vector3(3.0f, 0.0f, 4.0f);
        Core::Execute(*ctx, command);
        game.RunFrames(1);

        const std::vector<DropView*> out = Out();
        ASSERT_EQ(out.size(), 1u);
        DropView* view = out[0];
        EXPECT_EQ(view->spriteRenderer->sprite, icon->path);
        EXPECT_EQ(view->countText->text, "") << "an item shows its tier, not a count";
        EXPECT_EQ(view->tierText->text, "II");
        // Both districts expect tier "II" and the Uncommon entry's colour although the item is
        // Rare, so the colour is not looked up by the item's own rarity.
        EXPECT_EQ(view->tierText->color, rarities->at(Rarity::Uncommon).color);
        EXPECT_FLOAT_EQ(view->duration, 2.7f);
        // The icon is scaled to the base size: a width of 244 with base 122 gives 1 / 2 = 0.5. The
        // floor of 0.1 keeps the scale of a very narrow icon at 10 or less.
        EXPECT_FLOAT_EQ(view->targetScale, 1.0f / std::max(icon->rect.width / c.baseSize, 0.1f));
        EXPECT_EQ(view->particle->gameObject().activeSelf(), c.sparkles);
        if (c.sparkles) {
            EXPECT_EQ(view->particle->startColor, rarities->at(Rarity::Uncommon).color);
        }
        // Taken back by hand before it can fly off; otherwise the next case would find two drops
        // out.
        Core::ReclaimPooled(*ctx, view, false);
        game.RunFrames(1);
    }
}

}  // namespace
}  // namespace Orvane::Features::ResourceDrops
