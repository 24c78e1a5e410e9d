#include "Features/Gym/Private/GymWindows.h"

#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gym/GymBarView.h"
#include "Features/Gym/GymModel.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/GymPerks.h"
#include "Features/Gym/GymRepository.h"
#include "Features/Gym/GymUpgrades.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Gym {

using Core::StatType;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ObjectRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;
namespace Looks = UI::WindowLooks;
namespace X = GymModelExtensions;

namespace {

std::string F(double value) {
    return Core::FloatExtension::Format(value);
}

// Each button of the role does exactly one thing: whatever an earlier binding added goes first.
void OnClick(StatefulComponent& view, ButtonRole role, std::function<void()> handler,
             bool interactable = true) {
    StatefulUI::ButtonReference* reference = view.GetButton(role);
    if (reference == nullptr || reference->Button.Get() == nullptr)
        return;
    reference->Button->onClick.RemoveAllListeners();
    reference->Button->onClick.AddListener(std::move(handler));
    reference->Button->interactable = interactable;
}

// The gym windows close without a sound.
void CloseButtons(UI::BasePresenter& presenter, StatefulComponent& view, Core::GameContext& ctx) {
    OnClick(view, ButtonRole::Close, [&presenter, context = &ctx] {
        if (auto* module = context->Find<UI::UIModule>())
            module->Close(presenter, *context);
    });
}

GymRepository* Gym(Core::GameContext& ctx) {
    auto* repository = ctx.Find<GymRepository>();
    return repository != nullptr && repository->model != nullptr ? repository : nullptr;
}

StatefulUI::ContainerView& List(StatefulUI::ViewBuilder& view, const char* itemKey,
                                Engine::Transform& panel) {
    StatefulUI::ContainerView& list = view.Container(ContainerRole::Upgrades, "Upgrades", itemKey, &panel);
    UI::Place(list.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-40.0f, -180.0f}, {0.0f, 10.0f});
    auto* rows = list.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    rows->SetSpacing(8.0f);
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandHeight(false);
    return list;
}

Engine::RichText& Text(StatefulUI::ViewBuilder& view, TextRole role, const char* name,
                       Engine::Transform& parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                       Engine::Vector2 size, Engine::Vector2 position, float fontSize) {
    Engine::RichText& text = view.Text(role, name, {}, &parent);
    UI::Place(text.gameObject(), anchorMin, anchorMax, size, position);
    UI::Style(text, fontSize, Looks::Text, true);
    return text;
}

// Active shows the row's colour, Inactive a dimmed one.
void ActiveColours(StatefulUI::ViewBuilder& view, Engine::Image& background) {
    for (const auto& [role, color] :
         {std::pair{StateRole::Active, Looks::Row}, std::pair{StateRole::Inactive, Looks::RowInactive}}) {
        StatefulUI::StateDescription& fill =
            view.State(role).Add(StatefulUI::StateDescriptionTargetType::Image);
        fill.Image = &background;
        fill.ImageImpact = StatefulUI::ImageImpactType::SetColor;
        fill.ImageSetColor = color;
    }
}

}  // namespace

std::string SetRewardText(const GymSetReward& reward, GymModel& model) {
    std::string text = "Base points: " + F(reward.tempPoints) + "x" + F(reward.coef) + " ";
    if (model.Value(StatType::DoYpady) > 0.0)
        text += "+" + F(reward.doYpadyPoints);
    text += " = " + F(reward.val) + "\nExperience: " + F(reward.val) + "\n";
    if (const double multiplier = model.Value(StatType::PointsMultiplier); multiplier > 1.0)
        text += "Point mult: x" + F(multiplier) + "\n";
    if (const double pump = model.Value(StatType::PumpRage); pump > 0.0)
        text += "Pump rage: " + F(reward.pumpRage) + " * " + F(pump) + "% = x" +
                F(pump * reward.pumpRage * 0.01 + 1.0) + "\n";
    if (reward.adrenalineBoost > 0.0f)
        text += "Adrenaline: " + F(reward.adrenalineBoost * 0.01 + 1.0) + "\n";
    if (reward.proteinShock)
        text += "ProteinShock: x" + F(model.Value(StatType::CritValueExercise)) + "\n";
    return text + fmt::format("\n\n<size=120%>Total: {:.0f}", reward.total);
}

