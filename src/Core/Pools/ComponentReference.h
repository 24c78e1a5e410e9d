#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

// Names the template a pool copies and the component T of it that the pool hands out. Templates are
// built by code factories, so there is nothing to read from disk: loading checks that the template is
// registered and completes at once with its key, which is what a pool needs to make copies.
template <class T>
class ComponentReference {
public:
    ComponentReference() = default;
    explicit ComponentReference(std::string templateKey) : key(std::move(templateKey)) {}

    std::string key;

    bool RuntimeKeyIsValid() const { return !key.empty(); }

    // Throws std::out_of_range (through the task) when no template is registered under the key.
    Engine::Task<std::string> LoadAssetAsync() const {
        if (!Engine::Templates::Contains(key))
            throw std::out_of_range("No template is registered under \"" + key + "\"");
        co_return key;
    }

    // Whether an object may stand for this reference: it must carry a T.
    static bool ValidateAsset(const Engine::GameObject* obj) {
        return obj != nullptr && obj->GetComponent<T>() != nullptr;
    }
    static bool ValidateAsset(std::string_view) { return false; }
};

}  // namespace Orvane::Core
