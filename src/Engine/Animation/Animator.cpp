#include "Engine/Animation/Animator.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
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

void Animator::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
    const int32_t id = StringToId(name);
    if (Find(id) != nullptr)
        throw std::invalid_argument(
            fmt::format("The animator parameter {} is declared twice", Printable(name)));
    Parameter parameter{id, type, std::string(name)};
    parameter.floatValue = defaultValue;
    parameter.intValue = static_cast<int32_t>(defaultValue);
    parameter.boolValue = defaultValue != 0.0f;
    parameters_.push_back(std::move(parameter));
}

const Animator::Parameter* Animator::Find(int32_t id) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.id == id)
            return &parameter;
    return nullptr;
}

const Animator::Parameter* Animator::Readable(int32_t id, AnimatorParameterType type) const {
    const Parameter* parameter = Find(id);
    return parameter != nullptr && parameter->type == type ? parameter : nullptr;
}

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

void Animator::RunIKPass(int32_t layerIndex) {
    gameObject().GetComponents(receivers_);
    for (Component* component : receivers_)
        if (auto* receiver = dynamic_cast<IAnimatorIKReceiver*>(component);
            receiver != nullptr && component->isActiveAndEnabled())
            receiver->OnAnimatorIK(layerIndex);
}

}  // namespace Orvane::Engine
