/*
 * Builds the rating window and its star, and ties both to RateUsModel. A tapped star goes to
 * SetRate: five finishes at once, one to four turn the window to the form, whose text goes to
 * SetOpinion and whose send button calls Rate. Both ways set the saved `rated` flag, and that
 * change closes the window. The builders and Bind meet through roles, so a role changed in one has
 * to change in the other.
 */
#include "Features/RateUs/Private/RateUsPresenter.h"

#include <array>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/RateUs/RateUsData.h"
#include "Features/RateUs/RateUsModel.h"
#include "Game/UI/Layout.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::RateUs {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

namespace {

// Ordered by star index, counted from 0, while the rating counts from 1: "Rate1" at index 0 stands
// for a rating of 1.
constexpr std::array<const char*, 5> StarIcons{"Rate1", "Rate2", "Rate3", "Rate4", "Rate5"};

}  // namespace

void RateUsPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* model = context.Find<RateUsModel>();
    if (root.view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *root.view;
    // The handlers below run long after Bind returns, so they capture pointers to the context,
    // model and window, which must outlive them.
    Core::GameContext* ctx = &context;
    UI::UIExtensions::BindCloseButtons(*this, context);
    window.SetState(StateRole::Default);
    UI::UIExtensions::OnClick(window, ButtonRole::Recycle,
                              [view = &window] { view->SetState(StateRole::Default); });
    // The 0 only picks the feedback overload of Rate; what is sent is the rating and opinion the
    // model already holds.
    UI::UIExtensions::OnClick(window, ButtonRole::Produce, [model, ctx] { model->Rate(*ctx, 0); });
    if (StatefulUI::TextInputReference* input = window.GetTextInput(StatefulUI::TextInputRole::Opinion))
        if (Engine::InputField* field = input->IsRich
                                            ? static_cast<Engine::InputField*>(input->InputFieldRich.Get())
                                            : input->InputField.Get()) {
            // Listeners of an earlier binding go first; on a field bound twice, each edit would
            // otherwise reach SetOpinion twice.
            field->onValueChanged.RemoveAllListeners();
            field->onValueChanged.AddListener([model](const std::string& text) { model->SetOpinion(text); });
        }
    if (StatefulUI::ContainerReference* stars = window.GetContainer(ContainerRole::Items))
        stars->container->SetData(
            context, static_cast<int32_t>(StarIcons.size()),
            [model, ctx](StatefulComponent& star, int32_t index) {
                StatefulUISupport::SetImage(star, ImageRole::Icon, StarIcons[static_cast<size_t>(index)],
                                            *ctx);
                // The value is fixed when the star is set up: the third star has index 2 and rates
                // 3. The fifth rates 5, which makes SetRate finish without the form.
                UI::UIExtensions::OnClick(star, ButtonRole::ItemAction, [model, ctx, value = index + 1] {
                    UI::UIExtensions::PlayCloseSound(*ctx);
                    model->SetRate(value, *ctx);
                });
            },
            true);
    // Every star tapped from now on counts, the one of an earlier opening too; the call at subscribing
    // does not.
    listening_ = false;
    // The range leaves out 0, which no star gives, and 5, which ends in the close below instead of
    // the form.
    Subscribe<int32_t>(model->rate, [this, view = &window](const int32_t&, const int32_t& now) {
        if (listening_ && now >= 1 && now <= 4)
            view->SetState(StateRole::Active);
    });
    listening_ = true;
    // Neither the fifth star nor the send button closes the window itself; both set `rated`, and
    // the close hangs on that. The Opened test keeps a window that is not open from being closed.
    Subscribe<bool>(*model->data->rated, [this, ctx](const bool&, const bool& rated) {
        if (rated && Opened)
            if (auto* module = ctx->Find<UI::UIModule>())
                module->Close(*this, *ctx);
    });
}

void BuildRateUsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {800.0f, 520.0f});
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    Layout::TopBar(*header, 60.0f, 20.0f, 90.0f);
    UI::Label(header->transform(), "RATE_US", 40.0f, Looks::Accent);
    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});
    close.targetGraphic = &UI::Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "", 36.0f, Looks::Text).SetText("X");
    StatefulUI::ContainerView& stars =
        view.Container(ContainerRole::Items, "Items", RateUsPresenter::StarKey, panel);
    // The insets leave 800 - 220 = 580 by 520 - 400 = 120 units. Five cells of 104 with four gaps
    // of 12 take 568, so the stars fit in one row; a wider cell or gap must be checked against
    // this.
    Layout::Stretch(stars.gameObject(), {.left = 110.0f, .top = 120.0f, .right = 110.0f, .bottom = 280.0f});
    Layout::Grid(stars.gameObject(), {104.0f, 104.0f}, {12.0f, 0.0f});
    // The feedback form, in state Active.
    Engine::GameObject& form = view.Panel("Form", panel);
    // The stars end 240 units below the panel's top and the form starts at 260, so both can show
    // together. The form is 230 high, and the text field leaves its lowest 100 to the two buttons.
    Layout::Stretch(form, {.left = 40.0f, .top = 260.0f, .right = 40.0f, .bottom = 30.0f});
    Engine::RichInputField& opinion =
        view.TextInput(StatefulUI::TextInputRole::Opinion, "Opinion", &form.transform());
    Layout::Stretch(opinion.gameObject(), {.left = 0.0f, .top = 0.0f, .right = 0.0f, .bottom = 100.0f});
    UI::Fill(opinion.gameObject(), Looks::Row);
    UI::WideButton(view, ButtonRole::Produce, "Produce", &form.transform(), "SEND", {120.0f, 40.0f},
                   Looks::Accent);
    UI::WideButton(view, ButtonRole::Recycle, "Back", &form.transform(), "BACK", {-200.0f, 40.0f},
                   Looks::Row);
    UI::ShowIn(view, StateRole::Active, StateRole::Default, form);
}

// The star's size equals the grid cell of the window. The button covers the whole star, so a tap
// on the 6 unit margin around the icon counts too.
void BuildRateUsStar(Engine::GameObject& root) {
    StatefulUI::ViewBuilder star(root);
    Layout::Pin(root, Layout::TopLeft, {104.0f, 104.0f});
    Engine::Image& icon = star.Image(ImageRole::Icon, "Icon");
    Layout::Stretch(icon.gameObject(), 6.0f);
    Engine::Button& tap = star.Button(ButtonRole::ItemAction, "ItemAction");
    Layout::Stretch(tap.gameObject());
}

}  // namespace Orvane::Features::RateUs
