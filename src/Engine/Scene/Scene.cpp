/*
 * Builds named scenes and hands out their roots by checked index; the destructor is defined here
 * because deleting the owned roots needs GameObject's full type.
 */
#include "Engine/Scene/Scene.h"

#include <stdexcept>

#include "Engine/Scene/GameObject.h"

namespace Orvane::Engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::GetRoot(int32_t index) const {
    if (index < 0 || index >= rootCount())
        throw std::out_of_range("Scene \"" + name_ + "\" has no root at index " + std::to_string(index));
    return roots_[static_cast<size_t>(index)].get();
}

}  // namespace Orvane::Engine
