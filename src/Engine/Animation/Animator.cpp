/*
 * Runs an animation state machine over a shared controller. Parameters feed the transition
 * conditions, and two slots hold the state that plays (current_) and the one being faded in
 * (next_), a negative state meaning none. Animation::Step visits the enabled animators; each
 * StepAnimation moves the state times, ends a finished fade, takes at most one transition, fires
 * the clip events passed and then runs the IK receivers. Setters can warn about an unknown or
 * mistyped parameter, while getters quietly return false or 0. An event receiver may destroy the
 * animator, so a Handle is checked after each event.
 */
#include "Engine/Animation/Animator.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/EnabledComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {
namespace {

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "integer";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "unknown";
}

}  // namespace

int32_t Animator::StringToId(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and platforms, and cheap enough to hash names at start-up.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

// Duplicates are found by id, so two different names with one hash are refused as well.
void Animator::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
    const int32_t id = StringToId(name);
    if (Find(id) != nullptr)
        throw std::invalid_argument(
            fmt::format("The animator parameter {} is declared twice", Printable(name)));
    Parameter parameter{id, type, std::string(name), defaultValue};
    ResetValue(parameter);
    parameters_.push_back(std::move(parameter));
}

// Fills the three value fields from the one float default whatever the type: 2.7 gives 2.7, 2 and
// true. A trigger starts unset even with a nonzero default.
void Animator::ResetValue(Parameter& parameter) const {
    parameter.floatValue = parameter.defaultValue;
    parameter.intValue = static_cast<int32_t>(parameter.defaultValue);
    parameter.boolValue = parameter.type != AnimatorParameterType::Trigger && parameter.defaultValue != 0.0f;
}

const Animator::Parameter* Animator::Find(int32_t id) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.id == id)
            return &parameter;
    return nullptr;
}

// The quiet lookup behind the getters: a missing parameter and one of another type both give null,
// with no warning.
const Animator::Parameter* Animator::Readable(int32_t id, AnimatorParameterType type) const {
    const Parameter* parameter = Find(id);
    return parameter != nullptr && parameter->type == type ? parameter : nullptr;
}

// The lookup behind the setters. Null means the write is dropped, with a warning if those are on.
// The overloads by name pass the name along because an id cannot be turned back into it.
Animator::Parameter* Animator::Writable(int32_t id, AnimatorParameterType type, std::string_view name) {
    auto* parameter = const_cast<Parameter*>(Find(id));
    if (parameter != nullptr && parameter->type == type)
        return parameter;
    if (!logWarnings_)
        return nullptr;
    const std::string owner = Printable(gameObject().name());
    if (parameter == nullptr && !name.empty())
        Log::Warning(
            fmt::format("Animator of {} has no {} parameter {}", owner, TypeName(type), Printable(name)));
    else if (parameter == nullptr)
        Log::Warning(fmt::format("Animator of {} has no {} parameter with id {}", owner, TypeName(type), id));
    else
        Log::Warning(fmt::format("Animator of {}: parameter {} is a {}, not a {}", owner,
                                 Printable(parameter->name), TypeName(parameter->type), TypeName(type)));
    return nullptr;
}

void Animator::SetBool(int32_t id, bool value) {
    if (Parameter* parameter = Writable(id, AnimatorParameterType::Bool))
        parameter->boolValue = value;
}

void Animator::SetInteger(int32_t id, int32_t value) {
    if (Parameter* parameter = Writable(id, AnimatorParameterType::Int))
        parameter->intValue = value;
}

void Animator::SetFloat(int32_t id, float value) {
    if (Parameter* parameter = Writable(id, AnimatorParameterType::Float))
        parameter->floatValue = value;
}

// The trigger stays set until a transition conditioned on it is taken, or until ConsumeTrigger,
// ResetTrigger or Rebind clears it.
void Animator::SetTrigger(int32_t id) {
    if (Parameter* parameter = Writable(id, AnimatorParameterType::Trigger))
        parameter->boolValue = true;
}

void Animator::ResetTrigger(int32_t id) {
    if (Parameter* parameter = Writable(id, AnimatorParameterType::Trigger))
        parameter->boolValue = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = Writable(StringToId(name), AnimatorParameterType::Bool, name))
        parameter->boolValue = value;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    if (Parameter* parameter = Writable(StringToId(name), AnimatorParameterType::Int, name))
        parameter->intValue = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = Writable(StringToId(name), AnimatorParameterType::Float, name))
        parameter->floatValue = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Writable(StringToId(name), AnimatorParameterType::Trigger, name))
        parameter->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Writable(StringToId(name), AnimatorParameterType::Trigger, name))
        parameter->boolValue = false;
}

