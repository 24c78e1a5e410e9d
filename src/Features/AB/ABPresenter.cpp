/*
 * Builds the A/B window and its rows in code and fills them from the player's tests. BuildABWindow
 * and BuildABItem give texts, buttons, states and the list their roles, and Bind finds them again
 * by those roles, so both sides must be changed together. Bind reads the tests from the ABModel in
 * the context; a tap on a row's button steps its test in that model and rewrites the row's title.
 */
#include "Features/AB/ABPresenter.h"

#include <string>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/AB/ABModel.h"
#include "Features/AB/AbTestsUtility.h"
#include "Features/Utils/SecretABMenu.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Features::AB {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;

namespace {

// Must match the key of the configured test, or Bind finds no such test and leaves the window's
// first text alone.
constexpr const char* AdRewardTest = "WithAdRewardMultiplier";

std::string TitleOf(const ABTestModel& test) {
    return test.Key() + " " + test.Variant();
}

// Each tap of the window's buttons does one thing: listeners of an earlier opening go first.
template <class Handler>
void OnClick(Engine::Button* button, Handler handler) {
    if (button == nullptr)
        return;
    // Drops the listeners that other code added too, so a handler meant to stay on the same button
    // has to be added after this.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

}  // namespace

void ABPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);

    // Before the model exists (the save not yet loaded) the window lists nothing.
    ABModel* model = context.Find<ABModel>();
    StatefulUI::ContainerReference* items = nullptr;
    if (window.TryGetContainer(ContainerRole::Items, items) && items->container != nullptr) {
        // A count of 0 also keeps the row callback below, which uses model without a check, from
        // running when there is no model.
        const int32_t count = model != nullptr ? static_cast<int32_t>(model->abModels.size()) : 0;
        items->container->SetData(
            context, count,
            [model](StatefulUI::StatefulComponent& item, int32_t index) {
                // Rows follow the model's list, which is in reverse designer order: with three
                // tests, row 0 shows the third.
                ABTestModel* test = model->abModels[static_cast<size_t>(index)].get();
                item.SetText(TextRole::Title, TitleOf(*test));
                // The handler keeps plain pointers to the test and the row, so both must live for
                // as long as the button can call it.
                if (StatefulUI::ButtonReference* step = item.GetButton(ButtonRole::ItemAction))
                    OnClick(step->Button.Get(), [test, view = &item] {
                        test->Switch();
                        // The title is text composed at binding time, so it has to be composed
                        // again to show the new variant.
                        view->SetText(TextRole::Title, TitleOf(*test));
                    });
                // Counts letters, not different variants: "A" gives an inactive row, while "AA"
                // and "AAB" give active ones.
                item.SetState(test->config->defaultVariants.size() < 2 ? StateRole::Inactive
                                                                       : StateRole::Active);
            },
            true);
    }

    // Without this test the label keeps the text it was built with. The line is composed once per
    // Bind; a row's button rewrites its own title and not this text.
    ABTestModel* adReward = nullptr;
    if (model != nullptr && model->TryGetAB(AdRewardTest, adReward))
        window.SetText(
            TextRole::First,
            Engine::FormatText("AB AD REWARD - Variant: {0} - Multiplier: {1}", adReward->Variant(),
                               AbTestsUtility::GetAdRewardMultiplierByAB(context)));
    // The window's own hidden tap target.
    if (auto* secret = root.gameObject().GetComponentInChildren<Utils::SecretABMenu>(true))
        secret->Setup(context);
}

namespace {
// A label that belongs to no role: a caption the presenter never writes.
Engine::RichText& Caption(Engine::GameObject& parent, std::string name, std::string text) {
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name), &parent.transform());
    auto* label = object->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*label, std::move(text));
    return *label;
}
}  // namespace

void BuildABWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    // Created before the panel, so the panel is drawn over it. Stretched over the root with an
    // image, it also catches taps that miss the panel.
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Looks::Dim);

    Engine::GameObject& panel = view.Panel("Panel");
    // Laid out to fit the window's 1280 x 720 with room around it.
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.0f, 680.0f});
    Fill(panel, Looks::Panel);
    Engine::RichText& header = Caption(panel, "Header", "A/B TESTS");
    // Stretched across the panel less 200, the header is 800 wide, which leaves room beside it for
    // the close button of 72.
    Place(header.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-200.0f, 70.0f}, {0.0f, -45.0f});
    Style(header, 48.0f, Looks::Accent, true);
    // Ten quick taps on the caption flip the debug invulnerability and close this window.
    header.gameObject().AddComponent<Utils::SecretABMenu>()->actionType =
        Utils::SecretABMenu::ActionType::Godmode;

    Engine::Button& close = view.Button(ButtonRole::Close, "Close", &panel.transform());
    Place(close.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {72.0f, 72.0f}, {-50.0f, -50.0f});
    close.targetGraphic = &Fill(close.gameObject(), Looks::Close);
    Engine::RichText& cross = Caption(close.gameObject(), "Label", "X");
    Place(cross.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(cross, 40.0f, Looks::Text, true);

    Engine::RichText& adReward = view.Text(TextRole::First, "AdReward", {}, &panel.transform());
    Place(adReward.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 44.0f}, {0.0f, -105.0f});
    Style(adReward, 28.0f, Looks::Text, true);

    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", ABPresenter::ItemKey, &panel.transform());
    // Stretched over the 1000 x 680 panel less 60 and 160, the list is 940 x 520. BuildABItem
    // gives its rows the same width of 940 as a fixed number, so a change of the panel or of this
    // inset has to be repeated there.
    Place(items.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -160.0f}, {0.0f, -60.0f});
    auto* rows = items.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    rows->SetSpacing(8.0f);
    // The rows keep the height of 64 that BuildABItem sets, neither resized nor spread over the
    // list. With the spacing of 8, seven rows take 7 * 64 + 6 * 8 = 496 of the 520, and an eighth
    // would need 568.
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandHeight(false);
}

void BuildABItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    // As wide as the list: a row stretched over a parent it does not have yet would place its title
    // and button in no width at all.
    Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {940.0f, 64.0f});
    // Kept for the two states below, which recolour this same image.
    Engine::Image& background = Fill(root, Looks::Row);

    Engine::RichText& title = item.Text(TextRole::Title, "Title");
    // The title is 940 - 260 = 680 wide and moved 110 to the left, leaving the right end of the
    // row to the button of 180. A wider button needs a larger inset here.
    Place(title.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-260.0f, 0.0f}, {-110.0f, 0.0f});
    Style(title, 30.0f, Looks::Text, false);

    Engine::Button& step = item.Button(ButtonRole::ItemAction, "Next");
    Place(step.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {180.0f, 52.0f}, {-110.0f, 0.0f});
    step.targetGraphic = &Fill(step.gameObject(), Looks::Accent);
    Engine::RichText& next = Caption(step.gameObject(), "Label", "NEXT");
    Place(next.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(next, 30.0f, Looks::TextDark, true);

    // A test with a single designer letter greys out; its button still steps a remote letter list.
    for (const auto& [role, color] :
         {std::pair{StateRole::Active, Looks::Row}, std::pair{StateRole::Inactive, Looks::RowInactive}}) {
        // Both states set the colour, the normal one included, so a row that goes from inactive
        // back to active gets its usual colour again instead of staying grey.
        StatefulUI::StateDescription& fill =
            item.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
}

}  // namespace Orvane::Features::AB