std::string WeightText(double weight) {
    return "WEIGHT: " + F(weight) + "KG (x" +
           fmt::format("{:.1f}", X::GetCoefMoneyFromWeight(static_cast<float>(weight))) + ")";
}

void GymPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    GymRepository* gym = Gym(context);
    if (root.view == nullptr || gym == nullptr)
        return;
    StatefulComponent& hud = *root.view;
    GymModel& model = *gym->model;
    Core::GameContext* ctx = &context;
    const auto open = [ctx](const char* key) {
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Open(key, *ctx);
    };

    if (StatefulUI::ObjectReference* bar = hud.GetObject(ObjectRole::Bar))
        if (auto* view = bar->Object.Get() != nullptr ? bar->Object->GetComponent<GymBarView>() : nullptr) {
            Core::Bin<GymBarView*>& bars = context.GetBin<GymBarView*>();
            Core::Add(bars, view);
            subscriptions.emplace_back([&bars, view] { Core::Remove(bars, view); });
        }
    if (StatefulUI::ObjectReference* area = hud.GetObject(ObjectRole::ClickArea))
        if (auto* click =
                area->Object.Get() != nullptr ? area->Object->GetComponent<GymClickArea>() : nullptr) {
            click->onClick.Clear();
            click->onClick.Add([&model] {
                if (X::CanExercise(model))
                    X::StartExercise(model);
                else if (X::CanRepeat(model))
                    X::StartRepeat(model);
            });
            subscriptions.emplace_back([click] { click->onClick.Clear(); });
        }
    const auto bar = [&hud, &model](TextRole text, StatType stat, Core::DataVar<double>& held) {
        return [&hud, &model, text, stat, &held](const double&, const double&) {
            hud.SetText(text, F(held.Value()) + "/" + F(model.Value(stat)));
        };
    };
    Subscribe<double>(*model.data->energy, bar(TextRole::Energy, StatType::Energy, *model.data->energy));
    Subscribe<double>(*model.data->stamina, bar(TextRole::Stamina, StatType::Stamina, *model.data->stamina));
    Subscribe<double>(*model.data->weight, [&hud](const double&, const double& weight) {
        hud.SetText(TextRole::Weight, WeightText(weight));
    });
    Subscribe<double>(model.StatOf(StatType::Strength), [&hud](const double&, const double& value) {
        hud.SetText(TextRole::Power, "STRENGTH: " + F(value));
    });
    Subscribe<double>(*model.data->maxWeight, [&hud](const double&, const double& value) {
        hud.SetText(TextRole::MaxWeight, "Max weight: " + F(value) + "KG");
    });
    Subscribe<bool>(model.isExercise, [&hud, open](const bool& was, const bool& now) {
        hud.SetState(now ? StateRole::Exercise : StateRole::Default);
        if (was && !now)
            open(GymExerciseRewardPresenter::WindowKey);
    });
    Subscribe<int32_t>(*model.data->levelPoints, [open](const int32_t&, const int32_t& points) {
        if (points > 0)
            open(LevelUpPerkPresenter::WindowKey);
    });
    hud_ = &hud;
    // Potions: what one gives and how many are held; the button drinks one.
    const auto potion = [this, &model](StatefulUI::InnerComponentRole role, Core::DataVar<int32_t>& count,
                                       StatType gives, void (*drink)(GymModel&)) {
        StatefulComponent* widget = hud_->GetInnerComponent(role);
        if (widget == nullptr)
            return;
        const auto update = [widget, &model, &count, gives, drink] {
            widget->SetText(TextRole::Title, fmt::format("+{}", F(model.Value(gives))));
            widget->SetText(TextRole::Value, fmt::format("x{}", count.Value()));
            OnClick(*widget, ButtonRole::ItemAction, [&model, drink] { drink(model); });
        };
        Subscribe<int32_t>(count, [update](const int32_t&, const int32_t&) { update(); });
        Subscribe<double>(model.StatOf(gives), [update](const double&, const double&) { update(); });
    };
    potion(StatefulUI::InnerComponentRole::EnergyPotion, *model.data->energyPotion, StatType::Energy,
           &X::DrinkEnergyPotion);
    potion(StatefulUI::InnerComponentRole::StaminaPotion, *model.data->staminaPotion,
           StatType::StaminaPotionCapacity, &X::DrinkStaminaPotion);
    if (StatefulComponent* level = hud.GetInnerComponent(StatefulUI::InnerComponentRole::LevelWidget))
        Subscribe<double>(*model.data->exp, [level, &model](const double&, const double& exp) {
            const double required = X::GetRequiredExp(model);
            level->SetText(TextRole::Level, "LEVEL " + std::to_string(model.data->level->Value()) + " (" +
                                                F(exp) + "/" + F(required) + ")");
            level->SetText(TextRole::Value, F(exp / required * 100.0) + "%");
        });
    // The adrenaline and pump widgets show only once their perk has a level.
    const auto perkGated = [this, gym](StatefulUI::InnerComponentRole role, const char* key) {
        StatefulComponent* widget = hud_->GetInnerComponent(role);
        Perks::GymPerkModel* perk = gym->Perk(key);
        if (widget == nullptr || perk == nullptr)
            return;
        Subscribe<int32_t>(*perk->data->level, [widget](const int32_t&, const int32_t& level) {
            widget->SetState(level > 0 ? StateRole::Active : StateRole::Inactive);
        });
    };
    perkGated(StatefulUI::InnerComponentRole::AdrenalineRush, "adrenaline_rush_capacity");
    perkGated(StatefulUI::InnerComponentRole::PumpRage, "pump");
    if (StatefulComponent* stamina = hud.GetInnerComponent(StatefulUI::InnerComponentRole::StaminaBar))
        Subscribe<bool>(*model.data->showStamina, [stamina](const bool&, const bool& shown) {
            stamina->SetState(shown ? StateRole::Active : StateRole::Inactive);
        });
    OnClick(hud, ButtonRole::Stop,
            [&model] { X::EndExercise(model, Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow())); });
    CloseButtons(*this, hud, context);
}

