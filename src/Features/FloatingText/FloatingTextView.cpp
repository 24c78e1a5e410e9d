/*
 * Holds the behaviour of a pooled floating label and builds its template. BuildFloatingText wires
 * the view's pointers to its rectangle, text and animation sequence, and the other methods check
 * those pointers before use. The pool hooks split unevenly: OnReclaim does the resetting and OnGet
 * does nothing, so a label is made ready for its next use when it goes back.
 */
#include "Features/FloatingText/FloatingTextView.h"

#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::Features::FloatingText {

namespace {
// The label's looks: the text grows to 48 while it pops, white unless the sender colours it.
constexpr Engine::Vector2 LabelSize{320.0f, 96.0f};
// Equal to FontSize in ProcessFloatingTextSubsystem but a separate constant, so change the two
// together.
constexpr float LabelFontSize = 48.0f;
}  // namespace

Engine::Transform& FloatingTextView::Transform() {
    return rt != nullptr ? rt->transform() : transform();
}

// Neither pool hook touches target, key, comVal or the offsets; they keep the previous use's
// values until someone sets them.
void FloatingTextView::OnGet(Core::GameContext&) {}

void FloatingTextView::OnReclaim(Core::GameContext&) {
    if (rt != nullptr)
        rt->SetAnchoredPosition({99999.0f, 99999.0f});
    if (tmp != nullptr) {
        // Only alpha is restored; the red, green and blue of the last use stay.
        tmp->color.a = 1.0f;
        if (Engine::RectTransform* textRect = Engine::RectTransform::Of(tmp->gameObject()))
            textRect->SetAnchoredPosition({0.0f, 0.0f});
    }
    stacks = 0;
}

void FloatingTextView::Dispose() {
    Engine::Destroy(&gameObject());
}

// Each successful read refreshes the remembered position. A target read at (3, 0, 5) and then
// destroyed keeps answering (3, 0, 5), while a view that has never read a live target answers
// zero.
Engine::Vector3 FloatingTextView::TargetPosition() const {
    if (const Engine::Transform* followed = target.Get())
        lastTargetPosition_ = followed->position();
    return lastTargetPosition_;
}

// Does nothing once the target is gone, and leaves the remembered position to the next
// TargetPosition call.
void FloatingTextView::SetTargetPosition(const Engine::Vector3& position) {
    if (Engine::Transform* followed = target.Get())
        followed->SetPosition(position);
}

void FloatingTextView::SetTextOffset(const Engine::Vector3& textOffset) {
    if (tmp == nullptr)
        return;
    if (Engine::RectTransform* textRect = Engine::RectTransform::Of(tmp->gameObject()))
        textRect->SetAnchoredPosition({textOffset.x, textOffset.y});
}

void FloatingTextView::PlayAnimation() {
    if (animationSequence != nullptr)
        animationSequence->Play();
}

void BuildFloatingText(Engine::GameObject& root) {
    root.SetName("FloatingText");
    auto* view = root.AddComponent<FloatingTextView>();
    view->rt = root.AddComponent<Engine::RectTransform>();
    view->rt->SetSizeDelta(LabelSize);
    view->animationSequence = root.AddComponent<Engine::AnimationSequence>();

    Engine::GameObject* text = Engine::GameObject::Create("Text", &root.transform());
    // The same size as the root, so text centred in the child is also centred on the label.
    text->AddComponent<Engine::RectTransform>()->SetSizeDelta(LabelSize);
    auto* label = text->AddComponent<Engine::Text>();
    label->SetFontSize(LabelFontSize);
    label->SetWordWrapping(false);
    label->horizontalAlignment = Engine::HorizontalAlignment::Center;
    label->verticalAlignment = Engine::VerticalAlignment::Middle;
    label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    view->tmp = label;
}

}  // namespace Orvane::Features::FloatingText
