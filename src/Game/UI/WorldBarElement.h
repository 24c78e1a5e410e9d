#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Color.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class GameObject;
class Image;
class RectTransform;
class TextLabel;
enum class HorizontalAlignment : int32_t;
}  // namespace Orvane::Engine

namespace Orvane::Game::UI {

// The element half every world bar shares: its rectangle, the unit or building it follows (read as gone
// once that is destroyed) and the offset above it.
class WorldBarElement : public IWorldCanvasElement {
public:
    Engine::RectTransform* rt = nullptr;
    Engine::Handle<Engine::Transform> target;
    Engine::Vector3 offset{0.0f};

    Engine::RectTransform* Rt() const override { return rt; }
    Engine::Transform* Target() const override { return target.Get(); }
    void SetTarget(Engine::Transform* followed) override { target = followed; }
    Engine::Vector3 Offset() const override { return offset; }
    void SetOffset(const Engine::Vector3& value) override { offset = value; }
};

// Pieces the bars' templates are built from: a rectangle of `size` at `position` under `parent`, a plain
// or filled image on one, and a white one-line label.
Engine::RectTransform* AddBarChild(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                                   Engine::Vector2 position);
Engine::Image* AddBarImage(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                           Engine::Vector2 position, Engine::Color color, bool filled);
Engine::TextLabel* AddBarLabel(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                               Engine::Vector2 position, float fontSize,
                               Engine::HorizontalAlignment alignment);

}  // namespace Orvane::Game::UI