namespace {

// A price as "9.9B Hard"; a price without a resource is free.
std::string CostText(const GameResources::CostList& cost) {
    std::string text;
    for (const GameResources::ResourceData& entry : cost)
        if (!entry.key.empty())
            text += fmt::format("{}{} {}", text.empty() ? "" : " ", F(entry.value), entry.key);
    return text.empty() ? std::string("FREE") : text;
}

void Row(StatefulComponent& row, Core::GameContext& ctx, const std::string& icon, int32_t level,
         std::string value, const GameResources::CostList& cost) {
    StatefulUISupport::SetImage(row, StatefulUI::ImageRole::Icon, icon, ctx);
    row.SetText(TextRole::Level, fmt::format("Level {}", level));
    row.SetText(TextRole::Value, std::move(value));
    row.SetText(TextRole::UpgradeCost, CostText(cost));
}

}  // namespace

void GymUpgradesPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulComponent& window = *root.view;
    CloseButtons(*this, window, context);
    OnClick(window, ButtonRole::Perks, [&window] { window.SetState(StateRole::Inactive); });
    OnClick(window, ButtonRole::Upgrades, [&window] { window.SetState(StateRole::Active); });
    window.SetState(StateRole::Active);
    if (auto* resources = context.Find<GameResources::ResourcesRepository>())
        Subscribe<void>(*resources, [this] { Refresh(); });
    Refresh();
}

