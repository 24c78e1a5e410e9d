/*
 * Shows the player's stats as a sorted list and, when a row is tapped, a breakdown of how one stat
 * reaches its value. The list window filters and orders the owned stats, then passes the tapped
 * Stat pointer to the second window. There, the modifiers are sorted into flat, percentage and
 * multiplier groups, and each group is written as a section into two parallel rich-text strings,
 * names on the left and amounts on the right. These strings go to the Exp and Level text roles,
 * which the builder places side by side.
 */
#include "Features/Inventory/Private/StatsPresenters.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/InventoryWindowKit.h"
#include "Game/CheatVariables.h"
#include "Game/UI/Layout.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/StyleConfigs.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Inventory {

using Core::StatType;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::LocalizationUtils;
using StatefulUI::StatefulComponent;
using StatefulUI::TextRole;
namespace Layout = UI::Layout;
namespace Looks = UI::WindowLooks;

namespace {

std::string P(const char* key) {
    return LocalizationUtils::GetPhrase(key, "--");
}

std::string F(double value) {
    return Core::FloatExtension::Format(value);
}

// One line of a breakdown. In the groups, value is the modifier's raw amount, so for percentages
// and multipliers 20 means 20 percent; in the merged rows of a multiplier section it is already a
// factor such as 1.2.
struct Entry {
    std::string source;  // the phrase key of its row
    double value;
};

// Uses the modifier's source key as phrase key, or makes one from its name when that is empty:
// "Iron Ring" becomes "IRON_RING". The unsigned char parameter matters because toupper is
// undefined for negative values.
Entry EntryOf(const Core::StatModifier& modifier) {
    std::string source = modifier.Info.sourceKey;
    if (source.empty()) {
        source = modifier.name;
        std::replace(source.begin(), source.end(), ' ', '_');
        std::transform(source.begin(), source.end(), source.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    return {source, modifier.value};
}

double ProcessList(const std::vector<Entry>& group, const std::string& title, const char* prefix,
                   const char* suffix, std::string& left, std::string& right) {
    left += "<size=140%><color=#FFFFAA>" + title + "</color></size>\n";
    // An empty line at the title's size keeps the amounts level with the names below the title.
    right += "<size=140%>\n</size>";
    const bool multiply = std::string_view(prefix) == "x";
    const auto contribution = [multiply](double value) { return multiply ? 1.0 + value / 100.0 : value; };
    double total = multiply ? 1.0 : 0.0;
    std::vector<Entry> rows;
    // The total takes in every entry, while entries with the same source are merged into one row
    // at the place of the first. Merging follows the section's arithmetic: multipliers of 10 and
    // 20 from one source show as 1.1 * 1.2 = 1.32.
    for (const Entry& entry : group) {
        total = multiply ? total * contribution(entry.value) : total + entry.value;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&entry](const Entry& r) { return r.source == entry.source; });
        if (row == rows.end())
            rows.push_back({entry.source, contribution(entry.value)});
        else
            row->value = multiply ? row->value * contribution(entry.value) : row->value + entry.value;
    }
    // Each row adds exactly one line break to either column; an unequal number would shift the
    // amounts against their names.
    for (const Entry& row : rows) {
        left += LocalizationUtils::GetPhrase(row.source, "---") + ":\n";
        right += prefix + F(row.value) + suffix + "\n";
    }
    left += P("STAT_TOTAL");
    right += std::string("<color=green>") + prefix + F(total) + suffix + "\n\n</color>";
    return total;
}

}  // namespace

// Sort rank for the stats list, lower first. Types not named here share one very large rank and so
// come last.
int32_t StatsPresenter::GetOrder(int32_t statType) {
    switch (static_cast<StatType>(statType)) {
        case StatType::Damage:
            return 0;
        case StatType::Health:
            return 1;
        case StatType::Regen:
            return 2;
        case StatType::Defense:
            return 3;
        case StatType::AttackRange:
            return 4;
        case StatType::AttackRate:
            return 5;
        case StatType::CritChance:
            return 6;
        case StatType::CritMult:
            return 7;
        case StatType::Speed:
            return 8;
        default:
            return 99999999;
    }
}

