#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Features/AI/AiBrain.h"
#include "Features/Buildings/WorldBarParts.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class TextLabel;
}  // namespace Orvane::Engine

namespace Orvane::Features::AiBehaviour {

using AI::AiUnitCore;
using AI::BaseAction;
using AI::BaseActionSolver;
using AI::BrainContext;

// Seconds a recruit lies before its bar shows, then before it joins the crew on its own.
inline constexpr float RecruitFallSeconds = 1.0f;
inline constexpr float RecruitOfferSeconds = 5.0f;
// Squared ground distance from the player beyond which a recruit walking home leaves the world.
inline constexpr float RecruitLeaveDistanceSqr = 140.0f;

// The button over a fallen recruit: a tap takes it into the crew at once.
class RecruitmentBar final : public Buildings::WorldBar {
public:
    Engine::Button* btn = nullptr;
    Engine::TextLabel* text = nullptr;

    void Init(std::function<void()> action);
    void OnGet(Core::GameContext& ctx) override;
    // Back to the pool: shrinks away and leaves the world canvas.
    void OnReclaim(Core::GameContext& ctx) override;
    void OnLocaleChanged(const Engine::LocaleInfo& locale) override;
};

class RecruitmentBarProvider final : public Core::SingleStaticDataProvider<RecruitmentBar> {};

inline constexpr std::string_view RecruitmentBarTemplate = "UI/RecruitmentBar";
void BuildRecruitmentBar(Engine::GameObject& root);

// Never wins on its own: brains name it to give their recruitment action a state.
class RecruitmentSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore&, BrainContext&, Core::GameContext&) override { return 0.0f; }
};

// Wins above everything once the unit has joined the crew.
class RecruitedSolver final : public BaseActionSolver {
public:
    float Solve(AiUnitCore& unit, BrainContext& context, Core::GameContext& ctx) override;
};

// A beaten enemy who may join the crew: it falls, offers its bar and, on a tap or after the offer's
// seconds, joins the crew in the crew's colours. It leaves its spawner's group then, as a kill would but
// without paying or counting one, so the spawner refills by its cooldown.
class RecruitmentAction final : public BaseAction {
public:
    // A brain set up again starts with no bars out.
    void Init(Core::GameContext& ctx) override {
        ctx_ = &ctx;
        bars_.clear();
    }
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    // A unit taken out before it joined gives its bar back.
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;

    // The bar over a unit, or nullptr.
    RecruitmentBar* BarOf(const AiUnitCore& unit) const;

private:
    void ReturnBar(const AiUnitCore& unit);

    Core::GameContext* ctx_ = nullptr;
    std::unordered_map<const AiUnitCore*, RecruitmentBar*> bars_;
};

// A new crew member walks to the mansion's teleport point and leaves the world there, or as soon as the
// player is farther than the leave distance.
class RecruitedAction final : public BaseAction {
public:
    void OnActionStart(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context) override;
    bool Run(Core::GameContext& ctx, AiUnitCore& unit, BrainContext& context, float dt) override;
    void OnActionEnd(AiUnitCore& unit, BrainContext& context) override;
};

// Where recruits go: the mansion's teleport point, or their own spot in a city without one.
Engine::Vector3 RecruitDestination(Core::GameContext& ctx, const AiUnitCore& unit);

}  // namespace Orvane::Features::AiBehaviour