bool Animator::GetBool(int32_t id) const {
    const Parameter* parameter = Readable(id, AnimatorParameterType::Bool);
    return parameter != nullptr && parameter->boolValue;
}

int32_t Animator::GetInteger(int32_t id) const {
    const Parameter* parameter = Readable(id, AnimatorParameterType::Int);
    return parameter != nullptr ? parameter->intValue : 0;
}

float Animator::GetFloat(int32_t id) const {
    const Parameter* parameter = Readable(id, AnimatorParameterType::Float);
    return parameter != nullptr ? parameter->floatValue : 0.0f;
}

bool Animator::IsTriggerSet(int32_t id) const {
    const Parameter* parameter = Readable(id, AnimatorParameterType::Trigger);
    return parameter != nullptr && parameter->boolValue;
}

// Uses Readable, so TakeTransitions can pass the parameter of each condition, bools and numbers
// included: just the triggers are cleared, and nothing is logged. Returns true once per set
// trigger.
bool Animator::ConsumeTrigger(int32_t id) {
    auto* parameter = const_cast<Parameter*>(Readable(id, AnimatorParameterType::Trigger));
    if (parameter == nullptr || !parameter->boolValue)
        return false;
    parameter->boolValue = false;
    return true;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    goals_[Index(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    goals_[Index(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    goals_[Index(goal)].position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    goals_[Index(goal)].rotation = rotation;
}

// Calls the object's IK receivers from a cached list, which is rebuilt when the object's
// components version differs from the one it was made at.
void Animator::RunIKPass(int32_t layerIndex) {
    const GameObject& object = gameObject();
    // The casts are made once per change of the object's components, not once per frame.
    if (!receiversFound_ || receiversVersion_ != object.componentsVersion()) {
        object.GetComponents(found_);
        receivers_.clear();
        for (Component* component : found_)
            if (auto* receiver = dynamic_cast<IAnimatorIKReceiver*>(component))
                receivers_.push_back({component, receiver});
        receiversVersion_ = object.componentsVersion();
        receiversFound_ = true;
    }
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        const Receiver entry = receivers_[i];
        // Asked at the time of the call, so a receiver disabled by an earlier one in this pass is
        // skipped.
        if (entry.component->isActiveAndEnabled())
            entry.receiver->OnAnimatorIK(layerIndex);
        // A receiver that added or removed a component leaves the rest of the list to the next pass.
        if (receiversVersion_ != object.componentsVersion()) {
            receiversFound_ = false;
            break;
        }
    }
}

// --- states ---

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return shortNameHash == Animator::StringToId(name);
}

// Starts over in the default state, or in none (-1) for a null controller or one without states.
// Parameters keep their values; Rebind resets those too.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Drops a fade in progress, whose state index belongs to the previous controller.
    next_ = Playing{};
    Enter(current_,
          controller_ != nullptr && !controller_->states().empty() ? controller_->defaultState() : -1);
}

void Animator::Enter(Playing& playing, int32_t state) const {
    playing = Playing{state, 0.0f, 0.0f};
}

AnimatorStateInfo Animator::Info(const Playing& playing) const {
    AnimatorStateInfo info;
    if (controller_ == nullptr || playing.state < 0)
        return info;
    const AnimatorController::State& state = controller_->states()[static_cast<std::size_t>(playing.state)];
    info.shortNameHash = state.nameHash;
    info.speed = state.speed;
    if (state.clip != nullptr) {
        info.length = state.clip->length();
        info.loop = state.clip->isLooping();
    }
    // Laps add up: 3 s into a 2 s clip is 1.5. A zero length counts as played through, which lets
    // exit times up to 1 pass at once.
    info.normalizedTime = info.length > 0.0f ? playing.time / info.length : 1.0f;
    return info;
}

// States exist on layer 0 alone; another layer gets an empty info. During a fade this is still the
// state being left.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layerIndex) const {
    return layerIndex == 0 ? Info(current_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int32_t layerIndex) const {
    return layerIndex == 0 && next_.state >= 0;
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer) {
    const int32_t hash = StringToId(stateName);
    if (controller_ == nullptr || controller_->FindState(hash) < 0) {
        if (logWarnings_)
            Log::Warning(fmt::format("Animator of {} has no state {}", Printable(gameObject().name()),
                                     Printable(stateName)));
        return;
    }
    CrossFade(hash, normalizedTransitionDuration, layer);
}

// The duration is a share of the current state's clip length: 0.25 of a 2 s clip fades for 0.5 s.
// Zero, negative and non-finite values switch at once. A fade already running is replaced, and a
// new fade again starts from current_.
void Animator::CrossFade(int32_t stateHash, float normalizedTransitionDuration, int32_t layer) {
    const int32_t state = controller_ != nullptr ? controller_->FindState(stateHash) : -1;
    if (layer != 0 || state < 0) {
        if (logWarnings_)
            Log::Warning(fmt::format("Animator of {} has no state with id {} on layer {}",
                                     Printable(gameObject().name()), stateHash, layer));
        return;
    }
    const float length = Info(current_).length;
    const float duration = std::isfinite(normalizedTransitionDuration)
                               ? std::max(normalizedTransitionDuration, 0.0f) * length
                               : 0.0f;
    if (duration <= 0.0f || current_.state < 0) {
        next_ = Playing{};
        Enter(current_, state);
        return;
    }
    Enter(next_, state);
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
}

void Animator::Rebind() {
    for (Parameter& parameter : parameters_)
        ResetValue(parameter);
    goals_ = {};
    SetController(std::move(controller_));
}

// Conditions are joined by AND, so an empty list holds. A condition on an undeclared parameter
// fails.
bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& condition : conditions) {
        const Parameter* parameter = Find(condition.parameter);
        if (parameter == nullptr)
            return false;
        using Mode = AnimatorCondition::Mode;
        float value = parameter->floatValue;
        if (parameter->type == AnimatorParameterType::Int)
            value = static_cast<float>(parameter->intValue);
        bool holds = false;
        switch (condition.mode) {
            case Mode::If:
                holds = parameter->boolValue;
                break;
            case Mode::IfNot:
                // IfNot is for bools: on a trigger it does not hold, set or unset.
                holds = parameter->type == AnimatorParameterType::Bool && !parameter->boolValue;
                break;
            case Mode::Greater:
                holds = value > condition.threshold;
                break;
            case Mode::Less:
                holds = value < condition.threshold;
                break;
            case Mode::Equals:
                holds = value == condition.threshold;
                break;
            case Mode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        // ResetValue sets boolValue on numbers too, so without this an If on a float with default
        // 1 would hold.
        if (parameter->type != AnimatorParameterType::Bool &&
            parameter->type != AnimatorParameterType::Trigger &&
            (condition.mode == Mode::If || condition.mode == Mode::IfNot))
            holds = false;
        if (!holds)
            return false;
    }
    return true;
}