// The debug cheat overrides everything, even the hide flag and an absent config table. Otherwise a
// stat needs both to be unhidden and to have a config entry, so without a table nothing is listed.
bool StatsPresenter::IsVisible(const Core::Stat& stat, const UI::StatsConfig* configs) {
    if (Game::CheatVariables::Current().showDebugStats)
        return true;
    if (stat.hide)
        return false;
    return configs != nullptr && configs->contains(static_cast<StatType>(stat.type));
}

void StatsPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    auto* players = context.Find<PlayerRepository>();
    if (root.view == nullptr || players == nullptr || players->model == nullptr)
        return;
    UI::UIExtensions::BindCloseButtons(*this, context);
    const auto* configs = context.Find<UI::StatsConfig>();
    std::vector<Core::Stat*> stats;
    for (const auto& owned : players->model->ownedStats)
        if (IsVisible(*owned, configs))
            stats.push_back(owned.get());
    // The sort is stable so that stats sharing the default rank keep the order in which the player
    // owns them.
    std::stable_sort(stats.begin(), stats.end(), [](const Core::Stat* a, const Core::Stat* b) {
        return GetOrder(a->type) < GetOrder(b->type);
    });
    Core::GameContext* ctx = &context;
    if (StatefulUI::ContainerReference* list = root.view->GetContainer(ContainerRole::Stats))
        list->container->SetData(
            context, static_cast<int32_t>(stats.size()),
            [&stats, configs, ctx](StatefulComponent& row, int32_t index) {
                // stats is a local of Bind captured by reference, so this callback may run only
                // while SetData is executing. Storing it for later would leave it dangling.
                Core::Stat* stat = stats[static_cast<size_t>(index)];
                const auto found = configs != nullptr ? configs->find(static_cast<StatType>(stat->type))
                                                      : decltype(configs->end()){};
                // The null test must come first, as found is then just a default-made iterator
                // that may not be compared. A stat without a config entry gets this far only
                // through the debug cheat; it shows its raw name and its icon is not set.
                if (configs != nullptr && found != configs->end()) {
                    row.SetText(TextRole::Description,
                                LocalizationUtils::GetPhrase(found->second.localizationKey, "---"));
                    StatefulUISupport::SetImage(row, ImageRole::Icon, found->second.icon, *ctx);
                } else {
                    row.SetText(TextRole::Description, stat->name);
                }
                row.SetText(TextRole::Value, stat->ToString());
                // The click comes after Bind has returned, so the handler copies the Stat pointer
                // instead of using the list. The stat belongs to the player model and must outlive
                // the row.
                WindowKit::OnClick(row, ButtonRole::ItemAction, [stat, ctx] {
                    WindowKit::PlayClick(*ctx);
                    UI::Open<StatInfoPresenter>(*ctx, stat);
                });
            },
            true);
}

