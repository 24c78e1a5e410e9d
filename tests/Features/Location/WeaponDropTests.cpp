/*
 * A weapon pick-up is placed in a scene, touched by different colliders and then placed again. The
 * player's context links the parts: a touch adds an item to the inventory and writes the drop's
 * key into the location's save, and the next placement looks at that save before it leaves a drop
 * lying there.
 */
#include "Features/Location/WeaponDrop.h"

#include <gtest/gtest.h>

#include "../Inventory/PlayerFixture.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Items/ItemModel.h"
#include "Features/Location/LocationDataModel.h"
#include "Features/Location/Temporary/TemporaryLocationRepository.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;
using Features::Location::WeaponDrop;

class WeaponDropTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        player.Start();
        // The repository gets its save data by hand and is never initialised, since the drops need
        // no more of it than this. The context is given the address of a fixture member, so both
        // must live as long as the test uses them.
        locations.locationDataModel = &location;
        player.ctx.Set<Features::Location::TemporaryLocationRepository>(&locations);
    }
    // Counts separate inventory entries with this key, so a weapon granted twice would show as 2.
    int32_t Owned(const char* key) {
        int32_t count = 0;
        for (const auto& item : player.players->model->itemModels)
            count += item->staticData->key == key ? 1 : 0;
        return count;
    }

    Tests::PlayerFixture player;
    Features::Location::LocationDataModel location;
    Features::Location::TemporaryLocationRepository locations;
};

// The player's collider takes the weapon, once, as a level 10 Common item that is not new; any other
// collider leaves it. Remembered in the location's save, the same drop laid again is gone at once.
TEST_F(WeaponDropTest, GrantsItsWeaponOnceAndIsRememberedSoItNeverComesBack) {
    // "Alley" identifies the place and is what the save remembers; "New_Uzi" is only the weapon
    // granted there.
    WeaponDrop* drop =
        Features::Location::PlaceWeaponDrop(player.ctx, "New_Uzi", "Alley", {3.0f, 0.0f, 3.0f});
    ASSERT_NE(drop, nullptr);
    auto* passer = Engine::GameObject::Create("Passer")->AddComponent<Engine::SphereCollider>();
    drop->OnTriggerEnter(*passer);
    EXPECT_EQ(Owned("New_Uzi"), 0) << "only the player picks it up";

    auto* body = Engine::GameObject::Create("Character");
    // The tag is what sets this object apart from the passer, which has the same kind of collider.
    body->SetTag("Player");
    auto* collider = body->AddComponent<Engine::SphereCollider>();
    drop->OnTriggerEnter(*collider);
    drop->OnTriggerEnter(*collider);
    ASSERT_EQ(Owned("New_Uzi"), 1) << "two touches in one frame grant one weapon";
    for (const auto& item : player.players->model->itemModels)
        if (item->staticData->key == "New_Uzi") {
            EXPECT_EQ(item->data->rarity->Value(), static_cast<int32_t>(Features::Inventory::Rarity::Common));
            EXPECT_EQ(item->Level(), WeaponDrop::GrantedLevel);
            EXPECT_FALSE(item->data->newItem->Value());
        }
    // Destruction is only pending at this point, which is why the second touch could still reach
    // the drop and had to be refused by the drop itself.
    EXPECT_TRUE(drop->gameObject().isPendingDestroy());
    EXPECT_TRUE(location.weaponDrops->ContainsKey("Alley"));

    // Lets a frame pass after the pick-up before the same place is laid again.
    Frame();
    EXPECT_EQ(Features::Location::PlaceWeaponDrop(player.ctx, "New_Uzi", "Alley", {3.0f, 0.0f, 3.0f}),
              nullptr)
        << "placed again at the next start, it is gone at once";
    EXPECT_NE(Features::Location::PlaceWeaponDrop(player.ctx, "New_Uzi", "Market", {9.0f, 0.0f, 3.0f}),
              nullptr)
        << "another drop of the same weapon still lies there";
    EXPECT_EQ(Owned("New_Uzi"), 1);
}

}  // namespace
