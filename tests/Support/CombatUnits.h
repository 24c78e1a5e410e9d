/*
 * Sets up a small fight without booting the game: a player at the origin and enemies added on
 * request. Stats live in maps of raw pointers, with a separate list owning the objects, and one
 * shared routine writes both the player's stats and a test's own sheets. Units hold pointers into
 * the fixture or the sheet rather than copies, so a later stat change reaches a unit already made.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Game/CheatVariables.h"
#include "Support/SceneFixture.h"

namespace Orvane::Tests {

// A stats map that owns its stats.
struct StatSheet {
    Core::IntHashMap<Core::Stat*> map{16};
    // Owns what `map` points to. Each stat is its own heap object, so growing the vector does not
    // move it and the map's pointers stay valid.
    std::vector<std::unique_ptr<Core::Stat>> owned;

    void Set(Core::StatType type, double value) { SetIn(map, owned, type, value); }

    // Writes a stat, creating it on first use. A second call for the same type changes the
    // existing object, so pointers to it stay good and no duplicate is added: setting 5 and then 8
    // leaves one stat with base value 8.
    static void SetIn(Core::IntHashMap<Core::Stat*>& map, std::vector<std::unique_ptr<Core::Stat>>& owned,
                      Core::StatType type, double value) {
        Core::Stat* stat = nullptr;
        if (Core::TryGetValue(map, static_cast<int32_t>(type), stat)) {
            stat->baseValue = value;
            // Assigning the field directly does not mark the stat as changed, so that is done
            // here.
            stat->SetDirty();
            return;
        }
        owned.push_back(std::make_unique<Core::Stat>(Core::GetName(type), value));
        int32_t slot = 0;
        Core::Add(map, static_cast<int32_t>(type), owned.back().get(), slot);
    }
};

// A scene with a game context, the player (model, record and character) and enemies made on request,
// each unit with its own hit collider.
class CombatTest : public SceneTest {
protected:
    void SetUp() override {
        player.data = &playerData;
        character = Unit<Features::Character::CharacterCore>("Player", {0.0f, 0.0f, 0.0f});
        character->stats = &player.stats;
        character->model = &player;
        playerData.health->Value(1000.0);
        SetPlayer(Core::StatType::AttackRate, 1.0);
        SetPlayer(Core::StatType::AdditionalAttackSpeed, 1.0);
    }
    void TearDown() override {
        // Time and cheat settings are shared by the whole process, so both go back to their
        // defaults for the next test.
        Engine::Time::Mutable() = Engine::TimeState{};
        Features::Inventory::CheatVariables::Current() = {};
        SceneTest::TearDown();
    }

    void SetPlayer(Core::StatType type, double value) {
        StatSheet::SetIn(player.stats, player.ownedStats, type, value);
    }

    // The enemy keeps a pointer to the sheet's map, so the sheet must outlive its use. At the
    // default place its centre is 3 from the player's; with two radii of 0.5, the colliders are 2
    // apart.
    Features::Enemies::EnemyCore* Enemy(StatSheet& sheet, double health,
                                        Engine::Vector3 at = {3.0f, 0.0f, 0.0f}) {
        auto* enemy = Unit<Features::Enemies::EnemyCore>("Enemy", at);
        enemy->stats = &sheet.map;
        enemy->health = health;
        return enemy;
    }

    // Works for a unit type whose `col` can hold a sphere collider. The collider is added before
    // the unit and then linked by hand.
    template <class T>
    static T* Unit(const char* name, Engine::Vector3 at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform().SetPosition(at);
        auto* ball = object->AddComponent<Engine::SphereCollider>();
        ball->radius = 0.5f;
        auto* unit = object->AddComponent<T>();
        unit->col = ball;
        return unit;
    }

    Core::GameContext ctx;
    Features::GameData::PlayerDataModel playerData;
    Features::Inventory::PlayerModel player;
    Features::Character::CharacterCore* character = nullptr;
};

}  // namespace Orvane::Tests