void GymUpgradesPresenter::Refresh() {
    if (view == nullptr || view->view == nullptr)
        return;
    StatefulComponent& window = *view->view;
    Core::GameContext* context = ctx;
    if (auto* upgrades = context->Find<GymUpgradeRepository>())
        if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Upgrades))
            list->container->SetData(
                *context, static_cast<int32_t>(upgrades->models.size()),
                [upgrades, context, this](StatefulComponent& row, int32_t index) {
                    GymUpgradeModel& upgrade = *upgrades->models[static_cast<size_t>(index)];
                    const Core::StatModifier& modifier = *upgrade.modifier;
                    auto cost = upgrade.GetCost();
                    Row(row, *context, upgrade.staticData->icon, upgrade.Level(),
                        fmt::format("{}  {} > <color=green>{}", upgrade.staticData->label,
                                    modifier.ToString(), modifier.NextLevelValue(upgrade.Level() + 1)),
                        *cost);
                    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
                    OnClick(
                        row, ButtonRole::Upgrade,
                        [&upgrade, context, this] {
                            upgrade.Upgrade(*context);
                            Refresh();
                        },
                        upgrade.CanUpgrade(*context));
                },
                true);
    GymRepository* gym = Gym(*context);
    if (gym == nullptr)
        return;
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Perks))
        list->container->SetData(
            *context, static_cast<int32_t>(gym->perks.size()),
            [gym, context, this](StatefulComponent& row, int32_t index) {
                Perks::GymPerkModel& perk = *gym->perks[static_cast<size_t>(index)];
                const Core::StatModifier& modifier = *perk.statModifier;
                auto cost = Perks::GymPerksBalance::GetCost(perk.Level());
                Row(row, *context, perk.staticData->icon, perk.Level(),
                    fmt::format("{} {} > {}", perk.staticData->label, modifier.ToString(),
                                modifier.NextLevelValue(perk.Level() + 1)),
                    *cost);
                Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
                OnClick(row, ButtonRole::Upgrade, [&perk, this] {
                    perk.Upgrade();
                    Refresh();
                });
                OnClick(row, ButtonRole::Info, [&perk, context] {
                    if (auto* module = context->Find<UI::UIModule>())
                        if (auto* description = dynamic_cast<GymPerkDescriptionPresenter*>(
                                module->Get(GymPerkDescriptionPresenter::WindowKey))) {
                            description->model = &perk;
                            module->Open(GymPerkDescriptionPresenter::WindowKey, *context);
                        }
                });
            },
            true);
}

void GymExerciseRewardPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    GymRepository* gym = Gym(context);
    if (root.view == nullptr || gym == nullptr)
        return;
    CloseButtons(*this, *root.view, context);
    root.view->SetText(TextRole::Value, SetRewardText(gym->model->lastSetReward, *gym->model));
}

void LevelUpPerkPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    GymRepository* gym = Gym(context);
    if (root.view == nullptr || gym == nullptr)
        return;
    StatefulUI::ContainerReference* list = root.view->GetContainer(ContainerRole::Upgrades);
    if (list == nullptr)
        return;
    Core::GameContext* ctx = &context;
    list->container->SetData(
        context, static_cast<int32_t>(gym->levelUpPerks.size()),
        [this, gym, ctx](StatefulComponent& row, int32_t index) {
            LevelUpPerks::GymLevelUpPerkModel* perk = gym->levelUpPerks[static_cast<size_t>(index)].get();
            row.SetText(TextRole::Title, perk->staticData->Text());
            OnClick(row, ButtonRole::Upgrade, [this, gym, ctx, perk] {
                if (auto* module = ctx->Find<UI::UIModule>())
                    module->Close(*this, *ctx);
                Core::DataVar<int32_t>& points = *gym->model->data->levelPoints;
                points.Value(points.Value() - 1);
                perk->LevelUp();
            });
        },
        true);
}

void GymPerkDescriptionPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr || model == nullptr)
        return;
    CloseButtons(*this, *root.view, context);
    root.view->SetText(TextRole::Title, model->staticData->label);
    root.view->SetText(TextRole::Value, model->GetDescription(model->Level() + 1));
}

void GymAchievementsPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    CloseButtons(*this, *root.view, context);
    // The designers' achievement table is empty: the list shows no row.
    if (StatefulUI::ContainerReference* list = root.view->GetContainer(ContainerRole::Upgrades))
        list->container->SetData(
            context, 0, [](StatefulComponent&, int32_t) {}, true);
}

void BuildGymHudWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& screen = root.transform();
    Engine::GameObject& area = view.Object(ObjectRole::ClickArea, "ClickArea", &screen);
    UI::Place(area, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    area.AddComponent<GymClickArea>();
    Engine::GameObject& barObject = view.Object(ObjectRole::Bar, "Bar", &screen);
    UI::Place(barObject, {0.5f, 0.0f}, {0.5f, 0.0f}, {900.0f, 48.0f}, {0.0f, 220.0f});
    UI::Fill(barObject, Looks::Row);
    auto& bar = *barObject.AddComponent<GymBarView>();
    bar.root = barObject.GetComponent<Engine::RectTransform>();
    Engine::GameObject* pointer = Engine::GameObject::Create("Pointer", &barObject.transform());
    UI::Place(*pointer, {0.0f, 0.0f}, {0.0f, 1.0f}, {12.0f, 20.0f});
    UI::Fill(*pointer, Looks::Accent);
    bar.pointer = pointer->GetComponent<Engine::RectTransform>();
    struct Line {
        TextRole role;
        const char* name;
        Engine::Vector2 position;
    };
    for (const Line& line :
         {Line{TextRole::Weight, "Weight", {0.0f, -60.0f}}, Line{TextRole::Power, "Power", {0.0f, -110.0f}},
          Line{TextRole::MaxWeight, "MaxWeight", {0.0f, -160.0f}},
          Line{TextRole::Energy, "Energy", {-300.0f, -60.0f}},
          Line{TextRole::Stamina, "Stamina", {300.0f, -60.0f}}})
        Text(view, line.role, line.name, screen, {0.5f, 1.0f}, {0.5f, 1.0f}, {420.0f, 44.0f}, line.position,
             28.0f);
    struct Widget {
        StatefulUI::InnerComponentRole role;
        const char* name;
        Engine::Vector2 position;
    };
    for (const Widget& widget :
         {Widget{StatefulUI::InnerComponentRole::EnergyPotion, "EnergyPotion", {-700.0f, -300.0f}},
          Widget{StatefulUI::InnerComponentRole::StaminaPotion, "StaminaPotion", {-700.0f, -400.0f}},
          Widget{StatefulUI::InnerComponentRole::LevelWidget, "LevelWidget", {700.0f, -60.0f}},
          Widget{StatefulUI::InnerComponentRole::AdrenalineRush, "AdrenalineRush", {700.0f, -300.0f}},
          Widget{StatefulUI::InnerComponentRole::PumpRage, "PumpRage", {700.0f, -400.0f}},
          Widget{StatefulUI::InnerComponentRole::StaminaBar, "StaminaBar", {300.0f, -110.0f}}}) {
        StatefulComponent& inner = view.Inner(widget.role, widget.name, &screen);
        UI::Place(inner.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {320.0f, 80.0f}, widget.position);
        StatefulUI::ViewBuilder part(inner);
        Engine::Image& background = UI::Fill(inner.gameObject(), Looks::Row);
        for (const auto& [role, name, low] :
             {std::tuple{TextRole::Title, "Title", 0.5f}, std::tuple{TextRole::Value, "Value", 0.0f},
              std::tuple{TextRole::Level, "Level", 0.5f}})
            Text(part, role, name, inner.transform(), {0.0f, low}, {1.0f, low + 0.5f}, {0.0f, 0.0f},
                 {0.0f, 0.0f}, 20.0f);
        Engine::Button& action = part.Button(ButtonRole::ItemAction, "ItemAction", &inner.transform());
        UI::Place(action.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        action.targetGraphic = &background;
        ActiveColours(part, background);
    }
    Engine::Button& stop =
        UI::WideButton(view, ButtonRole::Stop, "Stop", &screen, "STOP", {0.0f, 120.0f}, Looks::Close);
    UI::ShowIn(view, StateRole::Exercise, StateRole::Default, stop.gameObject());
    UI::CloseButton(view, &screen, "CLOSE", 40.0f);
}

void BuildGymUpgradesWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1000.0f, 700.0f});
    UI::WideButton(view, ButtonRole::Upgrades, "UpgradesTab", panel, "UPGRADES", {-220.0f, 620.0f},
                   Looks::Accent);
    UI::WideButton(view, ButtonRole::Perks, "PerksTab", panel, "PERKS", {220.0f, 620.0f}, Looks::Accent);
    for (const auto& [role, name, shown] :
         {std::tuple{ContainerRole::Upgrades, "Upgrades", StateRole::Active},
          std::tuple{ContainerRole::Perks, "Perks", StateRole::Inactive}}) {
        StatefulUI::ContainerView& list = view.Container(role, name, GymUpgradesPresenter::ItemKey, panel);
        UI::Place(list.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-40.0f, -240.0f}, {0.0f, 20.0f});
        auto* rows = list.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
        rows->SetSpacing(6.0f);
        rows->SetChildControlHeight(false);
        rows->SetChildForceExpandHeight(false);
        UI::ShowIn(view, shown, shown == StateRole::Active ? StateRole::Inactive : StateRole::Active,
                   list.gameObject());
    }
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

