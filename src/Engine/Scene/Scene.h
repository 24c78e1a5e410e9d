#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/EngineObject.h"

namespace Orvane::Engine {

class GameObject;
namespace detail {
class Lifecycle;
}

// A named set of root objects. Created, activated and unloaded through SceneManager; a Handle<Scene>
// reads as null once the scene was unloaded.
class Scene final : public EngineObject {
public:
    ~Scene() override;

    const std::string& name() const { return name_; }
    int32_t rootCount() const { return static_cast<int32_t>(roots_.size()); }
    // Throws std::out_of_range for an index outside 0..rootCount()-1.
    GameObject* GetRoot(int32_t index) const;

private:
    friend class detail::Lifecycle;
    friend class GameObject;
    friend class Transform;

    explicit Scene(std::string name);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool unloading_ = false;
};

}  // namespace Orvane::Engine
