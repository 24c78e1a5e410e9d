/*
 * Builds the child objects that the world bars' templates are made of. The image and label helpers
 * both start from AddBarChild, which makes the rectangle, and then put their graphic on that
 * rectangle's object, so size and position are applied in one place. Each helper returns the
 * component it added, for the caller to keep or adjust.
 */
#include "Game/UI/WorldBarElement.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::Game::UI {

Engine::RectTransform* AddBarChild(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                                   Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::Image* AddBarImage(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                           Engine::Vector2 position, Engine::Color color, bool filled) {
    auto* image = AddBarChild(parent, name, size, position)->gameObject().AddComponent<Engine::Image>();
    image->color = color;
    // Otherwise the image keeps its default type.
    if (filled)
        image->type = Engine::Image::Type::Filled;
    return image;
}

Engine::TextLabel* AddBarLabel(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                               Engine::Vector2 position, float fontSize,
                               Engine::HorizontalAlignment alignment) {
    auto* label = AddBarChild(parent, name, size, position)->gameObject().AddComponent<Engine::Text>();
    label->SetFontSize(fontSize);
    // The text stays on one line even when it is wider than the rectangle.
    label->SetWordWrapping(false);
    label->horizontalAlignment = alignment;
    label->verticalAlignment = Engine::VerticalAlignment::Middle;
    label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    return label;
}

}  // namespace Orvane::Game::UI
