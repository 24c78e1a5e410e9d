/*
 * Checks the shop buildings that a booted game places in its city, and the bars the merge building
 * shows. The buildings are found through bins in the context instead of being created by the
 * tests. The second test walks one building through its states in order: not offered, offered but
 * too dear, affordable, bought.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/ItemsMerge/ItemMergeReward.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Features/ItemsMerge/Private/ItemsMergeCore.h"
#include "Features/Minimap/IMapElement.h"
#include "Support/BootedGame.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::ItemsMerge {
namespace {

class ShopBuildingsTest : public Tests::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers
    // therefore check for null; with several entries the first is returned.
    template <class Core_>
    Core_* Only() {
        auto& bin = ctx->GetBin<Core_*>();
        EXPECT_EQ(bin.elems.length, 1);
        return bin.elems.length > 0 ? bin.elems.data[0] : nullptr;
    }
    bool OnMinimap(Minimap::IMapElement* element) {
        return Core::IndexOf(ctx->GetBin<Minimap::IMapElement*>(), element) >= 0;
    }
    // Sets the balance to exactly this amount, whatever was there before.
    void Pay(double money) {
        auto& resources = GameResources::ResourcesRepository::Of(*ctx);
        GameResources::Remove(resources, {"Money", resources.ModelOf("Money").Amount()});
        GameResources::Add(resources, {"Money", money});
    }

};

TEST_F(ShopBuildingsTest, TheStartUpPlacesTheThreeShopsInTheCityAndTheWorkshopAndGunStoreOnTheMinimap) {
    ASSERT_NE(Only<ItemsMergeCore>(), nullptr);
    struct Case {
        const char* key;
        bool onMinimap;
    };
    for (const Case& c : {Case{"items_merge", false}, Case{"workshop", true}, Case{"gun_store", true}}) {
        Buildings::BuildingCore* found = nullptr;
        for (Buildings::BuildingCore* core : ctx->GetBin<Buildings::BuildingCore*>())
            if (core->BuildingKey() == c.key)
                found = core;
        ASSERT_NE(found, nullptr) << c.key;
        EXPECT_TRUE(found->gameObject().activeInHierarchy()) << c.key;
        EXPECT_TRUE(found->IsLocked()) << c.key;
        // A building off the minimap passes either way: by not being a map element at all, or by
        // being one that was not added to the bin.
        auto* element = dynamic_cast<Minimap::IMapElement*>(found);
        EXPECT_EQ(element != nullptr && OnMinimap(element), c.onMinimap) << c.key;
    }
}

TEST_F(ShopBuildingsTest, TheMergeBuildingShowsItsUnlockBarOnlyOnceOfferedAndDropsItWhenBought) {
    ItemsMergeCore* core = Only<ItemsMergeCore>();
    ASSERT_NE(core, nullptr);
    core->OnScreen(*ctx);
    EXPECT_EQ(core->unlockBar, nullptr) << "not offered yet";
    // Entering and leaving the zone before the offer must do no harm.
    core->OnActionZoneEnter(*ctx);
    core->OnActionZoneExit(*ctx);

    Pay(0.0);
    ItemMergeReward reward;
    reward.Apply(*ctx);
    EXPECT_TRUE(core->model->IsAvailable());
    EXPECT_EQ(core->unlockBar, nullptr) << "unaffordable: the reward does not show it";
    // Coming on screen shows the bar even with an empty wallet; money matters only for showing it
    // at the moment of the reward.
    core->OnScreen(*ctx);
    ASSERT_NE(core->unlockBar, nullptr);
    core->OffScreen(*ctx);
    EXPECT_EQ(core->unlockBar, nullptr);

    // Exactly the price of the unlock, so having just enough counts as affordable. Clearing the
    // focus bin next makes the single process counted below the one from this reward.
    Pay(200.0);
    Core::Clear(ctx->GetBin<::Orvane::Camera::FocusCameraProcess>().elems);
    reward.Apply(*ctx);
    ASSERT_NE(core->unlockBar, nullptr) << "an affordable offer shows the bar at once";
    ASSERT_EQ(ctx->GetBin<::Orvane::Camera::FocusCameraProcess>().elems.length, 1);
    EXPECT_EQ(ctx->GetBin<::Orvane::Camera::FocusCameraProcess>().elems.data[0].title, "Items Merge unlocked");

    core->model->TryUnlock(*ctx);
    EXPECT_TRUE(core->IsUnlocked());
    EXPECT_EQ(core->unlockBar, nullptr) << "bought: the bar goes at once";
    // After the purchase the zone opens the building's own bar in place of the unlock bar, and
    // leaving removes it.
    core->OnActionZoneEnter(*ctx);
    ASSERT_NE(core->buildingBar, nullptr);
    core->OnActionZoneExit(*ctx);
    EXPECT_EQ(core->buildingBar, nullptr);
}

}  // namespace
}  // namespace Orvane::Features::ItemsMerge
