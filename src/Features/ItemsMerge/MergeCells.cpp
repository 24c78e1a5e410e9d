/*
 * Builds the frame and cells of a merge window in code and gives presenters small helpers to bind
 * and recolour them. BuildMergeWindow lays out the panel, recipe, buttons and list, and uses
 * BuildMergeCell for the result cell. The builders only create parts and describe which of them
 * each state shows; they attach no click handlers. That comes afterwards through OnClick and the
 * colour helpers, which find parts by role and pass over missing ones, so one helper serves views
 * with different parts.
 */
#include "Features/ItemsMerge/MergeCells.h"

#include <initializer_list>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Game/UI/Layout.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::ItemsMerge::Cells {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Layout = Game::UI::Layout;
namespace Looks = Game::UI::WindowLooks;

void OnClick(StatefulUI::StatefulComponent& view, ButtonRole role, std::function<void()> handler,
             bool interactable) {
    // A view without this button is left alone and the handler is dropped, so callers may bind
    // roles that only some windows have.
    StatefulUI::ButtonReference* reference = view.GetButton(role);
    if (reference == nullptr || reference->Button.Get() == nullptr)
        return;
    Engine::Button& button = *reference->Button;
    // Clearing first keeps a cell that is bound again from running its old handler beside the new
    // one.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(std::move(handler));
    button.interactable = interactable;
}

const Game::UI::RarityConfig* RarityStyle(Core::GameContext& ctx, Game::Rarity rarity) {
    const auto* rarities = ctx.Find<Game::UI::RaritiesConfig>();
    if (rarities == nullptr)
        return nullptr;
    const auto found = rarities->find(rarity);
    // The pointer leads into the table itself, so it must not be kept beyond the life of that
    // entry.
    return found != rarities->end() ? &found->second : nullptr;
}

void ColorImages(StatefulUI::StatefulComponent& c, ImageRole role, const Engine::Color& color, bool keepAlpha,
                 float alpha) {
    for (StatefulUI::ImageReference* image : StatefulUISupport::GetImages(c, role))
        if (Engine::Image* control = image->Image.Get()) {
            // This overwrites the alpha too. With keepAlpha the `alpha` argument then replaces it,
            // not the image's earlier value: a colour of alpha 1 with `alpha` 0.4 ends at 0.4, or
            // at 1 without keepAlpha.
            control->color = color;
            if (keepAlpha)
                control->color.a = alpha;
        }
}

void ColorTexts(StatefulUI::StatefulComponent& c, TextRole role, const Engine::Color& color) {
    for (StatefulUI::TextReference* text : StatefulUISupport::GetTexts(c, role)) {
        // A text reference can carry either kind of label, so both are tried.
        if (Engine::RichText* label = text->RichLabel.Get())
            label->color = color;
        if (Engine::Text* label = text->Text.Get())
            label->color = color;
    }
}

void SetImageAlpha(StatefulUI::StatefulComponent& c, ImageRole role, float alpha) {
    for (StatefulUI::ImageReference* image : StatefulUISupport::GetImages(c, role))
        if (Engine::Image* control = image->Image.Get())
            control->color.a = alpha;
}

void ShowText(StatefulUI::StatefulComponent& c, TextRole role, bool shown) {
    for (StatefulUI::TextReference* text : StatefulUISupport::GetTexts(c, role))
        text->SetActive(shown);
}

namespace {

// The part is shown in each of `shownIn` and hidden in each of `hiddenIn`.
void Visible(StatefulUI::ViewBuilder& view, std::initializer_list<StateRole> shownIn,
             std::initializer_list<StateRole> hiddenIn, Engine::GameObject& part) {
    // A role in neither list gets no entry for the part, so callers name every state that has to
    // settle its visibility.
    for (const auto& [roles, shown] : {std::pair{shownIn, true}, std::pair{hiddenIn, false}})
        for (StateRole role : roles) {
            // A state may already be on the view, from an earlier call or from the builder. Its
            // entry is reused so that one state can steer several parts: in BuildMergeCell the
            // call for the dim creates the face's five states, and the call for the tick adds a
            // second description to each.
            StatefulUI::StateReference* listed = nullptr;
            for (StatefulUI::StateReference& existing : view.view().States)
                if (existing.Role == static_cast<int32_t>(role))
                    listed = &existing;
            StatefulUI::StateDescription& visibility =
                (listed != nullptr ? *listed : view.State(role)).Add(StatefulUI::StateDescriptionTargetType::SceneObject);
            visibility.SceneObject = &part;
            visibility.SceneObjectIsActive = shown;
        }
}

}  // namespace