void BuildGymUpgrade(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    UI::Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {920.0f, 60.0f});
    UI::Fill(root, Looks::Row);
    Engine::Image& icon = item.Image(StatefulUI::ImageRole::Icon, "Icon");
    UI::Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {48.0f, 48.0f}, {32.0f, 0.0f});
    Text(item, TextRole::Level, "Level", root.transform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {120.0f, 0.0f},
         {130.0f, 0.0f}, 20.0f);
    Text(item, TextRole::Value, "Value", root.transform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {420.0f, 0.0f},
         {410.0f, 0.0f}, 20.0f);
    Engine::Button& upgrade = item.Button(ButtonRole::Upgrade, "Upgrade");
    UI::Place(upgrade.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {200.0f, 50.0f}, {-180.0f, 0.0f});
    upgrade.targetGraphic = &UI::Fill(upgrade.gameObject(), Looks::Accent);
    Text(item, TextRole::UpgradeCost, "UpgradeCost", upgrade.transform(), {0.0f, 0.0f}, {1.0f, 1.0f},
         {0.0f, 0.0f}, {0.0f, 0.0f}, 18.0f);
    Engine::Button& info = item.Button(ButtonRole::Info, "Info");
    UI::Place(info.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {50.0f, 50.0f}, {-40.0f, 0.0f});
    info.targetGraphic = &UI::Fill(info.gameObject(), Looks::Accent);
    UI::Label(info.transform(), "?", 24.0f, Looks::TextDark);
}

void BuildGymExerciseRewardWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {760.0f, 560.0f});
    Engine::TextLabel& header = UI::Label(*panel, "GYM_SET_DONE", 40.0f, Looks::Accent);
    UI::Place(header.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 70.0f}, {0.0f, -60.0f});
    Text(view, TextRole::Value, "Value", *panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, -220.0f}, {0.0f, 20.0f},
         26.0f);
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

void BuildLevelUpWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {700.0f, 620.0f});
    List(view, LevelUpPerkPresenter::ItemKey, *panel);
}

void BuildLevelUpPerk(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    UI::Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {600.0f, 80.0f});
    UI::Fill(root, Looks::Row);
    Text(item, TextRole::Title, "Title", root.transform(), {0.0f, 0.0f}, {0.65f, 1.0f}, {0.0f, 0.0f},
         {0.0f, 0.0f}, 26.0f);
    Engine::Button& choose = item.Button(ButtonRole::Upgrade, "Upgrade");
    UI::Place(choose.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {180.0f, 60.0f}, {-100.0f, 0.0f});
    choose.targetGraphic = &UI::Fill(choose.gameObject(), Looks::Accent);
    UI::Label(choose.transform(), "CHOOSE", 24.0f, Looks::TextDark);
}

void BuildPerkDescriptionWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {760.0f, 480.0f});
    Text(view, TextRole::Title, "Title", *panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 70.0f}, {0.0f, -60.0f},
         36.0f);
    Text(view, TextRole::Value, "Value", *panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, -240.0f}, {0.0f, 10.0f},
         24.0f);
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

void BuildGymAchievementsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {760.0f, 640.0f});
    List(view, GymAchievementsPresenter::ItemKey, *panel);
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

void BuildGymAchievement(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    UI::Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {660.0f, 80.0f});
    Engine::Image& background = UI::Fill(root, Looks::Row);
    Text(item, TextRole::Title, "Title", root.transform(), {0.0f, 0.0f}, {0.25f, 1.0f}, {0.0f, 0.0f},
         {0.0f, 0.0f}, 24.0f);
    Text(item, TextRole::Value, "Value", root.transform(), {0.25f, 0.0f}, {0.7f, 1.0f}, {0.0f, 0.0f},
         {0.0f, 0.0f}, 22.0f);
    Engine::Button& collect = item.Button(ButtonRole::Upgrade, "Upgrade");
    UI::Place(collect.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {170.0f, 56.0f}, {-95.0f, 0.0f});
    collect.targetGraphic = &UI::Fill(collect.gameObject(), Looks::Accent);
    UI::Label(collect.transform(), "CLAIM", 22.0f, Looks::TextDark);
    ActiveColours(item, background);
}

}  // namespace Orvane::Features::Gym