// Takes the first transition in the controller's order that fits, so earlier ones have priority.
// Nothing is looked at while a fade runs.
void Animator::TakeTransitions() {
    if (controller_ == nullptr || current_.state < 0 || next_.state >= 0)
        return;
    const float normalized = Info(current_).normalizedTime;
    for (const AnimatorController::Transition& transition : controller_->transitions()) {
        // A transition from AnyState is passed over when it leads to the state already playing,
        // which it would otherwise restart whenever its conditions hold. One that names the
        // current state as its source may lead back to it.
        if (transition.from != current_.state &&
            (transition.from != AnimatorController::AnyState || transition.to == current_.state))
            continue;
        if (transition.exitTime && normalized < *transition.exitTime)
            continue;
        if (!ConditionsHold(transition.conditions))
            continue;
        // Triggers are spent only now that all conditions hold; a transition that fails on another
        // condition leaves them set.
        for (const AnimatorCondition& condition : transition.conditions)
            ConsumeTrigger(condition.parameter);
        if (transition.duration <= 0.0f) {
            Enter(current_, transition.to);
        } else {
            Enter(next_, transition.to);
            fadeElapsed_ = 0.0f;
            // Seconds here, unlike the share of a clip length that CrossFade takes.
            fadeDuration_ = transition.duration;
        }
        return;
    }
}