Engine::Transform* ShopPanel(StatefulUI::ViewBuilder& view, const char* title, float height) {
    // The width is fixed and only the height varies; BuildMergeWindow's list insets count on these
    // 1180 units.
    Engine::Transform* panel = Game::UI::DimmedPanel(view, {1180.0f, height});
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    auto* caption = header->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*caption, title);
    Layout::TopBar(*header, 100.0f, 10.0f, 100.0f);
    Game::UI::Style(*caption, 52.0f, Looks::Accent, true);

    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {90.0f, 90.0f}, {-60.0f, -60.0f});
    close.targetGraphic = &Game::UI::Fill(close.gameObject(), Looks::Close);
    Game::UI::Label(close.transform(), "X", 44.0f, Looks::Text);
    return panel;
}

void BuildMergeWindow(Engine::GameObject& root, const char* title, const char* slotKey, const char* cellKey,
                      bool mergeAll) {
    StatefulUI::ViewBuilder view = Game::UI::BuildWindowRoot(root);
    Engine::Transform* panel = ShopPanel(view, title, 660.0f);

    // The recipe on the left: three cells in a row, the result under them.
    Engine::GameObject& recipe = view.Panel("Recipe", panel);
    Layout::Pin(recipe, Layout::Left, {400.0f, 520.0f}, {230.0f, -20.0f});
    Game::UI::Fill(recipe, Looks::Row);
    StatefulUI::ContainerView& slots = view.Container(ContainerRole::Slots, "Slots", slotKey, &recipe.transform());
    // Three recipe cells of 110 and two gaps of 15 fill the width exactly: 330 + 30 = 360. Change
    // RecipeCellSize or RecipeSize and this width has to follow.
    Layout::Pin(slots.gameObject(), Layout::Top, {360.0f, 110.0f}, {0.0f, -80.0f});
    Layout::Row(slots.gameObject(), 15.0f);
    StatefulUI::StatefulComponent& head = view.Inner(InnerComponentRole::HeadSlot, "HeadSlot", &recipe.transform());
    BuildMergeCell(head.gameObject(), RecipeCellSize);
    // BuildMergeCell pins its root to the top left, so this placement must come after it or it
    // would be overwritten.
    Layout::Pin(head.gameObject(), Layout::Bottom, {110.0f, 110.0f}, {0.0f, 200.0f});

    Engine::Button& merge =
        Game::UI::WideButton(view, ButtonRole::Merge, "Merge", &recipe.transform(), "MERGE", {0.0f, 60.0f},
                             Looks::Accent);
    // The dim is a child stretched over the button and follows the window's state. It changes the
    // look only; whether the button takes clicks is set separately, through `interactable`.
    Engine::GameObject* mergeDim = Engine::GameObject::Create("MergeDim", &merge.transform());
    Layout::Stretch(*mergeDim);
    Game::UI::Fill(*mergeDim, {0.0f, 0.0f, 0.0f, 0.55f});
    Game::UI::ShowIn(view, StateRole::Inactive, StateRole::Active, *mergeDim);
    // Merge-all borrows the RollTen role, so its handler must be bound to that role. It hangs on
    // the panel, not on the recipe.
    if (mergeAll)
        Game::UI::WideButton(view, ButtonRole::RollTen, "MergeAll", panel, "MERGE_ALL", {240.0f, 65.0f},
                             Looks::Row);

    StatefulUI::ContainerView& items = view.Container(ContainerRole::Items, "Items", cellKey, panel);
    // In the 1180 by 660 panel these insets leave 690 by 410. Eight columns of 80 with gaps of 6
    // take 682, so a ninth does not fit; four whole rows take 338.
    Layout::Stretch(items.gameObject(), {.left = 460.0f, .top = 120.0f, .right = 30.0f, .bottom = 130.0f});
    Layout::Grid(items.gameObject(), {ListCellSize, ListCellSize}, {6.0f, 6.0f});
}

