/*
 * Poses objects from a clip's curves and hands its events to receivers. SampleAnimation wraps the
 * time once, then for each curve finds the object by path, evaluates the keys and writes one
 * property. FireEvent takes an event by index, resolves its argument and offers it to the
 * receivers on the target. The clip does not track what has played or fired, so the caller
 * supplies the time or the index. AddEvent and AddCurve uphold the time order that the binary
 * searches rely on.
 */
#include "Engine/Animation/AnimationClip.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {
namespace {

// Linear between keys; a stepped curve holds each key until the next.
float Evaluate(const std::vector<Keyframe>& keys, float time, bool stepped) {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The early returns leave a time strictly between the first and last key, so there is a key on
    // either side. Keys (0 s, 2) and (1 s, 6) give 3 at 0.25 s. Of several inner keys at one time
    // the last becomes `a`, which makes the curve jump there.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (stepped)
        return a.value;
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * ((time - a.time) / span) : b.value;
}

// The object at a '/'-separated path of child names below `root`.
GameObject* Descendant(GameObject& root, std::string_view path) {
    GameObject* current = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform& transform = current->transform();
        GameObject* found = nullptr;
        // Among children of the same name the first wins.
        for (int32_t i = 0; i < transform.childCount() && found == nullptr; ++i)
            if (GameObject& child = transform.GetChild(i)->gameObject(); child.name() == name)
                found = &child;
        if (found == nullptr)
            return nullptr;
        current = found;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

// One axis of one of the transform's local vectors.
void SetAxis(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&),
             int axis, float value) {
    // The setters take a whole vector, so the other two axes are read first and passed along.
    Vector3 vector = (transform.*get)();
    vector[axis] = value;
    (transform.*set)(vector);
}

void Apply(GameObject& object, AnimatedProperty property, float value) {
    Transform& transform = object.transform();
    const int index = static_cast<int>(property);
    // Relies on the enum order: LocalScaleY is 4, so 4 / 3 = 1 picks the scale and 4 % 3 = 1 its
    // y. Active is 9, which gives 3 and falls to the default.
    switch (index / 3) {
        case 0:
            SetAxis(transform, &Transform::localPosition, &Transform::SetLocalPosition, index % 3, value);
            return;
        case 1:
            SetAxis(transform, &Transform::localScale, &Transform::SetLocalScale, index % 3, value);
            return;
        case 2:
            SetAxis(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, index % 3,
                    value);
            return;
        default:
            object.SetActive(value >= 0.5f);
            return;
    }
}

}  // namespace

AnimationEventArgument AnimationEvent::Argument() const {
    AnimationEventArgument argument;
    if (EngineObject* object = objectParameter.Get()) {
        argument.kind = AnimationEventArgument::Kind::Object;
        argument.object = object;
    } else if (!stringParameter.empty()) {
        argument.kind = AnimationEventArgument::Kind::Text;
        // A view into this event's own string, so the argument must not outlive the event.
        argument.text = stringParameter;
    } else {
        argument.kind = AnimationEventArgument::Kind::Integer;
        argument.integer = intParameter;
    }
    return argument;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // Written as a negated >= so that NaN is refused too.
    if (!(length >= 0.0f) || !std::isfinite(length))
        throw std::invalid_argument(fmt::format(
            "Clip {}: the length must be a finite number of seconds, not negative", Printable(name_)));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    // Later events move up by one, so an index into events() holds only until the next AddEvent.
    events_.insert(at, std::move(event));
}

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    // Equal times pass, which lets a curve jump; an empty list passes too and evaluates to 0.
    if (!std::is_sorted(keys.begin(), keys.end(),
                        [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; }))
        throw std::invalid_argument(
            fmt::format("Clip {}: the keys of a curve must be in time order", Printable(name_)));
    curves_.push_back(Curve{std::move(path), property, std::move(keys)});
}

// For a looping clip of 2 s, 5 gives 1, 4 gives 2, -0.5 gives 1.5 and 0 stays 0. A zero length
// takes the clamp, which keeps a zero divisor out of fmod.
float AnimationClip::WrapTime(float time) const {
    if (!loop_ || length_ <= 0.0f)
        return std::clamp(time, 0.0f, length_);
    float wrapped = std::fmod(time, length_);
    if (wrapped < 0.0f)
        wrapped += length_;
    // The end of a lap shows the end pose, not the start of the next one.
    if (wrapped == 0.0f && time > 0.0f)
        wrapped = length_;
    return wrapped;
}

void AnimationClip::SampleAnimation(GameObject& target, float time) const {
    const float t = WrapTime(time);
    // Curves apply in the order they were added, so of two on the same property the later wins.
    for (const Curve& curve : curves_)
        if (GameObject* object = Descendant(target, curve.path))
            Apply(*object, curve.property,
                  Evaluate(curve.keys, t, curve.property == AnimatedProperty::Active));
}

void AnimationClip::FireEvent(GameObject& target, std::size_t index) const {
    // A bad index throws out_of_range here, before the try, so it reaches the caller.
    const AnimationEvent& event = events_.at(index);
    const AnimationEventArgument argument = event.Argument();
    std::vector<IAnimationEventReceiver*> receivers;
    target.GetComponents(receivers);
    bool taken = false;
    try {
        // The call is the left operand of ||, so later receivers are still called once one has
        // taken the event.
        for (IAnimationEventReceiver* receiver : receivers)
            taken = receiver->OnAnimationEvent(event.functionName, argument) || taken;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Animation event {} of clip {} on {} failed: {}",
                               Printable(event.functionName), Printable(name_), Printable(target.name()),
                               error.what()));
        return;
    } catch (...) {
        Log::Error(fmt::format("Animation event {} of clip {} on {} failed", Printable(event.functionName),
                               Printable(name_), Printable(target.name())));
        return;
    }
    if (!taken)
        Log::Warning(fmt::format("Animation event {} of clip {} has no receiver on {}",
                                 Printable(event.functionName), Printable(name_), Printable(target.name())));
}

}  // namespace Orvane::Engine
