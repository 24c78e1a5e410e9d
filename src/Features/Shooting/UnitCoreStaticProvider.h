#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/Pools/ComponentPool.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class AssetNode;
class GameObject;
}  // namespace Orvane::Engine
namespace Orvane::Features::Character {
class CharacterCore;
}
namespace Orvane::Features::Enemies {
class EnemyCore;
}

namespace Orvane::Features::Shooting {

// The pools of unit templates: {"enemyCore": template key, "characterCore": template key}. Enemies come
// and go by the dozen, so ten are made ahead; there is one character, so its template is only loaded.
class UnitCoreStaticProvider final : public Core::DataProvider {
public:
    static constexpr int32_t EnemyWarmUp = 10;

    std::string enemyCore;
    std::string characterCore;

    // Out of line, where the units' classes are known.
    UnitCoreStaticProvider();
    ~UnitCoreStaticProvider() override;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    // The context's slots point at them; the provider lives as long as its initializer.
    std::unique_ptr<Core::ComponentPool<Enemies::EnemyCore>> enemies_;
    std::unique_ptr<Core::ComponentPool<Character::CharacterCore>> characters_;
};

// The bodies' parameters the unit code sets.
inline constexpr std::string_view DamageTrigger = "damage";
inline constexpr std::string_view ReloadTrigger = "Rel";

inline constexpr std::string_view EnemyTemplate = "Units/Enemy";
inline constexpr std::string_view CityEnemyTemplate = "Units/CityEnemy";
inline constexpr std::string_view CharacterTemplate = "Units/Character";
// A unit on a figure's body that flinches and reloads, with hands for its weapon's grips.
void BuildEnemyUnit(Engine::GameObject& root);
void BuildCharacterUnit(Engine::GameObject& root);
// A spawned enemy: its collider, a rigid body and its agent, and an empty view root that its pooled body
// and weapon views go under.
void BuildCityEnemyUnit(Engine::GameObject& root);

}  // namespace Orvane::Features::Shooting
