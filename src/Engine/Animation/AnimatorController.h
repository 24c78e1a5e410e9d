#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace Orvane::Engine {

// What a transition asks of one parameter. A trigger counts under If and is used up when the
// transition fires.
struct AnimatorCondition {
    enum class Mode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };
    int32_t parameter = 0;  // Animator::StringToId of its name
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

// A designer's animation controller for the base layer: named states, each playing a clip, and the
// transitions between them. One controller is shared by every animator that plays it, so it does not
// change once it is in use. The first state added is the default (neutral) one unless another is named.
class AnimatorController {
public:
    // A transition from this source may start from whatever state plays (never into the state it is in).
    static constexpr int32_t AnyState = -1;

    struct State {
        std::string name;
        int32_t nameHash = 0;  // Animator::StringToId(name): the short-name hash
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        // A float parameter whose value multiplies the speed (0: none), as an attack speed does.
        int32_t speedParameter = 0;
    };

    struct Transition {
        int32_t from = AnyState;  // state index
        int32_t to = 0;
        std::vector<AnimatorCondition> conditions;  // all must hold
        float duration = 0.0f;                      // of the cross-fade, in seconds
        // With one, it may fire only once the source state's normalised time reached it.
        std::optional<float> exitTime;
    };

    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // A clip may serve several states; it is listed once. A state name given twice throws
    // std::invalid_argument, as does a speed that is negative or not a finite number.
    int32_t AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f,
                     std::string_view speedParameter = {});
    // `from` is a state's name, or empty for any state; an unknown name throws std::invalid_argument.
    void AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       float duration = 0.0f, std::optional<float> exitTime = std::nullopt);
    void SetDefaultState(std::string_view name);

    int32_t defaultState() const { return defaultState_; }
    std::span<const State> states() const { return states_; }
    std::span<const Transition> transitions() const { return transitions_; }
    // The index of the state with that short-name hash, or -1.
    int32_t FindState(int32_t nameHash) const;
    // Every clip its states play, in the order they were first added.
    std::span<const std::shared_ptr<const AnimationClip>> animationClips() const { return clips_; }
    // The first clip of that name, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;

private:
    int32_t RequireState(std::string_view name) const;

    std::string name_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    int32_t defaultState_ = 0;
};

}  // namespace Orvane::Engine
