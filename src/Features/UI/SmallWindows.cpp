/*
 * Fills and builds five small windows: recycle or reset, chances, death, close screen and return
 * of resources. Each presenter's Bind finds controls by role and hooks up listeners, while the
 * matching Build function creates the objects that carry those roles, so a role changed on one
 * side has to change on the other. Recycling has the lasting effects: Bind previews a refund,
 * Confirm works it out again, pays it, resets or removes the items and closes. Cost and reward
 * lists are rented from ListPool and must be released or handed on.
 */
#include "Features/UI/SmallWindows.h"

#include <cctype>
#include <memory>
#include <string>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Features/Sounds/SoundCommands.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::UI {

using GameResources::CostList;
using GameResources::ResourceData;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Looks = WindowLooks;

namespace {

// Every button of the role gets `action` as its one listener.
template <class Action>
void SetButtons(StatefulUI::StatefulComponent& c, ButtonRole role, Action action) {
    // Old listeners are removed first, so binding a view again does not make one press act twice.
    // References without a button are skipped.
    for (StatefulUI::ButtonReference& reference : c.Buttons)
        if (reference.Role == static_cast<int32_t>(role))
            if (Engine::Button* button = reference.Button.Get()) {
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener(action);
            }
}

void ShowTexts(StatefulUI::StatefulComponent& c, TextRole role, bool shown) {
    for (StatefulUI::TextReference* text : StatefulUISupport::GetTexts(c, role)) {
        if (Engine::RichText* label = text->RichLabel.Get())
            label->gameObject().SetActive(shown);
        if (Engine::Text* label = text->Text.Get())
            label->gameObject().SetActive(shown);
    }
}

// "{0} {1}": the number, a space, the phrase of "LVL".
std::string LevelText(int32_t level) {
    return std::to_string(level) + " " + StatefulUI::LocalizationUtils::GetPhrase("LVL", "LVL");
}

// The phrase key is the rarity's listed name in capitals: a name written Rare would give RARE. The
// cast to unsigned char is needed because std::toupper is undefined for most negative values. A
// rarity missing from the list gives an empty key.
std::string RarityPhraseKey(Inventory::Rarity rarity) {
    for (const auto& entry : Inventory::RarityNames)
        if (entry.value == rarity) {
            std::string key(entry.name);
            for (char& letter : key)
                letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            return key;
        }
    return {};
}

// Adds the sign without scaling, so the chance must already be in percent: 0.5 stands for half a
// percent, not for fifty.
std::string Percent(float chance) {
    std::string text = Core::FloatExtension::Format(chance);
    text += "%";
    return text;
}

Engine::RichText& Caption(StatefulUI::ViewBuilder& view, TextRole role, const char* name,
                          Engine::Transform* parent, const char* text, float fontSize,
                          const Engine::Color& color) {
    Engine::RichText& label = view.Text(role, name, {}, parent);
    // An empty text leaves the label unlocalized, for labels that Bind fills itself, such as Level
    // and NextLevel of the chances window.
    if (*text != '\0')
        StatefulUI::LocalizeCaption(label, text);
    Style(label, fontSize, color, true);
    return label;
}

}  // namespace

// The one test of which items take part. Refund and Confirm both use it, so the items paid for and
// the items reset are chosen by the same rule.
bool RecyclePresenter::Qualifies(const Items::ItemModel& item) const {
    return destroyAfter ? item.CanBeRecycled() : item.CanBeReset();
}

namespace {

// The refunds of the qualifying items, equal resources summed; rented, the caller releases it.
std::unique_ptr<CostList> Refund(const RecyclePresenter& presenter, Core::GameContext& ctx, bool& any) {
    any = false;
    std::unique_ptr<CostList> refund = Core::ListPool<ResourceData>::Rent();
    for (Items::ItemModel* item : presenter.itemModels) {
        if (item == nullptr || !presenter.Qualifies(*item))
            continue;
        any = true;
        // GetFull hands over a list per item, which goes back to the pool once its amounts are
        // added. Two items worth 10 and 5 of one resource leave a single entry of 15 in the
        // refund.
        std::unique_ptr<CostList> full = item->GetFull(ctx);
        GameResources::Add(*refund, *full);
        Core::ListPool<ResourceData>::Release(std::move(full));
    }
    return refund;
}

}  // namespace

void RecyclePresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    UIExtensions::BindCloseButtons(*this, context);
    // Worked out before the view is tested, because it also sets the member anyItemUpgraded, which
    // is then right even for a root without a view.
    std::unique_ptr<CostList> refund = Refund(*this, context, anyItemUpgraded);
    if (root.view != nullptr) {
        StatefulUI::StatefulComponent& c = *root.view;
        // Two independent pairs of states: the first picks the title, the second shows or hides
        // the refund panel. BuildRecycleWindow ties the objects to them.
        c.SetState(destroyAfter ? StateRole::Active : StateRole::Recycle);
        c.SetState(anyItemUpgraded ? StateRole::Visible : StateRole::Invisible);
        if (StatefulUI::ContainerReference* resources = c.GetContainer(ContainerRole::Resources))
            if (resources->container != nullptr)
                resources->container->SetData(
                    context, *refund,
                    [&context](StatefulUI::StatefulComponent& entry, const ResourceData& r) {
                        ResourceData shown = r;
                        shown.Construct(context);
                        UIExtensions::SetUpAmountRewardView(context, shown, entry);
                    });
        // The listener keeps `this` and the context's address, so both must stay alive as long as
        // the button can be pressed. Confirm takes no amounts from here: it computes the refund
        // anew on the press.
        SetButtons(c, ButtonRole::Recycle, [this, ctx = &context] { Confirm(*ctx); });
    }
    // Stands outside the view test so that the rented list goes back on both paths.
    Core::ListPool<ResourceData>::Release(std::move(refund));
}

// Pays, shows, clears marks, resets and removes items, then closes, in that order. The refund
// comes first because it is asked of the items as they stand before Reset. A missing repository,
// inventory, player store or UI module skips its own step and the rest still runs.
void RecyclePresenter::Confirm(Core::GameContext& context) {
    bool any = false;
    std::unique_ptr<CostList> refund = Refund(*this, context, any);
    if (auto* resources = context.Find<GameResources::ResourcesRepository>())
        GameResources::Add(*resources, *refund);
    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    for (int32_t i = 0; i < refund->length; ++i)
        Core::Add(*rewards, GameReward::Reward(refund->data[i]));
    Core::ListPool<ResourceData>::Release(std::move(refund));
    // The list has one owner at a time: Show takes it over by move, and an empty one, for which
    // there is nothing to show, returns to the pool here.
    if (rewards->length > 0)
        GameReward::Show(std::move(rewards), context);
    else
        Core::ListPool<GameReward::Reward>::Release(std::move(rewards));

    // The marks go first: the recycle list names items that are about to be deleted.
    auto* inventory = context.Find<Inventory::InventoryModel>();
    if (inventory != nullptr)
        inventory->ClearTrash();
    // Only what was refunded is reset and removed: an item that does not qualify keeps its level, and an
    // equipped one stays with its slot.
    auto* players = context.Find<Inventory::PlayerRepository>();
    for (Items::ItemModel* item : itemModels) {
        if (item == nullptr || !Qualifies(*item))
            continue;
        item->Reset();
        // Removal is the last step for an item, which must not be used after it. In reset mode,
        // with destroyAfter false, the items are kept.
        if (destroyAfter && !item->equipped && players != nullptr)
            players->RemoveItem(*item);
    }
    // The list may now point at removed items, so it is emptied before Update and Close run; a
    // second press would then find nothing to refund.
    itemModels.clear();
    if (inventory != nullptr)
        inventory->Update();
    if (UIModule* module = context.Find<UIModule>())
        module->Close(*this, context);
}

void ChancesPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    UIExtensions::BindCloseButtons(*this, context);
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent& c = *root.view;
    c.SetText(TextRole::Level, LevelText(data.level));
    // Level 3 with next level 4 shows the second label; an equal or lower next level hides it, and
    // its text is then left alone.
    const bool hasNext = data.level < data.nextLevel;
    ShowTexts(c, TextRole::NextLevel, hasNext);
    if (hasNext)
        c.SetText(TextRole::NextLevel, LevelText(data.nextLevel));
    StatefulUI::ContainerReference* items = c.GetContainer(ContainerRole::Items);
    if (items == nullptr || items->container == nullptr)
        return;
    const RaritiesConfig* rarities = context.Find<RaritiesConfig>();
    const auto count = static_cast<int32_t>(data.data.size());
    items->container->SetData(
        context, count,
        [this, rarities](StatefulUI::StatefulComponent& row, int32_t i) {
            const ProbabilityData& entry = data.data[static_cast<std::size_t>(i)];
            row.SetText(TextRole::Title,
                        StatefulUI::LocalizationUtils::GetPhrase(RarityPhraseKey(entry.rarity), ""));
            // Gives alternate stripes: rows 0, 2 and 4 have their background on, rows 1 and 3 have
            // it off. Just the image is disabled, so the rest of the row stays visible.
            for (StatefulUI::ImageReference* background :
                 StatefulUISupport::GetImages(row, ImageRole::Background))
                if (Engine::Image* image = background->Image.Get())
                    image->SetEnabled(i % 2 == 0);
            if (rarities != nullptr) {
                const auto found = rarities->find(entry.rarity);
                if (found != rarities->end())
                    for (StatefulUI::ImageReference* icon :
                         StatefulUISupport::GetImages(row, ImageRole::Icon))
                        if (Engine::Image* image = icon->Image.Get())
                            image->color = found->second.color;
            }
            row.SetText(TextRole::Value, Percent(entry.chance));
            // Depends on whether a next-level list was given, not on the level comparison above.
            // The UpgradeCost text, which is the arrow, and the next value are shown or hidden
            // together.
            const bool withNext = data.nextLevelData.has_value();
            ShowTexts(row, TextRole::NextValue, withNext);
            ShowTexts(row, TextRole::UpgradeCost, withNext);
            if (!withNext)
                return;
            // Stays empty at the greatest level or where the next list is too short, and is still
            // set, which clears an older text. With 5 rows and a next list of 4, row 4 gets the
            // empty one.
            std::string next;
            // A next-level list shorter than this one has nothing to say for the row.
            if (!data.isMax && static_cast<std::size_t>(i) < data.nextLevelData->size())
                next = "<color=#28E978>" +
                       Percent((*data.nextLevelData)[static_cast<std::size_t>(i)].chance) + "</color>";
            row.SetText(TextRole::NextValue, next);
        },
        true);
}

void WastedPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    // The module is looked up on the press, not while binding; if it is absent, the close sound is
    // still requested. BindCloseButtons is not called here, so ItemAction is the one role this
    // method hooks up.
    SetButtons(*root.view, ButtonRole::ItemAction, [this, ctx = &context] {
        if (UIModule* module = ctx->Find<UIModule>())
            module->Close(*this, *ctx);
        UIExtensions::PlayCloseSound(*ctx);
    });
}

void CloseScreenPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    // Closes by key where the other presenters here pass themselves, and asks for no sound.
    SetButtons(*root.view, ButtonRole::Continue, [this, ctx = &context] {
        if (UIModule* module = ctx->Find<UIModule>())
            module->Close(key, *ctx);
    });
}

void ReturnResourcesPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    UIExtensions::BindCloseButtons(*this, context);
    if (root.view == nullptr)
        return;
    SetButtons(*root.view, ButtonRole::Recycle, [this, ctx = &context] {
        if (UIModule* module = ctx->Find<UIModule>())
            module->Close(*this, *ctx);
    });
}

void BuildRecycleWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::Transform* inside = DimmedPanel(view, {820.0f, 640.0f});
    Engine::RichText& recycle =
        Caption(view, TextRole::Title, "RecycleTitle", inside, "RECYCLE", 52.0f, Looks::Accent);
    Place(recycle.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 80.0f}, {0.0f, -60.0f});
    Engine::RichText& reset =
        Caption(view, TextRole::Title, "ResetTitle", inside, "RESET", 52.0f, Looks::Accent);
    Place(reset.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 80.0f}, {0.0f, -60.0f});
    // Both titles share one role and one place, and the states let one of them be seen at a time:
    // Active shows RECYCLE, the Recycle state shows RESET. Bind sets one of the two from
    // destroyAfter.
    ShowIn(view, StateRole::Active, StateRole::Recycle, recycle.gameObject());
    ShowIn(view, StateRole::Recycle, StateRole::Active, reset.gameObject());

    // The caption and the resource list are children of this panel, so the Visible and Invisible
    // states switch both through one object.
    Engine::GameObject& refund = view.Panel("Refund", inside);
    Place(refund, {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -300.0f}, {0.0f, 20.0f});
    Engine::RichText& youGet = Caption(view, TextRole::Description, "YouGet", &refund.transform(),
                                       "You get back", 30.0f, Looks::Text);
    Place(youGet.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 40.0f}, {0.0f, -20.0f});
    StatefulUI::ContainerView& resources =
        view.Container(ContainerRole::Resources, "Resources", RecyclePresenter::ItemKey, &refund.transform());
    Place(resources.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -60.0f}, {0.0f, -30.0f});
    auto* row = resources.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(16.0f);
    ShowIn(view, StateRole::Visible, StateRole::Invisible, refund);

    WideButton(view, ButtonRole::Recycle, "Recycle", inside, "CONFIRM", {-170.0f, 70.0f}, Looks::Accent);
    WideButton(view, ButtonRole::Close, "Close", inside, "CANCEL", {170.0f, 70.0f}, Looks::Close);
}

// One entry of the refund list. Icon and amount get no content here; their roles let the filling
// code reach them for each resource.
void BuildRecycleItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {140.0f, 160.0f});
    Engine::Image& background = item.Image(ImageRole::Background, "Background");
    Place(background.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    background.color = Looks::Row;
    Engine::Image& icon = item.Image(ImageRole::Icon, "Icon");
    Place(icon.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {90.0f, 90.0f}, {0.0f, 16.0f});
    Engine::RichText& amount = item.Text(TextRole::Amount, "Amount");
    Place(amount.gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {-12.0f, 40.0f}, {0.0f, 24.0f});
    Style(amount, 28.0f, Looks::Text, true);
    item.State(StateRole::Default);
}

void BuildChancesWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::Transform* inside = DimmedPanel(view, {760.0f, 640.0f});
    Engine::GameObject* header = Engine::GameObject::Create("Header", inside);
    auto* caption = header->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*caption, "CHANCES");
    Place(*header, {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 70.0f}, {0.0f, -45.0f});
    Style(*caption, 52.0f, Looks::Accent, true);
    Engine::RichText& level = Caption(view, TextRole::Level, "Level", inside, "", 32.0f, Looks::Text);
    Place(level.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {200.0f, 50.0f}, {40.0f, -100.0f});
    Engine::RichText& next =
        Caption(view, TextRole::NextLevel, "NextLevel", inside, "", 32.0f, Looks::Accent);
    Place(next.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {200.0f, 50.0f}, {240.0f, -100.0f});

    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", ChancesPresenter::ItemKey, inside);
    Place(items.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -280.0f}, {0.0f, 0.0f});
    auto* column = items.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    // Lets the column set the width of its rows, for which BuildChancesItem gives a height of 56
    // and a width of 0.
    column->SetChildControlWidth(true);

    WideButton(view, ButtonRole::Close, "Close", inside, "OK", {0.0f, 70.0f}, Looks::Accent);
}

void BuildChancesItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder row(root);
    Place(root, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 56.0f});
    Engine::Image& background = row.Image(ImageRole::Background, "Background");
    Place(background.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    background.color = Looks::Row;
    Engine::Image& icon = row.Image(ImageRole::Icon, "Icon");
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {36.0f, 36.0f}, {34.0f, 0.0f});
    icon.color = Looks::Text;
    // x is the middle of a column, and the columns join without gaps: Title at 230 with width 300
    // covers 80 to 380, Value 380 to 500, the arrow 500 to 540 and NextValue 540 to 660. Widening
    // one means moving those after it.
    const struct {
        TextRole role;
        const char* name;
        float x;
        float width;
    } columns[] = {{TextRole::Title, "Title", 230.0f, 300.0f},
                   {TextRole::Value, "Value", 440.0f, 120.0f},
                   {TextRole::UpgradeCost, "Arrow", 520.0f, 40.0f},
                   {TextRole::NextValue, "NextValue", 600.0f, 120.0f}};
    for (const auto& column : columns) {
        Engine::RichText& text = row.Text(column.role, column.name);
        Place(text.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {column.width, 50.0f}, {column.x, 0.0f});
        Style(text, 28.0f, Looks::Text, true);
        // The arrow's text is fixed here, while the other columns get theirs in Bind. Its own role
        // lets Bind hide it on rows without a next level.
        if (column.role == TextRole::UpgradeCost)
            text.SetText(">");
    }
}

Engine::Transform& BuildDeathScreen(StatefulUI::ViewBuilder& view) {
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Engine::Color{0.25f, 0.02f, 0.02f, 0.75f});
    Engine::GameObject* title = Engine::GameObject::Create("Title", &dim.transform());
    auto* caption = title->AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*caption, "WASTED");
    Place(*title, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 200.0f}, {0.0f, 80.0f});
    Style(*caption, 140.0f, Looks::Close, true);
    return dim.transform();
}

void BuildWastedWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::Transform& screen = BuildDeathScreen(view);
    // ItemAction has to match the role that WastedPresenter::Bind listens to; under another role
    // this button would not close the window through that listener.
    WideButton(view, ButtonRole::ItemAction, "Continue", &screen, "CONTINUE", {0.0f, 200.0f}, Looks::Accent);
}

void BuildCloseScreenWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    // This panel holds the window's one button and has no caption; with an alpha of 0.9 it hides
    // almost everything behind it.
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, Engine::Color{0.0f, 0.0f, 0.0f, 0.9f});
    WideButton(view, ButtonRole::Continue, "Continue", &dim.transform(), "CONTINUE", {0.0f, 200.0f},
               Looks::Accent);
}

void BuildReturnResourcesWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::Transform* inside = DimmedPanel(view, {720.0f, 420.0f});
    Engine::RichText& title =
        Caption(view, TextRole::Title, "Title", inside, "RETURN RESOURCES", 44.0f, Looks::Accent);
    Place(title.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 80.0f}, {0.0f, -70.0f});
    // The button keeps the Recycle role although its caption is RETURN, because
    // ReturnResourcesPresenter::Bind looks for that role.
    WideButton(view, ButtonRole::Recycle, "Recycle", inside, "RETURN", {-170.0f, 70.0f}, Looks::Accent);
    WideButton(view, ButtonRole::Close, "Close", inside, "CANCEL", {170.0f, 70.0f}, Looks::Close);
}

}  // namespace Orvane::Features::UI
