#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Math/Vector.h"

namespace Orvane::Engine {

class GameObject;
class Transform;

// Builds a template's object tree into `root` (named after the key; the factory may rename it): set the
// root's local placement, add components, create children under it. The tree is built inactive in a
// staging area, so that Awake and OnEnable run only once the whole tree is built and placed.
using TemplateFactory = std::function<void(GameObject& root)>;

// Templates by key. Structure lives in code factories; every instance is a fresh tree.
// Templates are the only way to copy objects: components carry no generic copy.
namespace Templates {
// Throws std::invalid_argument for an empty key, an empty factory or a key already registered.
void Register(std::string key, TemplateFactory factory);
// For the game's own templates, registered at each start: does nothing and returns false when the key is
// taken, by an earlier start in the same game or by a template a test put in its place.
bool TryRegister(std::string key, TemplateFactory factory);
bool Contains(std::string_view key);
bool Unregister(std::string_view key);
void Clear();

// Every form throws std::out_of_range for an unknown key; an error thrown by the factory destroys the
// partial tree and reaches the caller.
// A root of the active scene with the template's placement as world placement.
GameObject* Instantiate(std::string_view key);
// A root of the active scene at a world position and rotation.
GameObject* Instantiate(std::string_view key, const Vector3& position, const Quaternion& rotation);
// Under `parent` (nullptr: as the plain form), taking the template's local placement, or with
// worldPositionStays taking the template's placement as world placement.
GameObject* Instantiate(std::string_view key, Transform* parent, bool worldPositionStays = false);
// Under `parent` at a world position and rotation; the local scale stays the template's.
GameObject* Instantiate(std::string_view key, const Vector3& position, const Quaternion& rotation,
                        Transform* parent);
}  // namespace Templates

}  // namespace Orvane::Engine
