#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Context/Subscription.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Features/Buildings/WorldBarParts.h"

namespace Orvane::Core {
class GameContext;
template <class T>
class Var;
}  // namespace Orvane::Core
namespace Orvane::Engine {
class GameObject;
class TextLabel;
}  // namespace Orvane::Engine
namespace Orvane::Features::Enemies {
class EnemySpawnModel;
}

namespace Orvane::Features::AiBehaviour {

// Over an empty spawner: the countdown to its next enemy and, for spawners whose cooldown grows with
// the day's kills, the countdown to the daily reset.
class EnemySpawnTimerBar final : public Buildings::WorldBar {
public:
    Engine::TextLabel* title = nullptr;
    Engine::TextLabel* resetTitle = nullptr;
    Engine::TextLabel* text = nullptr;
    Engine::TextLabel* resetTimerText = nullptr;

    void Init(Core::Var<int64_t>& timer, Core::Var<int64_t>& resetTimer, bool hasResetTimer);
    void OnGet(Core::GameContext& ctx) override;
    void OnReclaim(Core::GameContext& ctx) override;
    void OnLocaleChanged(const Engine::LocaleInfo& locale) override;
    // The bar stands over a fixed point: its spawner.
    void SetTargetPosition(const Engine::Vector3& position) override { at_ = position; }
    Engine::Vector3 TargetPosition() const override { return at_ + offset; }

private:
    Core::Subscription<int64_t> sub_;
    Core::Subscription<int64_t> resetSub_;
    Engine::Vector3 at_{0.0f};
};

class EnemySpawnTimerBarProvider final : public Core::SingleStaticDataProvider<EnemySpawnTimerBar> {};

inline constexpr std::string_view EnemySpawnTimerBarTemplate = "UI/EnemySpawnTimerBar";
void BuildEnemySpawnTimerBar(Engine::GameObject& root);

// Shows the timer bar over an empty spawner on screen and takes it away once the spawner has enemies
// again or leaves the screen.
void UpdateTimerBar(Core::GameContext& ctx, Enemies::EnemySpawnModel& spawner);

}  // namespace Orvane::Features::AiBehaviour