void BuildMergeCell(Engine::GameObject& root, float size) {
    StatefulUI::ViewBuilder cell(root);
    Layout::Pin(root, Layout::TopLeft, {size, size});
    // Laid out for a recipe cell; a smaller list cell takes the same parts scaled down.
    const float k = size / RecipeCellSize;
    Engine::Image& frame = cell.Image(ImageRole::Detail, "Frame");
    Layout::Stretch(frame.gameObject());
    frame.color = Looks::RowInactive;
    // Declared before the face exists; the last Visible call finds these three and adds the face's
    // visibility to them.
    cell.State(StateRole::Equipped);
    cell.State(StateRole::Default);
    cell.State(StateRole::Inactive);

    // The face is a component with states of its own, apart from the cell's. The two share role
    // names with different effects: Inactive on the cell hides the whole face, while Inactive on
    // the face only dims it.
    StatefulUI::StatefulComponent& faceView = cell.Inner(InnerComponentRole::Item, "Item");
    StatefulUI::ViewBuilder face(faceView);
    // For a list cell k is 80 / 110, about 0.73, so this inset becomes about 3.6 and the tier
    // text's 24 about 17.5. A recipe cell has k = 1. Sizes added here need the same factor.
    Layout::Stretch(faceView.gameObject(), 5.0f * k);
    Engine::Image& background = face.Image(ImageRole::Background, "Background");
    Layout::Stretch(background.gameObject());
    background.color = Looks::Row;
    Engine::Image& detail = face.Image(ImageRole::Detail, "Detail");
    Layout::Pin(detail.gameObject(), Layout::Bottom, {100.0f * k, 6.0f * k}, {0.0f, 3.0f * k});
    Engine::Image& icon = face.Image(ImageRole::Icon, "Icon");
    Layout::Stretch(icon.gameObject(), 16.0f * k);
    Engine::RichText& tier = face.Text(TextRole::Tier, "Tier");
    Layout::Pin(tier.gameObject(), Layout::TopLeft, {60.0f * k, 30.0f * k}, {34.0f * k, -18.0f * k});
    Game::UI::Style(tier, 24.0f * k, Looks::Text, false);
    Engine::RichText& level = face.Text(TextRole::Level, "Level");
    Layout::Pin(level.gameObject(), Layout::Bottom, {100.0f * k, 28.0f * k}, {0.0f, 20.0f * k});
    Game::UI::Style(level, 22.0f * k, Looks::Text, true);
    Engine::Button& action = face.Button(ButtonRole::ItemAction, "ItemAction");
    Layout::Stretch(action.gameObject());

    // Chosen items wear a tick; items that cannot be chosen now are dimmed.
    Engine::GameObject* dim = Engine::GameObject::Create("Dim", &faceView.transform());
    Layout::Stretch(*dim);
    Game::UI::Fill(*dim, {0.0f, 0.0f, 0.0f, 0.6f});
    Engine::GameObject* tick = Engine::GameObject::Create("Chosen", &faceView.transform());
    Layout::Pin(*tick, Layout::TopRight, {28.0f * k, 28.0f * k}, {-18.0f * k, -18.0f * k});
    Game::UI::Fill(*tick, Looks::Accent);
    constexpr StateRole Default = StateRole::Default, Inactive = StateRole::Inactive, Recycle = StateRole::Recycle,
                        Preview = StateRole::Preview, Item = StateRole::Item;
    // Dim and tick never show together: Inactive and Preview are dimmed, Recycle is ticked,
    // Default and Item have neither. Both calls name all five states, so no state keeps a mark
    // from the one before; a new state belongs in both.
    Visible(face, {Inactive, Preview}, {Default, Recycle, Item}, *dim);
    Visible(face, {Recycle}, {Default, Inactive, Preview, Item}, *tick);
    // Both start hidden, so a face looks like Default until its first state is set.
    dim->SetActive(false);
    tick->SetActive(false);
    // An empty list cell shows no face at all.
    Visible(cell, {StateRole::Equipped, StateRole::Default}, {StateRole::Inactive}, faceView.gameObject());
}

}  // namespace Orvane::Features::ItemsMerge::Cells