// Fires the clip's events in [from, to), so one exactly at `to` waits for the next step. Returns
// false when a receiver destroyed the animator: `playing` is gone then, and the caller must touch
// no member.
bool Animator::FireEvents(Playing& playing) {
    const float from = playing.eventsFrom;
    const float to = playing.time;
    // Moved on before any event fires, because a receiver may restart this slot or destroy the
    // animator, and a later write would then hit the wrong play or freed memory.
    playing.eventsFrom = to;
    if (controller_ == nullptr || playing.state < 0 || !(to > from))
        return true;
    // Held here: a receiver may hand the animator another controller.
    const std::shared_ptr<const AnimationClip> clip =
        controller_->states()[static_cast<std::size_t>(playing.state)].clip;
    if (clip == nullptr || clip->events().empty())
        return true;
    const Handle<Animator> self(this);
    const float length = clip->length();
    const bool loop = clip->isLooping() && length > 0.0f;
    // A step longer than a lap fires each event once rather than once per lap.
    const float lap = loop ? std::floor(from / length) : 0.0f;
    const float span = loop ? std::min(to - from, length) : to - from;
    // Moves the window into the first lap. With a looping 2 s clip and a step from 3.5 to 4.5, lap
    // is 1 and the window is [1.5, 2.5).
    const float start = from - lap * length;
    const std::size_t count = clip->events().size();
    // The second pass adds one length to reach events beyond the lap's end. In the window [1.5,
    // 2.5) an event at 1.8 fires in the first pass and one at 0.2, as 2.2, in the second. Two
    // passes are enough because start lies below length and span does not exceed it.
    for (int32_t pass = 0; pass < (loop ? 2 : 1); ++pass) {
        const float offset = static_cast<float>(pass) * length;
        for (std::size_t i = 0; i < count; ++i) {
            const float at = clip->events()[i].time + offset;
            if (at < start || at >= start + span)
                continue;
            clip->FireEvent(gameObject(), i);
            if (self.Get() == nullptr)
                return false;
        }
    }
    return true;
}

void Animator::StepAnimation(float deltaTime) {
    const Handle<Animator> self(this);
    if (controller_ != nullptr && current_.state >= 0) {
        const float step = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f;
        const auto advance = [this, step](Playing& playing) {
            const AnimatorController::State& state =
                controller_->states()[static_cast<std::size_t>(playing.state)];
            float speed = state.speed;
            // An id of 0 means no multiplier; a parameter that is missing or not a float leaves
            // the speed as it is.
            if (state.speedParameter != 0)
                if (const Parameter* multiplier =
                        Readable(state.speedParameter, AnimatorParameterType::Float))
                    speed *= multiplier->floatValue;
            // A multiplier that is negative or not a number holds the state rather than run it backwards.
            playing.time += step * (speed > 0.0f && std::isfinite(speed) ? speed : 0.0f);
        };
        advance(current_);
        if (next_.state >= 0) {
            advance(next_);
            fadeElapsed_ += step;
            if (fadeElapsed_ >= fadeDuration_) {
                // The new state keeps its time and event mark, so it goes on where the fade left
                // it and no event repeats.
                current_ = next_;
                next_ = Playing{};
            }
        }
        // Comes after the times have moved, so an exit time reached in this step counts at once.
        TakeTransitions();
        if (fireEvents_) {
            if (!FireEvents(current_))
                return;
            if (next_.state >= 0 && !FireEvents(next_))
                return;
        } else {
            // With events off the marks still follow the time; otherwise turning events on later
            // would fire those passed meanwhile.
            current_.eventsFrom = current_.time;
            next_.eventsFrom = next_.time;
        }
    }
    // Also reached without a controller: IK receivers do not need one.
    if (self.Get() != nullptr)
        RunIKPass(0);
}

void Animator::OnEnable() {
    EnabledComponents<Animator>::Add(this);
}

void Animator::OnDisable() {
    EnabledComponents<Animator>::Remove(this);
}

namespace {
struct AnimationPass {
    std::vector<Handle<Animator>> animators;  // kept, so a pass allocates nothing once grown
};
}  // namespace

// Steps a copy of the enabled list, as a step may enable, disable or destroy animators; one
// enabled meanwhile waits for the next pass. The copy lives in a shared slot, so a receiver must
// not call Step itself: that would refill the vector during the walk.
void Animation::Step(float deltaTime) {
    std::vector<Handle<Animator>>& animators = Runtime::Slot<AnimationPass>().animators;
    animators.assign(EnabledComponents<Animator>::Current().begin(),
                     EnabledComponents<Animator>::Current().end());
    for (const Handle<Animator>& handle : animators) {
        Animator* animator = handle.Get();
        if (animator == nullptr || !animator->isActiveAndEnabled())
            continue;
        // A standard exception from one animator is logged and the others still run.
        try {
            animator->StepAnimation(deltaTime);
        } catch (const std::exception& error) {
            // The failing step may have destroyed the animator's object.
            const Animator* failed = handle.Get();
            Log::Error(fmt::format("Animation of {} failed: {}",
                                   failed != nullptr ? Printable(failed->gameObject().name()) : "an animator",
                                   error.what()));
        }
    }
}

}  // namespace Orvane::Engine