// Builds both columns from the stat's modifiers, replacing whatever the strings held. Take a base
// of 100 with flat 20, percentages 10 and 15 of the same order, and a multiplier of 50: the
// sections total 120, 125% and x1.5, and the last line reads 120 * 125% * x1.5, with the stat's
// value beside it.
void StatInfoPresenter::Calculate(Core::Stat& stat, std::string& left, std::string& right) {
    // The flat group starts with the stat's base value, so the section is written even when there
    // are no flat modifiers.
    std::vector<Entry> flat{{"START_VALUE", stat.baseValue}};
    // A percentage of 0 turns into the factor 1, so this first row leaves the product unchanged.
    // Since it is always there, only a size of two or more means that real multipliers exist.
    std::vector<Entry> multipliers{{"BASE_VALUE", 0.0}};
    std::vector<std::pair<int32_t, std::vector<Entry>>> percents;
    for (int32_t i = 0; i < stat.statModifiers.length; ++i) {
        const Core::StatModifier& modifier = *stat.statModifiers.data[i];
        // Modifiers that are disabled or zero change nothing and would only add empty rows.
        if (modifier.value == 0.0 || !modifier.IsEnabled())
            continue;
        switch (modifier.type) {
            case Core::StatModType::Flat:
                flat.push_back(EntryOf(modifier));
                break;
            case Core::StatModType::PercentAdd: {
                // Percentages are added together only within the same order value; each different
                // order becomes a section of its own. Sections appear in the order in which their
                // first modifier is met.
                auto group = std::find_if(percents.begin(), percents.end(),
                                          [&modifier](const auto& g) { return g.first == modifier.order; });
                if (group == percents.end()) {
                    // Starts the group at 100 percent, so that bonuses of 10 and 15 total 125% of
                    // the value before them.
                    percents.push_back({modifier.order, {{"BASE_VALUE", 100.0}}});
                    // push_back may move the vector's storage, which invalidates the old iterator,
                    // so it is set again to the new last element.
                    group = percents.end() - 1;
                }
                group->second.push_back(EntryOf(modifier));
                break;
            }
            case Core::StatModType::PercentMult:
                multipliers.push_back(EntryOf(modifier));
                break;
            default:
                break;
        }
    }
    left.clear();
    right.clear();
    const double flatTotal = ProcessList(flat, P("BASE_VALUE"), "", "", left, right);
    std::vector<double> percentTotals;
    for (const auto& [order, group] : percents)
        if (group.size() >= 2)
            percentTotals.push_back(ProcessList(group, P("ADDITIONAL_PERCENTS"), "", "%", left, right));
    // The 0.0 is never shown: the formula below reads multTotal only when there is more than the
    // starting row.
    const double multTotal =
        multipliers.size() >= 2 ? ProcessList(multipliers, P("MULTIPLICATORS"), "x", "", left, right) : 0.0;
    // The overall formula is written only when there are at least two percentage groups or at
    // least one multiplier. With less than that, the sections stand alone.
    if (percents.size() <= 1 && multipliers.size() < 2)
        return;
    left += P("TOTAL_OVERALL");
    right += "<size=140%>\n</size>";
    left += "<color=green>" + F(flatTotal);
    for (double total : percentTotals)
        left += " * " + F(total) + "%";
    if (multipliers.size() > 1)
        left += " * x" + F(multTotal);
    // The result comes from the stat itself, not from multiplying the totals printed above, so it
    // agrees with the value at the top of the window.
    right += "<color=green>" + F(stat.Value());
}

// Needs stat to be set before binding and stops after the base bind when it is null. A stat
// without a config entry still gets its value and breakdown, but the title and icon stay as built.
void StatInfoPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr || stat == nullptr)
        return;
    StatefulComponent& window = *root.view;
    UI::UIExtensions::BindCloseButtons(*this, context);
    if (const auto* configs = context.Find<UI::StatsConfig>())
        if (auto found = configs->find(static_cast<StatType>(stat->type)); found != configs->end()) {
            window.SetText(TextRole::Title,
                           LocalizationUtils::GetPhrase(found->second.localizationKey, "---"));
            StatefulUISupport::SetImage(window, ImageRole::Icon, found->second.icon, context);
        }
    window.SetText(TextRole::Value, P("STAT_VALUE") + "<color=green>" + F(stat->Value()) + "</color>");
    std::string left;
    std::string right;
    Calculate(*stat, left, right);
    // Exp holds the names column and Level the amounts, matching the two text areas that
    // BuildStatInfoWindow places next to each other.
    window.SetText(TextRole::Exp, left);
    window.SetText(TextRole::Level, right);
}

void BuildStatsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {760.0f, 700.0f});
    Engine::GameObject* header = Engine::GameObject::Create("Header", panel);
    Layout::TopBar(*header, 60.0f, 10.0f, 90.0f);
    UI::Label(header->transform(), "STATS", 44.0f, Looks::Accent);
    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});
    close.targetGraphic = &UI::Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "", 36.0f, Looks::Text).SetText("X");
    StatefulUI::ContainerView& rows =
        view.Container(ContainerRole::Stats, "Stats", StatsPresenter::RowKey, panel);
    Layout::Stretch(rows.gameObject(), {.left = 30.0f, .top = 90.0f, .right = 30.0f, .bottom = 20.0f});
    // Two columns fill the width exactly: the 760 panel less 30 on either side leaves 700, which
    // is 345 + 10 + 345. The cell size must match the one in BuildStatRow.
    Layout::Grid(rows.gameObject(), {345.0f, 52.0f}, {10.0f, 6.0f});
}

void BuildStatRow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder row(root);
    Layout::Pin(root, Layout::TopLeft, {345.0f, 52.0f});
    UI::Fill(root, Looks::Row);
    Engine::Image& icon = row.Image(ImageRole::Icon, "Icon");
    Layout::Pin(icon.gameObject(), Layout::Left, {36.0f, 36.0f}, {26.0f, 0.0f});
    // In a row 345 wide, the name ends at 345 - 110 = 235 and the value starts at 240, so the two
    // texts do not overlap.
    Engine::RichText& name = row.Text(TextRole::Description, "Description");
    Layout::Stretch(name.gameObject(), {.left = 52.0f, .right = 110.0f});
    UI::Style(name, 20.0f, Looks::Text, false);
    Engine::RichText& value = row.Text(TextRole::Value, "Value");
    Layout::Stretch(value.gameObject(), {.left = 240.0f, .right = 8.0f});
    UI::Style(value, 20.0f, Looks::Accent, false);
    Engine::Button& tap = row.Button(ButtonRole::ItemAction, "ItemAction");
    // Stretched over the whole row, so that a tap anywhere on it opens the breakdown.
    Layout::Stretch(tap.gameObject());
}

void BuildStatInfoWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {700.0f, 680.0f});
    Engine::Image& icon = view.Image(ImageRole::Icon, "Icon", {}, panel);
    Layout::Pin(icon.gameObject(), Layout::TopLeft, {60.0f, 60.0f}, {60.0f, -50.0f});
    Engine::RichText& title = view.Text(TextRole::Title, "Title", {}, panel);
    Layout::TopBar(title.gameObject(), 60.0f, 20.0f, 110.0f);
    UI::Style(title, 36.0f, Looks::Accent, true);
    Engine::RichText& value = view.Text(TextRole::Value, "Value", {}, panel);
    Layout::TopBar(value.gameObject(), 40.0f, 85.0f, 110.0f);
    UI::Style(value, 26.0f, Looks::Text, true);
    // In the 700 wide panel the names run from 40 to 400 and the amounts from 420 to 660. Both
    // areas need the same top, bottom and font size, because only equal line heights keep an
    // amount beside its name.
    Engine::RichText& names = view.Text(TextRole::Exp, "Exp", {}, panel);
    Layout::Stretch(names.gameObject(), {.left = 40.0f, .top = 140.0f, .right = 300.0f, .bottom = 30.0f});
    UI::Style(names, 20.0f, Looks::Text, false);
    Engine::RichText& amounts = view.Text(TextRole::Level, "Level", {}, panel);
    Layout::Stretch(amounts.gameObject(), {.left = 420.0f, .top = 140.0f, .right = 40.0f, .bottom = 30.0f});
    UI::Style(amounts, 20.0f, Looks::Text, false);
    Engine::Button& close = view.Button(ButtonRole::Close, "Close", panel);
    Layout::Pin(close.gameObject(), Layout::TopRight, {60.0f, 60.0f}, {-40.0f, -40.0f});
    close.targetGraphic = &UI::Fill(close.gameObject(), Looks::Close);
    UI::Label(close.transform(), "", 36.0f, Looks::Text).SetText("X");
}

}  // namespace Orvane::Features::Inventory
