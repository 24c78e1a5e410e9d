#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Scene/Component.h"
#include "Features/Enemies/Difficulty.h"
#include "Game/UI/HealthBar.h"
#include "Game/UI/WorldBarElement.h"

namespace Orvane::Engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace Orvane::Engine

namespace Orvane::Features::UI {

struct HpBarStyle;

// One resource amount inside a health bar: "<sprite="ICON" index=0> " and the compact amount.
class CurrencyWorldCostView final : public Engine::Component, public Core::IPoolable {
public:
    Engine::TextLabel* amountTxt = nullptr;
    std::string icon;  // sprite key
    double amount = 0.0;

    Engine::Transform& Transform() override { return transform(); }
    void OnGet(Core::GameContext&) override {}
    void OnReclaim(Core::GameContext&) override {}
    void Dispose() override {}

    void Set(std::string_view iconKey, double value);
    void UpdateValue(double value);

private:
    void WriteText();
};

// The guards counter inside an enemy's health bar; hidden while the enemy has no guards left.
class GuardsBarView final : public Engine::Component {
public:
    Engine::TextLabel* guardsCountTxt = nullptr;
    Engine::GameObject* defeatGuardsMessage = nullptr;  // shown by the enemies' guard check

    void UpdateView(int32_t guardsCount);
};

// The health bar over a unit: the value, a ghost fill that trails it after a hit, the unit's reward
// amounts and its guards.
class HpBarView final : public HealthBar, public Core::IPoolable, public WorldBarElement {
public:
    Engine::GameObject* go = nullptr;
    Engine::TextLabel* textValue = nullptr;
    Engine::TextLabel* specialCurrencyCountTxt = nullptr;
    Engine::TextLabel* difficulty = nullptr;
    Engine::Image* background = nullptr;
    Engine::Image* actualHpFill = nullptr;
    Engine::Image* ghostHpFill = nullptr;
    Engine::GameObject* crown = nullptr;
    Engine::GameObject* moneySection = nullptr;
    Engine::GameObject* bulletRoot = nullptr;
    Engine::Image* bulletFill = nullptr;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Seconds before the ghost fill starts to follow.
    float delay = 0.25f;
    // Units per second at which the ghost falls: the gap at the last SetValue.
    float changingSpeed = 0.1f;
    GuardsBarView* guardsBar = nullptr;
    std::map<std::string, CurrencyWorldCostView*, std::less<>> costViews;
    float actualValue = 0.0f;
    float ghostValue = 0.0f;
    double moneyCount = 0.0;
    bool isDirty = false;
    float remainingDelay = 0.0f;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext& ctx) override;
    // Parks the bar off screen, hands its cost views back and hides it.
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;

    // Shows `value` (held within the bounds) at once; the ghost fill follows after the delay. A burst
    // of hits keeps the delay that is already running.
    void SetValue(float value) override;
    // Off the world canvas's elements and back to its pool.
    void Release(Core::GameContext& ctx) override;
    void SetMaxValue(float value) { maxValue = value; }
    void SetState(bool withBullets, bool withCrown);
    // The ghost fill keeps its own colour.
    void SetStyle(const HpBarStyle& style);
    void SetDifficulty(Enemies::Difficulty value);
    // One view per resource; a later amount of the same resource rewrites its text.
    void SetCost(std::string_view currency, std::string_view iconKey, double amount, Core::GameContext& ctx);
    void ClearCostCurrencies(Core::GameContext& ctx);

    // One frame of the ghost's catch-up; the bar stops being dirty once the ghost meets the value.
    void GhostStep(float dt);
    // Where `value` puts a fill between the bounds: 0 to 1, and 0 for a bar without a range.
    float FillOf(float value) const;
};

// Runs the ghost fill of every dirty health bar once per frame.
class HpBarViewSubsystem final : public Core::Subsystem<>,
                                 public Core::IAwake,
                                 public Core::IUpdate,
                                 public Core::IDisposable {
public:
    Core::Bin<HpBarView*>* bin = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

class HpBarStaticDataProvider final : public Core::SingleStaticDataProvider<HpBarView> {};
class CurrencyWorldCostStaticDataProvider final
    : public Core::SingleStaticDataProvider<CurrencyWorldCostView> {};

// The templates of the health bar and of its resource amounts.
inline constexpr std::string_view HpBarTemplate = "UI/HpBar";
inline constexpr std::string_view CurrencyWorldCostTemplate = "UI/CurrencyWorldCost";
void BuildHpBar(Engine::GameObject& root);
void BuildCurrencyWorldCost(Engine::GameObject& root);

// Anchored position of a bar waiting in its pool: far off every screen.
inline constexpr float ParkedBarPosition = 1000000000.0f;

}  // namespace Orvane::Features::UI
