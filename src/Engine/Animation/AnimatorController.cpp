/*
 * Builds a controller's state graph and answers lookups in it. Names are hashed with
 * Animator::StringToId and resolved while the graph is built, so a transition and the default
 * state hold plain indices into the state list. A state therefore has to be added before
 * AddTransition or SetDefaultState names it. States are only ever appended, which keeps the
 * indices already handed out valid.
 */
#include "Engine/Animation/AnimatorController.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Animation/Animator.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

int32_t AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed,
                                     std::string_view speedParameter) {
    const int32_t hash = Animator::StringToId(name);
    // The comparison is by hash, so two different names that hash alike are refused as well:
    // FindState could only reach the first.
    if (FindState(hash) >= 0)
        throw std::invalid_argument(
            fmt::format("Controller {}: the state {} is declared twice", Printable(name_), Printable(name)));
    if (!std::isfinite(speed) || speed < 0.0f)
        throw std::invalid_argument(
            fmt::format("Controller {}: the state {} needs a finite speed, not negative", Printable(name_),
                        Printable(name)));
    // Runs before the state takes `clip` by move. Clips are compared by pointer, so separate clips
    // sharing a name are both listed. A null clip is left out, which lets FindClip dereference
    // every entry.
    if (clip != nullptr && std::find(clips_.begin(), clips_.end(), clip) == clips_.end())
        clips_.push_back(clip);
    states_.push_back(State{std::move(name), hash, std::move(clip), speed,
                            speedParameter.empty() ? 0 : Animator::StringToId(speedParameter)});
    return static_cast<int32_t>(states_.size()) - 1;
}

int32_t AnimatorController::RequireState(std::string_view name) const {
    const int32_t index = FindState(Animator::StringToId(name));
    if (index < 0)
        throw std::invalid_argument(
            fmt::format("Controller {} has no state {}", Printable(name_), Printable(name)));
    return index;
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions, float duration,
                                       std::optional<float> exitTime) {
    Transition transition;
    // An unknown name throws here or on the next line, before anything is appended, so the list of
    // transitions stays as it was.
    transition.from = from.empty() ? AnyState : RequireState(from);
    transition.to = RequireState(to);
    transition.conditions = std::move(conditions);
    // NaN, an infinite or a negative duration all become 0; 0.25 stays 0.25.
    transition.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    transition.exitTime = exitTime;
    transitions_.push_back(std::move(transition));
}

void AnimatorController::SetDefaultState(std::string_view name) {
    defaultState_ = RequireState(name);
}

int32_t AnimatorController::FindState(int32_t nameHash) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].nameHash == nameHash)
            return static_cast<int32_t>(i);
    return -1;
}

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const auto& clip : clips_)
        if (clip->name() == name)
            return clip.get();
    return nullptr;
}

}  // namespace Orvane::Engine
