/*
 * Draws a badge as a dot with an exclamation mark on its parent's corner. Build creates it hidden,
 * and Bind then makes its visibility follow the badge's flag.
 */
#include "Features/Notifications/NotificationBadgeView.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Notifications/ANotification.h"
#include "Game/UI/WindowTemplates.h"

namespace Orvane::Features::Notifications {

Engine::GameObject& NotificationBadgeView::Build(Engine::Transform& parent) {
    Engine::GameObject& dot = *Engine::GameObject::Create("Badge", &parent);
    // Its centre on the corner, so it overlaps the button's edge and stays clear of the label.
    UI::Place(dot, {1.0f, 1.0f}, {1.0f, 1.0f}, {DotSize, DotSize}, {-DotSize * 0.25f, -DotSize * 0.25f});
    UI::Fill(dot, DotColor);
    Engine::GameObject& mark = *Engine::GameObject::Create("Mark", &dot.transform());
    auto* text = mark.AddComponent<Engine::RichText>();
    text->SetText("!");
    UI::Place(mark, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    UI::Style(*text, DotSize * 0.8f, MarkColor, true);
    dot.SetActive(false);
    return dot;
}

// The current value is applied at once, so the dot is right from the start. The handler keeps a
// reference to the dot, so dispose the returned subscription before the dot is destroyed.
Core::Subscription<bool> NotificationBadgeView::Bind(ANotification& badge, Engine::GameObject& dot) {
    return badge.Subscribe([&dot](const bool&, const bool& on) { dot.SetActive(on); });
}

}  // namespace Orvane::Features::Notifications
