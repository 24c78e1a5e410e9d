/*
 * Builds and drives the focus window, a band with a title and an OK button. BuildFocusWindow
 * creates the objects, Bind connects the button, and SetActive fills in the title and reveals the
 * band. The view's Default state shows the band and Inactive hides it. `onTour` decides both the
 * state after binding and whether a tap closes the window by itself.
 */
#include "Features/Camera/FocusPresenter.h"

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/UI/WindowTemplates.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Camera {

using StatefulUI::ButtonRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Looks = Features::UI::WindowLooks;

void FocusPresenter::Bind(Core::GameContext& context, Features::UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // Cleared first, so that a view without the button does not leave `action` on the button of an
    // earlier binding.
    action = nullptr;
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent* view = root.view;
    if (StatefulUI::ButtonReference* reference = view->GetButton(ButtonRole::ItemAction))
        if (Engine::Button* button = reference->Button.Get()) {
            // Binding the same button again would otherwise stack listeners and play the sound
            // once for each. This also drops listeners left behind by cancelled tours.
            button->onClick.RemoveAllListeners();
            action = button;
            // The listener keeps plain pointers to the presenter, the view and the context, so all
            // three must live as long as it can fire.
            button->onClick.AddListener([this, view, ctx = &context] {
                Features::Sounds::PlaySoundCommand sound;
                sound.key = "UI_Close";
                Core::Execute(*ctx, sound);
                view->SetState(StateRole::Inactive);
                // No tour waits for this tap to close the window: left open, it would be an unseen
                // window that holds every later tour back.
                if (!onTour)
                    if (auto* module = ctx->Find<Features::UI::UIModule>())
                        module->Close(*this, *ctx);
            });
        }
    // On a tour the band stays hidden until SetActive is called at the end of the glide; otherwise
    // it shows straight away.
    view->SetState(onTour ? StateRole::Inactive : StateRole::Default);
}

void FocusPresenter::SetActive(std::string_view title) {
    // Before a view is bound there is nothing to fill, and the title is dropped.
    if (view == nullptr || view->view == nullptr)
        return;
    // The text is set before the state, so the band does not appear with an old title.
    view->view->SetText(TextRole::Title, title);
    view->view->SetState(StateRole::Default);
}

void BuildFocusWindow(Engine::GameObject& root) {
    using Features::UI::Fill;
    using Features::UI::Place;
    using Features::UI::Style;
    StatefulUI::ViewBuilder view = Features::UI::BuildWindowRoot(root);
    Engine::GameObject& band = view.Panel("Band");
    Place(band, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 220.0f}, {0.0f, -200.0f});
    Fill(band, Looks::Panel);
    // The title is a child of the band, as is the button below, so both follow the band's
    // visibility.
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, &band.transform());
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 90.0f}, {0.0f, -55.0f});
    Style(title, 56.0f, Looks::Accent, true);
    Engine::Button& button = view.Button(ButtonRole::ItemAction, "Action", &band.transform());
    Place(button.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f, 80.0f}, {0.0f, 55.0f});
    // The button's own fill serves as its target graphic.
    button.targetGraphic = &Fill(button.gameObject(), Looks::Accent);
    Engine::GameObject* label = Engine::GameObject::Create("Label", &button.transform());
    auto* caption = label->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*caption, "OK");
    Place(*label, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(*caption, 40.0f, Looks::TextDark, true);
    // Ties the band to the two states that Bind, SetActive and the tap switch between.
    Features::UI::ShowIn(view, StateRole::Default, StateRole::Inactive, band);
}

}  // namespace Orvane::Camera
