#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Core/Providers/SingleStaticDataProvider.h"
#include "Features/Buildings/WorldBarParts.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class TextLabel;
struct LocaleInfo;
}  // namespace Orvane::Engine

namespace Orvane::Features::Buildings {

// A caption on a button over a building (or a character, a quest goal) while the player stands by it.
// Pooled on the world canvas; its point is kept apart from its neighbours' by BuildingActionBarSubsystem.
class BuildingActionBar final : public WorldBar {
public:
    Engine::TextLabel* text = nullptr;
    Engine::Button* btn = nullptr;
    std::string locKey;
    // The bar's current world point, which the world canvas projects.
    Engine::Vector3 targetPosition{0.0f};
    Engine::Vector3 initialScale{1.0f};

    // Grows in and follows the language.
    void OnGet(Core::GameContext& ctx) override;
    // Shrinks away, stops following the language and leaves the bin of BuildingActionBar*.
    void OnReclaim(Core::GameContext& ctx) override;

    Engine::Vector3 TargetPosition() const override { return targetPosition; }
    void SetTargetPosition(const Engine::Vector3& value) override { targetPosition = value; }

    // A zero scale stands for full size. The button runs `action`, then the click sound.
    void Init(std::function<void()> action, std::string_view textKey, Core::GameContext& ctx,
              Engine::Vector3 scale);
    void OnLocaleChanged(const Engine::LocaleInfo& locale) override;
    Engine::Vector3 OriginalPosition() const {
        return Target() != nullptr ? Target()->position() + offset : offset;
    }

protected:
    const Engine::Vector3& FullScale() const override { return initialScale; }
};

class BuildingActionBarProvider final : public Core::SingleStaticDataProvider<BuildingActionBar> {};

inline constexpr std::string_view BuildingActionBarTemplate = "UI/BuildingActionBar";
void BuildBuildingActionBar(Engine::GameObject& root);

}  // namespace Orvane::Features::Buildings
