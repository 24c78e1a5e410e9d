/*
 * Builds the gym's HUD and windows in code and ties them to the gym model. The Build functions
 * register widgets under roles, and the presenters' Bind methods look them up by the same roles,
 * so both sides have to change together. Model changes reach the screen through subscriptions,
 * while taps and the weight slider call into the model, the perks or the upgrades. The HUD opens
 * the reward window when an exercise ends and the level-up window while level points are left. The
 * upgrades window instead repaints itself as a whole after a purchase or a change of resources.
 */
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
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gym/GymBarView.h"
#include "Features/Gym/GymCommands.h"
#include "Features/Gym/GymModel.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/GymPerks.h"
#include "Features/Gym/GymRepository.h"
#include "Features/Gym/GymUpgrades.h"
#include "Features/Gym/Private/GymHudViews.h"
#include "Features/Training/TrainingView.h"
#include "Game/UI/Layout.h"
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
namespace Layout = UI::Layout;

namespace {

// The weight's reward coefficient with one decimal.
std::string Coef(double weight) {
    return fmt::format("{:.1f}", X::GetCoefMoneyFromWeight(static_cast<float>(weight)));
}

// Each button of the role does exactly one thing: whatever an earlier binding added goes first.
void OnClick(StatefulComponent& view, ButtonRole role, std::function<void()> handler,
             bool interactable = true) {
    StatefulUI::ButtonReference* reference = view.GetButton(role);
    // A view without this role, or whose button is gone, is skipped, so callers need no check of
    // their own.
    if (reference == nullptr || reference->Button.Get() == nullptr)
        return;
    // The potion and adrenaline widgets bind again at value changes and the upgrade rows at each
    // refresh. Without the clearing, one tap would run the action once for every earlier binding.
    reference->Button->onClick.RemoveAllListeners();
    reference->Button->onClick.AddListener(std::move(handler));
    reference->Button->interactable = interactable;
}

// The gym windows close without a sound.
void CloseButtons(UI::BasePresenter& presenter, StatefulComponent& view, Core::GameContext& ctx) {
    // The handler keeps the presenter by reference and the context by pointer, so both have to
    // outlive the button's listener. The UI module is looked up at the tap, and without one the
    // tap does nothing.
    OnClick(view, ButtonRole::Close, [&presenter, context = &ctx] {
        if (auto* module = context->Find<UI::UIModule>())
            module->Close(presenter, *context);
    });
}

// Treats a repository without a model like a missing one, so a single null test lets callers use
// `gym->model` freely.
GymRepository* Gym(Core::GameContext& ctx) {
    auto* repository = ctx.Find<GymRepository>();
    return repository != nullptr && repository->model != nullptr ? repository : nullptr;
}

StatefulUI::ContainerView& List(StatefulUI::ViewBuilder& view, const char* itemKey,
                                Engine::Transform& panel) {
    StatefulUI::ContainerView& list = view.Container(ContainerRole::Upgrades, "Upgrades", itemKey, &panel);
    // Anchored to the whole panel, so the size is a difference from it: 40 narrower and 180
    // shorter, which leaves room for a heading and a button. In the 700 by 620 level-up panel the
    // list gets 660 by 440.
    UI::Place(list.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-40.0f, -180.0f}, {0.0f, 10.0f});
    auto* rows = list.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    rows->SetSpacing(8.0f);
    // The layout only stacks the rows; their heights stay those set by the row builders, such as
    // 80 for a level-up perk.
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandHeight(false);
    return list;
}

// Makes a styled text under `role` and leaves it empty: the presenter finds it by that role and
// fills it. The role belongs to the component behind `view`, so a text inside an inner widget has
// to be made with that widget's own builder.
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
    // Both states name their colour explicitly. With a colour for Inactive alone, a row going back
    // to Active would stay dimmed.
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

// Writes out how a set's reward came about, one factor a line, leaving out the factors that had no
// effect. The points, rage and boost come from the finished reward, while the multiplier, pump and
// shock values are read from the model at the time of the call.
std::string SetRewardText(const GymSetReward& reward, GymModel& model) {
    std::string text = "Base points: " + F(reward.tempPoints) + "x" + F(reward.coef) + " ";
    if (model.Value(StatType::DoYpady) > 0.0)
        text += "+" + F(reward.doYpadyPoints);
    text += " = " + F(reward.val) + "\nExperience: " + F(reward.val) + "\n";
    // A multiplier of 1 changes nothing, so the line appears only above it.
    if (const double multiplier = model.Value(StatType::PointsMultiplier); multiplier > 1.0)
        text += "Point mult: x" + F(multiplier) + "\n";
    // The stat is a percentage per unit of rage: with a pump of 5 and a rage of 3 the line ends in
    // a factor of 5 * 3 * 0.01 + 1 = 1.15.
    if (const double pump = model.Value(StatType::PumpRage); pump > 0.0)
        text += "Pump rage: " + F(reward.pumpRage) + " * " + F(pump) + "% = x" +
                F(pump * reward.pumpRage * 0.01 + 1.0) + "\n";
    // The boost is a percentage too: 50 is shown as the factor 1.5.
    if (reward.adrenalineBoost > 0.0f)
        text += "Adrenaline: " + F(reward.adrenalineBoost * 0.01 + 1.0) + "\n";
    if (reward.proteinShock)
        text += "ProteinShock: x" + F(model.Value(StatType::CritValueExercise)) + "\n";
    // The total is taken from the reward as it stands and printed without decimals; it is not
    // worked out again from the lines above.
    return text + fmt::format("\n\n<size=120%>Total: {:.0f}", reward.total);
}

std::string WeightText(double weight) {
    return "WEIGHT: " + F(weight) + "KG (x" + Coef(weight) + ")";
}

namespace {

// Text of the held amount and its capacity at once, the bar's fill easing from the old amount to the new.
void UpdateBar(double oldValue, double value, Core::Stat& modelStat, Engine::Image* bar,
               StatefulComponent& view, TextRole text, TextRole regenText, GymModel& model,
               Engine::CancellationToken token) {
    // The penalty is a fraction shown as a percentage, so 0.25 reads "25 %". Both texts are set at
    // once and before the test of the bar, so a view without a fill image still gets its numbers.
    view.SetText(regenText, F(X::GetStaminaPenaltyForPower(model) * 100.0) + " %");
    const double capacity = modelStat.Value();
    view.SetText(text, F(value) + "/" + F(capacity));
    if (bar == nullptr)
        return;
    // The fill may be destroyed while the tween runs, hence the handle. The amounts and the
    // capacity are copies from the moment of the change: going from 40 to 60 of 100, the fill is
    // at 0.5 halfway through. A capacity of 0 or less empties the bar instead of dividing by it.
    Engine::Handle<Engine::Image> fill(bar);
    const auto from = static_cast<float>(oldValue);
    const auto to = static_cast<float>(value);
    const auto of = static_cast<float>(capacity);
    GymTween(
        fill,
        [fill, from, to, of](float k) {
            if (Engine::Image* shown = fill.Get())
                shown->SetFillAmount(of > 0.0f ? (from + k * (to - from)) / of : 0.0f);
        },
        std::move(token));
}

// The points of the running exercise, counting up to the new value; hidden once they are back at 0.
void UpdateTempPointView(float oldValue, float newValue, StatefulComponent& resource, GymModel& model,
                         Engine::CancellationToken token) {
    // The widget has to be visible before the count starts. A change down to 0 leaves the state
    // alone here, so the player sees the points run out before the last step hides the widget.
    if (newValue > 0.0f)
        resource.SetState(StateRole::Active);
    Engine::Handle<StatefulComponent> view(&resource);
    // The model is held by plain pointer, unlike the view, so it has to stay alive until the tween
    // ends or the token stops it.
    GymModel* gym = &model;
    GymTween(
        view,
        [view, gym, oldValue, newValue](float k) {
            StatefulComponent* shown = view.Get();
            if (shown == nullptr)
                return;
            const float points = oldValue + k * (newValue - oldValue);
            // Weight and extra points are read from the model at each step, so a change during the
            // count shows at once; only the points themselves are interpolated. From 10 to 30 the
            // text passes 20 halfway.
            std::string text = F(points) + " (x" + Coef(gym->data->weight->Value()) + ") ";
            if (gym->doYpadyPoints.Value() > 0.0f)
                text += "+" + F(gym->doYpadyPoints.Value());
            shown->SetText(TextRole::Value, std::move(text));
            // An earlier count still running must not hide points gained since.
            if (k >= 1.0f && points <= 0.0f && gym->tempPoints.Value() <= 0.0f)
                shown->SetState(StateRole::Inactive);
        },
        std::move(token));
}

void SetFill(StatefulComponent& view, StatefulUI::ImageRole role, float amount) {
    // A widget may lack the image role, in which case nothing is drawn and its texts still work.
    if (StatefulUI::ImageReference* image = view.GetImage(role);
        image != nullptr && image->Image.Get() != nullptr)
        image->Image->SetFillAmount(amount);
}

// Null covers three cases: the role is not registered, its object is gone, or the object lacks a
// T. Bind treats them alike and leaves out the wiring for that part of the HUD.
template <class T>
T* ObjectComponent(StatefulComponent& view, ObjectRole role) {
    StatefulUI::ObjectReference* object = view.GetObject(role);
    return object != nullptr && object->Object.Get() != nullptr ? object->Object->GetComponent<T>() : nullptr;
}

// May return null; UpdateBar accepts that and sets only the texts.
Engine::Image* ImageOf(StatefulComponent& view, StatefulUI::ImageRole role) {
    StatefulUI::ImageReference* image = view.GetImage(role);
    return image != nullptr ? image->Image.Get() : nullptr;
}

}  // namespace

// Wires the HUD to the model, part by part; a part the view lacks is skipped without affecting the
// others. Many handlers capture raw pointers to the model, the HUD and its widgets, so they may
// run only while these live. What has to be undone by hand goes into `subscriptions` as a
// callable, and the bar tweens carry the token of `cts` so they can be stopped along with the
// presenter.
void GymPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    GymRepository* gym = Gym(context);
    if (root.view == nullptr || gym == nullptr)
        return;
    StatefulComponent& hud = *root.view;
    GymModel& model = *gym->model;
    Core::GameContext* ctx = &context;
    using StatefulUI::ImageRole;
    using StatefulUI::InnerComponentRole;
    const auto open = [ctx](const char* key) {
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Open(key, *ctx);
    };

    GymBarView* barView = ObjectComponent<GymBarView>(hud, ObjectRole::Bar);
    if (barView != nullptr) {
        // The bin makes the bar available to whoever holds the context. The removal is queued
        // right beside the addition, since a bar left in the bin would be a dangling pointer once
        // the HUD is destroyed.
        Core::Bin<GymBarView*>& bars = context.GetBin<GymBarView*>();
        Core::Add(bars, barView);
        subscriptions.emplace_back([&bars, barView] { Core::Remove(bars, barView); });
    }
    GymTapToStart* prompt = ObjectComponent<GymTapToStart>(hud, ObjectRole::Start);
    GymQualityView* qualityView = ObjectComponent<GymQualityView>(hud, ObjectRole::Quality);
    GymRepeatsBarView* repeatsBar = ObjectComponent<GymRepeatsBarView>(hud, ObjectRole::RepeatsBar);
    // The value is inverted: the prompt blinks while no exercise runs.
    if (prompt != nullptr)
        Subscribe<bool>(model.isExercise, [prompt](const bool&, const bool& now) { prompt->Animate(!now); });
    if (qualityView != nullptr) {
        Subscribe<int32_t>(model.quality,
                           [qualityView](const int32_t&, const int32_t& q) { qualityView->SetQuality(q); });
        // Storing the cost redraws nothing. SetQuality puts it into the text, so a cost shows with
        // the next quality set after it.
        Subscribe<double>(model.consumption, [qualityView](const double&, const double& now) {
            qualityView->consumption = now;
        });
    }
    // Pairs each chance of the model with the zone that displays it. The zone pointers are copied
    // into the handlers here, so the builder has to have assigned them before Bind runs.
    if (barView != nullptr)
        for (const auto& [chance, zone] : {std::pair{&model.superSuccessChance, barView->superSuccess},
                                           std::pair{&model.successChance, barView->success},
                                           std::pair{&model.neutralChance, barView->neutral},
                                           std::pair{&model.safetyChance, barView->safety}})
            Subscribe<float>(*chance, [barView, zone](const float& old, const float& now) {
                barView->SetIntervalData(old, now, zone);
            });
    if (repeatsBar != nullptr)
        Subscribe<int32_t>(model.repeats, [repeatsBar](const int32_t& old, const int32_t& now) {
            repeatsBar->SetRepeats(old, now);
        });
    if (StatefulComponent* pump = hud.GetInnerComponent(InnerComponentRole::PumpRage))
        Subscribe<float>(model.pumpRageVisual, [pump](const float&, const float& v) {
            // The whole part counts charges and the rest fills the bar towards the next one: 2.35
            // shows "2" with the bar at 0.35.
            const float charges = std::floor(v);
            SetFill(*pump, ImageRole::Progress, v - charges);
            pump->SetText(TextRole::Value, F(charges));
        });
    if (GymClickArea* click = ObjectComponent<GymClickArea>(hud, ObjectRole::ClickArea)) {
        // Cleared before adding, so that a HUD bound a second time does not answer one tap twice.
        click->onClick.Clear();
        // One tap does at most one thing. If an exercise can start, the tap starts it; otherwise
        // it lifts a repeat if the model allows one, and in every other case it is ignored.
        click->onClick.Add([&model] {
            if (X::CanExercise(model))
                X::StartExercise(model);
            else if (X::CanRepeat(model))
                X::StartRepeat(model);
        });
        // The handler refers to the model, so it has to go when the subscriptions are undone.
        subscriptions.emplace_back([click] { click->onClick.Clear(); });
    }
    if (StatefulComponent* level = hud.GetInnerComponent(InnerComponentRole::LevelWidget))
        Subscribe<double>(*model.data->exp, [level, &model](const double&, const double& exp) {
            // Experience is the trigger here; the level and the requirement are read at that
            // moment. With 150 of 600 the text says 25% and the fill stands at 0.25.
            const double required = X::GetRequiredExp(model);
            level->SetText(TextRole::Level, "LEVEL " + std::to_string(model.data->level->Value()) + " (" +
                                                F(exp) + "/" + F(required) + ")");
            level->SetText(TextRole::Value, F(exp / required * 100.0) + "%");
            SetFill(*level, ImageRole::Progress, static_cast<float>(exp / required));
        });
    Engine::Handle<StatefulComponent> shownHud(&hud);
    // The energy stat serves as the capacity and the saved energy as the amount held. The old
    // value goes along because the fill eases from it.
    Subscribe<double>(*model.data->energy, [this, shownHud, &model](const double& old, const double& now) {
        if (StatefulComponent* view = shownHud.Get())
            UpdateBar(old, now, model.StatOf(StatType::Energy), ImageOf(*view, ImageRole::Energy), *view,
                      TextRole::Energy, TextRole::EnergyRegen, model, cts.Token());
    });
    if (StatefulComponent* stamina = hud.GetInnerComponent(InnerComponentRole::StaminaBar)) {
        Subscribe<double>(
            *model.data->stamina, [this, stamina, &model](const double& old, const double& now) {
                // Same path as the energy bar, but the texts and the fill are looked up in the
                // stamina widget, where the builder registered them.
                UpdateBar(old, now, model.StatOf(StatType::Stamina), ImageOf(*stamina, ImageRole::Stamina),
                          *stamina, TextRole::Stamina, TextRole::StaminaRegen, model, cts.Token());
            });
        Subscribe<bool>(*model.data->showStamina, [stamina](const bool&, const bool& shown) {
            stamina->SetState(shown ? StateRole::Active : StateRole::Inactive);
        });
    }
    Subscribe<double>(*model.data->weight, [&hud](const double&, const double& weight) {
        hud.SetText(TextRole::Weight, WeightText(weight));
    });
    Subscribe<double>(model.StatOf(StatType::Strength), [&hud](const double&, const double& value) {
        hud.SetText(TextRole::Power, "STRENGTH: " + F(value));
    });
    Subscribe<bool>(model.isExercise, [&hud, &model, repeatsBar](const bool&, const bool& now) {
        // This state drives what the builder tied to it with ShowIn: during an exercise the
        // prompt, the upgrades and the records make way for the stop button.
        hud.SetState(now ? StateRole::Exercise : StateRole::Default);
        // The rewards per repeat are computed once, as the exercise starts, and keep their labels
        // until the next start.
        if (now && repeatsBar != nullptr)
            repeatsBar->SetValues(X::GetReward(model));
    });
    if (StatefulComponent* badge = hud.GetInnerComponent(InnerComponentRole::AchievementsNotif))
        Subscribe<bool>(model.showAchievement, [badge](const bool&, const bool& shown) {
            badge->SetState(shown ? StateRole::Active : StateRole::Inactive);
        });
    // The helper below reaches the HUD through this member, so it has to be set before the first
    // call of `potion`.
    hud_ = &hud;
    // Potions: what one gives and how many are held; the button drinks one.
    const auto potion = [this, &model](InnerComponentRole role, Core::DataVar<int32_t>& count, StatType gives,
                                       void (*drink)(GymModel&)) {
        StatefulComponent* widget = hud_->GetInnerComponent(role);
        if (widget == nullptr)
            return;
        // Copied into both subscriptions below, since the title depends on the stat and the count
        // on the stock. It refers to the model and the count, which therefore have to outlive the
        // subscriptions.
        const auto update = [widget, &model, &count, gives, drink] {
            widget->SetText(TextRole::Title, fmt::format("+{}", F(model.Value(gives))));
            widget->SetText(TextRole::Value, fmt::format("x{}", count.Value()));
            OnClick(*widget, ButtonRole::ItemAction, [&model, drink] { drink(model); });
        };
        Subscribe<int32_t>(count, [update](const int32_t&, const int32_t&) { update(); });
        Subscribe<double>(model.StatOf(gives), [update](const double&, const double&) { update(); });
    };
    // An energy potion is labelled with the energy stat, the same one that caps the energy bar,
    // while the stamina potion has a stat of its own for what it gives.
    potion(InnerComponentRole::EnergyPotion, *model.data->energyPotion, StatType::Energy,
           &X::DrinkEnergyPotion);
    potion(InnerComponentRole::StaminaPotion, *model.data->staminaPotion, StatType::StaminaPotionCapacity,
           &X::DrinkStaminaPotion);
    // The points go through a tween, so the token is passed along here as for the bars.
    if (StatefulComponent* points = hud.GetInnerComponent(InnerComponentRole::ProxyResource))
        Subscribe<float>(model.tempPoints, [this, points, &model](const float& old, const float& now) {
            UpdateTempPointView(old, now, *points, model, cts.Token());
        });
    Subscribe<double>(*model.data->maxWeight, [&hud](const double&, const double& value) {
        hud.SetText(TextRole::MaxWeight, "Max weight: " + F(value) + "KG");
    });
    // Leaving the gym is more than closing a window: this button executes the stop command for the
    // visit's `training`, where the other gym windows use CloseButtons.
    OnClick(hud, ButtonRole::Close, [this, ctx] { Core::Execute(*ctx, GymStopCommand{{}, training}); });
    OnClick(hud, ButtonRole::Upgrades, [open] { open(GymUpgradesPresenter::WindowKey); });
    OnClick(hud, ButtonRole::Achievements, [open] { open(GymAchievementsPresenter::WindowKey); });
    // The end of the exercise is stamped with the current UTC time in seconds, taken at the tap.
    OnClick(hud, ButtonRole::Stop,
            [&model] { X::EndExercise(model, Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow())); });
    if (StatefulUI::SliderReference* reference = hud.GetSlider(StatefulUI::SliderRole::Weight);
        reference != nullptr && reference->Slider.Get() != nullptr) {
        Engine::Handle<Engine::Slider> slider = reference->Slider;
        // Old listeners go before the limits are touched and the new one is added at the very end,
        // so nothing in this setup can reach SetWeight as if the player had dragged the knob.
        slider->onValueChanged.RemoveAllListeners();
        slider->SetMinValue(20.0f);
        // The range follows the strength and the knob the saved weight, neither echoing back to the model.
        Subscribe<double>(model.StatOf(StatType::Strength),
                          [slider, &model](const double&, const double& strength) {
                              if (Engine::Slider* s = slider.Get()) {
                                  // The limit comes first: when strength grows from 50 to 60, a
                                  // saved weight of 55 fits the slider only after the limit has
                                  // moved.
                                  s->SetMaxValue(static_cast<float>(strength));
                                  s->SetValueWithoutNotify(static_cast<float>(model.data->weight->Value()));
                              }
                          });
        Subscribe<double>(*model.data->weight, [slider](const double&, const double& weight) {
            if (Engine::Slider* s = slider.Get())
                s->SetValueWithoutNotify(static_cast<float>(weight));
        });
        // Dragging writes the weight to the model, whose change comes back through the
        // subscription above; since that one sets the knob without notifying, the circle ends
        // there.
        slider->onValueChanged.AddListener([&model](float value) { X::SetWeight(model, value); });
    }
    // The level-up window spends one point per choice, and that write arrives here again. With
    // points left the window opens once more, until none remain.
    Subscribe<int32_t>(*model.data->levelPoints, [open](const int32_t&, const int32_t& points) {
        if (points > 0)
            open(LevelUpPerkPresenter::WindowKey);
    });
    // The adrenaline and pump widgets show only once their perk has a level; the syringe hides while an
    // exercise runs.
    if (StatefulComponent* rush = hud.GetInnerComponent(InnerComponentRole::AdrenalineRush))
        if (Perks::GymPerkModel* perk = gym->Perk("adrenaline_rush_capacity")) {
            // Visibility depends on the perk's level and on the exercise, so both subscriptions
            // run the same check instead of each setting the state from its own value.
            const auto refresh = [rush, perk, &model] {
                rush->SetState(perk->Level() > 0 && !model.isExercise.Value() ? StateRole::Active
                                                                              : StateRole::Inactive);
            };
            Subscribe<bool>(model.isExercise, [refresh](const bool&, const bool&) { refresh(); });
            Subscribe<int32_t>(*perk->data->level, [refresh](const int32_t&, const int32_t&) { refresh(); });
            // Runs when either the amount or the capacity changes: 30 held of 120 fills a quarter.
            // A capacity of 0 empties the fill rather than dividing by it.
            const auto adrenaline = [rush, &model] {
                const double capacity = model.Value(StatType::AdrenalineCapacity);
                const float held = model.adrenaline.Value();
                SetFill(*rush, ImageRole::Progress,
                        capacity > 0.0 ? static_cast<float>(held / capacity) : 0.0f);
                rush->SetText(TextRole::Value, F(held) + "/" + F(capacity));
                OnClick(*rush, ButtonRole::ItemAction, [&model] { X::UseAdrenaline(model); });
            };
            Subscribe<double>(model.StatOf(StatType::AdrenalineCapacity),
                              [adrenaline](const double&, const double&) { adrenaline(); });
            Subscribe<float>(model.adrenaline, [adrenaline](const float&, const float&) { adrenaline(); });
        }
    // The charges of this widget are wired further up; this part decides only whether it is seen.
    // Without a "pump" perk its state is left untouched.
    if (StatefulComponent* pump = hud.GetInnerComponent(InnerComponentRole::PumpRage))
        if (Perks::GymPerkModel* perk = gym->Perk("pump"))
            Subscribe<int32_t>(*perk->data->level, [pump](const int32_t&, const int32_t& level) {
                pump->SetState(level > 0 ? StateRole::Active : StateRole::Inactive);
            });
    Subscribe<bool>(model.isExercise, [open](const bool& was, const bool& now) {
        // Only the step from running to stopped counts. A notification that merely reports "not
        // running" must not bring up a reward window.
        if (was && !now)
            open(GymExerciseRewardPresenter::WindowKey);
    });
}

namespace {

// A price as "9.9B Hard"; a price without a resource is free.
std::string CostText(const GameResources::CostList& cost) {
    std::string text;
    // Entries without a key are skipped and the rest are joined by spaces, so a list of 5 "Hard"
    // and one keyless entry gives "5 Hard". An empty list and one of keyless entries both end up
    // as "FREE".
    for (const GameResources::ResourceData& entry : cost)
        if (!entry.key.empty())
            text += fmt::format("{}{} {}", text.empty() ? "" : " ", F(entry.value), entry.key);
    return text.empty() ? std::string("FREE") : text;
}

// Fills the parts that upgrade and perk rows have in common; the buttons are bound by the caller.
// The cost list is read here and not kept, which is why callers may return it to the pool straight
// afterwards.
void Row(StatefulComponent& row, Core::GameContext& ctx, const std::string& icon, int32_t level,
         std::string value, const GameResources::CostList& cost) {
    StatefulUISupport::SetImage(row, StatefulUI::ImageRole::Icon, icon, ctx);
    row.SetText(TextRole::Level, fmt::format("Level {}", level));
    row.SetText(TextRole::Value, std::move(value));
    row.SetText(TextRole::UpgradeCost, CostText(cost));
}

}  // namespace

// One window holds two pages, switched by its state: Active is the upgrades page and Inactive the
// perks page. Neither state means that the window is disabled.
void GymUpgradesPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulComponent& window = *root.view;
    CloseButtons(*this, window, context);
    OnClick(window, ButtonRole::Perks, [&window] { window.SetState(StateRole::Inactive); });
    OnClick(window, ButtonRole::Upgrades, [&window] { window.SetState(StateRole::Active); });
    window.SetState(StateRole::Active);
    // What the player can afford follows the resources, so each change repaints the prices and
    // buttons.
    if (auto* resources = context.Find<GameResources::ResourcesRepository>())
        Subscribe<void>(*resources, [this] { Refresh(); });
    // The first painting must not wait for a resource change, and it has to happen without a
    // resources repository too.
    Refresh();
}

// Repaints both pages, whichever is visible, so switching tabs needs no refresh. It runs from taps
// and resource changes as well as from Bind, hence the test that the view is still there.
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
                    // The tap handler below captures the model itself and not the row's index, so
                    // it upgrades the right entry even if the row object is later filled with
                    // another one.
                    GymUpgradeModel& upgrade = *upgrades->models[static_cast<size_t>(index)];
                    const Core::StatModifier& modifier = *upgrade.modifier;
                    // The cost is a list borrowed from the pool. Row turns it into text first, and
                    // only then is it handed back; after the release it must not be read.
                    auto cost = upgrade.GetCost();
                    Row(row, *context, upgrade.staticData->icon, upgrade.Level(),
                        fmt::format("{}  {} > <color=green>{}", upgrade.staticData->label,
                                    modifier.ToString(), modifier.NextLevelValue(upgrade.Level() + 1)),
                        *cost);
                    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
                    // The button is enabled by what CanUpgrade says now. Buying changes the level,
                    // the price and perhaps what other rows can afford, so the handler repaints
                    // everything instead of this row alone.
                    OnClick(
                        row, ButtonRole::Upgrade,
                        [&upgrade, context, this] {
                            upgrade.Upgrade(*context);
                            Refresh();
                        },
                        upgrade.CanUpgrade(*context));
                },
                true);
    // The upgrades above come from a repository of their own and are painted even without a gym
    // model; the perk point and the perks need one.
    GymRepository* gym = Gym(*context);
    if (gym == nullptr)
        return;
    auto* resources = context->Find<GameResources::ResourcesRepository>();
    if (StatefulComponent* point = window.GetInnerComponent(StatefulUI::InnerComponentRole::ProxyResource);
        point != nullptr && resources != nullptr) {
        GymModel* model = gym->model.get();
        // Borrowed from the pool like the upgrade costs: written out, then returned at once.
        auto cost = X::GetPerkPointCost(*model);
        point->SetText(TextRole::UpgradeCost, CostText(*cost));
        Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
        point->SetText(TextRole::Value, fmt::format("x{}", model->data->perkPointsBought->Value()));
        // Price, count and button state are all read again by the Refresh after a purchase, so the
        // next point is offered on its own terms.
        OnClick(
            *point, ButtonRole::ItemAction,
            [model, resources, this] {
                X::BuyPerkPoint(*model, *resources);
                Refresh();
            },
            X::CanBuyPerkPoint(*model, *resources));
    }
    if (StatefulUI::ContainerReference* list = window.GetContainer(ContainerRole::Perks))
        list->container->SetData(
            *context, static_cast<int32_t>(gym->perks.size()),
            [gym, context, this](StatefulComponent& row, int32_t index) {
                Perks::GymPerkModel& perk = *gym->perks[static_cast<size_t>(index)];
                const Core::StatModifier& modifier = *perk.statModifier;
                // A perk's price follows from its current level alone, while the value beside it
                // is asked for the next: a perk at level 3 shows the cost for 3 and the value for
                // 4.
                auto cost = Perks::GymPerksBalance::GetCost(perk.Level());
                Row(row, *context, perk.staticData->icon, perk.Level(),
                    fmt::format("{} {} > {}", perk.staticData->label, modifier.ToString(),
                                modifier.NextLevelValue(perk.Level() + 1)),
                    *cost);
                Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
                // Perk rows leave OnClick's last argument at its default, so this button accepts
                // taps at any time. What a tap achieves is up to the perk, and the refresh shows
                // the result.
                OnClick(row, ButtonRole::Upgrade, [&perk, this] {
                    perk.Upgrade();
                    Refresh();
                });
                OnClick(row, ButtonRole::Info, [&perk, context] {
                    if (auto* module = context->Find<UI::UIModule>())
                        if (auto* description = dynamic_cast<GymPerkDescriptionPresenter*>(
                                module->Get(GymPerkDescriptionPresenter::WindowKey))) {
                            // The perk has to be set before the window opens, because the
                            // description's Bind reads it and fills nothing without it. The
                            // presenter is fetched from the module for that reason, and a missing
                            // one or one of another type makes the tap do nothing.
                            description->model = &perk;
                            module->Open(GymPerkDescriptionPresenter::WindowKey, *context);
                        }
                });
            },
            true);
}

// Shows the last finished set. The text is made once, at the opening, and has no subscription, so
// it stays as it was while the window is up.
void GymExerciseRewardPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    GymRepository* gym = Gym(context);
    if (root.view == nullptr || gym == nullptr)
        return;
    CloseButtons(*this, *root.view, context);
    root.view->SetText(TextRole::Value, SetRewardText(gym->model->lastSetReward, *gym->model));
}

// Offers the perks to choose from after a level-up. No close button is bound here and the builder
// makes none: picking a perk is the way out this window offers.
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
                // Closing comes before spending the point, because the HUD answers the new count
                // by opening this window again if points remain. With 2 points the window closes,
                // the count drops to 1 and it reopens; with 1 it stays closed. Spent first, the
                // point could reopen a window that the close would then shut.
                if (auto* module = ctx->Find<UI::UIModule>())
                    module->Close(*this, *ctx);
                Core::DataVar<int32_t>& points = *gym->model->data->levelPoints;
                points.Value(points.Value() - 1);
                perk->LevelUp();
            });
        },
        true);
}

// Needs `model` set by whoever opens the window; without it the texts and the close button are
// left unbound.
void GymPerkDescriptionPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr || model == nullptr)
        return;
    CloseButtons(*this, *root.view, context);
    root.view->SetText(TextRole::Title, model->staticData->label);
    // The text describes the level the player would buy, one above the current one.
    root.view->SetText(TextRole::Value, model->GetDescription(model->Level() + 1));
}

void GymAchievementsPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    // Bound before the gym and the list are tested, so the window can be closed even when there is
    // nothing to list.
    CloseButtons(*this, *root.view, context);
    GymRepository* gym = Gym(context);
    StatefulUI::ContainerReference* list = root.view->GetContainer(ContainerRole::Upgrades);
    if (gym == nullptr || list == nullptr)
        return;
    Core::GameContext* ctx = &context;
    list->container->SetData(
        context, static_cast<int32_t>(gym->achievements.size()),
        [this, gym, ctx](StatefulComponent& row, int32_t index) {
            Achievements::GymAchievementModel* achievement =
                gym->achievements[static_cast<size_t>(index)].get();
            // The subscription belongs to the presenter and can outlast the row, so the row is
            // reached by handle. A claimed record goes to Inactive, which the row's builder made
            // the dimmed colour.
            Engine::Handle<StatefulComponent> shown(&row);
            Subscribe<bool>(*achievement->data->claimed, [shown](const bool&, const bool& claimed) {
                if (StatefulComponent* view = shown.Get())
                    view->SetState(claimed ? StateRole::Inactive : StateRole::Active);
            });
            row.SetText(TextRole::Value, achievement->staticData->Text());
            row.SetText(TextRole::Title, F(achievement->staticData->weight) + "KG");
            OnClick(
                row, ButtonRole::Upgrade,
                [achievement, ctx] {
                    // The button's state was decided when the row was filled and is not updated by
                    // a claim, so the condition is tested again at the tap.
                    if (achievement->CanCollect())
                        achievement->Collect(*ctx);
                },
                achievement->CanCollect());
        },
        true);
}

namespace {

// Fully transparent, for the tap area: it covers the screen and must not hide anything.
const Engine::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

// A filled bar: its track and, over it, the fill of `role` and a centred text.
Engine::Image& FilledBar(StatefulUI::ViewBuilder& view, StatefulUI::ImageRole role, const char* name,
                         Engine::Transform& parent, const Engine::Color& color) {
    // Makes the fill alone. Callers create the track beforehand and pass it as the parent, and add
    // their text afterwards so that it lies on top of the fill.
    Engine::Image& fill = view.Image(role, name, {}, &parent);
    Layout::Stretch(fill.gameObject(), 3.0f);
    fill.color = color;
    // Without this type a fill amount would not crop the image, and the bar would look full at any
    // value.
    fill.type = Engine::Image::Type::Filled;
    return fill;
}

// A widget of the HUD: title, value and level lines over a progress fill, and one button over it all;
// hidden in its state Inactive.
StatefulComponent& Widget(StatefulUI::ViewBuilder& view, StatefulUI::InnerComponentRole role,
                          const char* name, Engine::Transform& screen, Engine::Vector2 position,
                          Engine::Vector2 size = {260.0f, 70.0f}) {
    // The widget is a component with roles of its own. That is why the potions, the level and the
    // perks can all use the same Title, Value and Progress roles without clashing: the presenter
    // first takes the inner component and then asks that one.
    StatefulComponent& inner = view.Inner(role, name, &screen);
    UI::Place(inner.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, size, position);
    StatefulUI::ViewBuilder part(inner);
    Engine::GameObject& body = part.Panel("Body", &inner.transform());
    Layout::Stretch(body);
    Engine::Image& background = UI::Fill(body, Looks::Row);
    FilledBar(part, StatefulUI::ImageRole::Progress, "Progress", body.transform(),
              {0.35f, 0.55f, 0.95f, 0.55f});
    // The number is the lower edge as a fraction of the height, and a line is half the widget
    // high. Title and Level share the upper half, which works because the presenter writes at most
    // one of them in any widget.
    for (const auto& [text, textName, low] :
         {std::tuple{TextRole::Title, "Title", 0.5f}, std::tuple{TextRole::Value, "Value", 0.0f},
          std::tuple{TextRole::Level, "Level", 0.5f}})
        Text(part, text, textName, body.transform(), {0.0f, low}, {1.0f, low + 0.5f}, {0.0f, 0.0f},
             {0.0f, 0.0f}, 20.0f);
    // Added after the texts and stretched over the body, so a tap anywhere on the widget counts.
    // Its feedback goes to the body's background, as the button has no graphic of its own.
    Engine::Button& action = part.Button(ButtonRole::ItemAction, "ItemAction", &body.transform());
    UI::Place(action.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    action.targetGraphic = &background;
    // The states switch the body, a child, and leave the component's own object in place to
    // receive later state changes.
    UI::ShowIn(part, StateRole::Active, StateRole::Inactive, body);
    return inner;
}

// A zone of the bar, centred on its middle; the HUD sets its width.
Engine::RectTransform* Zone(Engine::GameObject& bar, const char* name, const Engine::Color& color) {
    Engine::GameObject* zone = Engine::GameObject::Create(name, &bar.transform());
    UI::Place(*zone, {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f});
    UI::Fill(*zone, color);
    return Engine::RectTransform::Of(*zone);
}

}  // namespace

// Builds the HUD that GymPresenter::Bind wires up. The order of creation matters, since later
// siblings lie over earlier ones: the tap area comes first, and the buttons made after it take
// their own taps. The texts made here are mostly empty until the presenter writes to them.
void BuildGymHudWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& screen = root.transform();
    // Under everything else: a tap anywhere the buttons leave free lifts.
    Engine::GameObject& area = view.Object(ObjectRole::ClickArea, "ClickArea", &screen);
    UI::Place(area, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    UI::Fill(area, Clear);
    area.AddComponent<GymClickArea>();

    Engine::GameObject& barObject = view.Object(ObjectRole::Bar, "Bar", &screen);
    UI::Place(barObject, {0.5f, 0.0f}, {0.5f, 0.0f}, {900.0f, 48.0f}, {0.0f, 220.0f});
    UI::Fill(barObject, {0.45f, 0.16f, 0.16f, 1.0f});
    auto& bar = *barObject.AddComponent<GymBarView>();
    bar.root = Engine::RectTransform::Of(barObject);
    // The zones share the same middle and overlap, so they are created from the least to the most
    // valuable; otherwise the accent-coloured centre would disappear under a wider zone. The
    // pointer follows them for the same reason.
    bar.safety = Zone(barObject, "Safety", {0.25f, 0.45f, 0.75f, 1.0f});
    bar.neutral = Zone(barObject, "Neutral", {0.62f, 0.62f, 0.58f, 1.0f});
    bar.success = Zone(barObject, "Success", {0.30f, 0.72f, 0.36f, 1.0f});
    bar.superSuccess = Zone(barObject, "SuperSuccess", Looks::Accent);
    Engine::GameObject* pointer = Engine::GameObject::Create("Pointer", &barObject.transform());
    // Anchored to the full height of the bar, so the 20 is added to it: the pointer is 68 high
    // over a bar of 48 and sticks out on both sides.
    UI::Place(*pointer, {0.0f, 0.0f}, {0.0f, 1.0f}, {12.0f, 20.0f});
    UI::Fill(*pointer, Looks::Text);
    bar.pointer = Engine::RectTransform::Of(*pointer);

    Engine::GameObject& repeatsObject = view.Object(ObjectRole::RepeatsBar, "RepeatsBar", &screen);
    UI::Place(repeatsObject, {0.5f, 0.0f}, {0.5f, 0.0f}, {600.0f, 44.0f}, {0.0f, 300.0f});
    auto& repeats = *repeatsObject.AddComponent<GymRepeatsBarView>();
    // One slot for each entry of the model's points table. The centres lie at 30, 90, 150 and so
    // on, which are the places SetRepeats works out from the width of the first slot. The step
    // between slots therefore has to equal their width, or the pointer drifts away from them.
    for (size_t i = 0; i < GymModel::points.size(); ++i) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot", &repeatsObject.transform());
        UI::Place(*slot, {0.0f, 0.0f}, {0.0f, 1.0f}, {60.0f, 0.0f},
                  {30.0f + 60.0f * static_cast<float>(i), 0.0f});
        UI::Fill(*slot, i % 2 == 0 ? Looks::Row : Looks::RowInactive);
        repeats.rts.push_back(Engine::RectTransform::Of(*slot));
        Engine::TextLabel& label = UI::Label(slot->transform(), "", 20.0f, Looks::Text);
        // Pushed in step with the slots, so that label i stands in slot i and shows reward i.
        repeats.tmps.push_back(static_cast<Engine::RichText*>(&label));
    }
    Engine::GameObject* marker = Engine::GameObject::Create("Pointer", &repeatsObject.transform());
    // Anchored to the row's left edge, because SetRepeats measures its target from there.
    UI::Place(*marker, {0.0f, 0.0f}, {0.0f, 0.0f}, {36.0f, 26.0f}, {0.0f, -18.0f});
    UI::Fill(*marker, Looks::Accent);
    repeats.pointer = Engine::RectTransform::Of(*marker);
    repeats.pointerText =
        static_cast<Engine::RichText*>(&UI::Label(marker->transform(), "0", 18.0f, Looks::TextDark));

    Engine::GameObject& qualityObject = view.Object(ObjectRole::Quality, "Quality", &screen);
    UI::Place(qualityObject, {0.5f, 0.0f}, {0.5f, 0.0f}, {600.0f, 80.0f}, {0.0f, 390.0f});
    auto& quality = *qualityObject.AddComponent<GymQualityView>();
    quality.tmp =
        static_cast<Engine::RichText*>(&UI::Label(qualityObject.transform(), "", 34.0f, Looks::Text));
    // Labels and colours grow together, so one quality number indexes both. Bad designer data
    // throws here, which means the HUD fails as it is built and not later in the middle of an
    // exercise.
    for (const GymQualityLook& look : GymQualityLooks()) {
        quality.qualities.push_back(look.label);
        quality.colors.push_back(look.color);
    }

    Engine::GameObject& startObject = view.Object(ObjectRole::Start, "Start", &screen);
    UI::Place(startObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {700.0f, 70.0f}, {0.0f, -40.0f});
    auto& prompt = *startObject.AddComponent<GymTapToStart>();
    prompt.tmp = static_cast<Engine::RichText*>(
        &UI::Label(startObject.transform(), "TAP TO START", 44.0f, Looks::Text));
    // Tied to the state the presenter sets from `isExercise`; the buttons further down use the
    // same pair.
    UI::ShowIn(view, StateRole::Default, StateRole::Exercise, startObject);

    struct Line {
        TextRole role;
        const char* name;
        Engine::Vector2 position;
    };
    // All four hang from the top centre of the screen. The energy percentage is a text of the HUD
    // itself, as UpdateBar is called with the HUD as the view for energy.
    for (const Line& line :
         {Line{TextRole::Weight, "Weight", {0.0f, -60.0f}}, Line{TextRole::Power, "Power", {0.0f, -110.0f}},
          Line{TextRole::MaxWeight, "MaxWeight", {0.0f, -160.0f}},
          Line{TextRole::EnergyRegen, "EnergyRegen", {-440.0f, -110.0f}}})
        Text(view, line.role, line.name, screen, {0.5f, 1.0f}, {0.5f, 1.0f}, {420.0f, 44.0f}, line.position,
             28.0f);
    Engine::GameObject& energyBar = view.Panel("EnergyBar", &screen);
    UI::Place(energyBar, {0.5f, 1.0f}, {0.5f, 1.0f}, {300.0f, 40.0f}, {-440.0f, -60.0f});
    UI::Fill(energyBar, Looks::RowInactive);
    // The fill is registered with the HUD's builder for the same reason: the presenter asks the
    // HUD, not an inner component, for the energy image.
    FilledBar(view, StatefulUI::ImageRole::Energy, "EnergyFill", energyBar.transform(), Looks::Accent);
    Text(view, TextRole::Energy, "Energy", energyBar.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f},
         {0.0f, 0.0f}, 26.0f);

    // Stamina is an inner component, unlike energy, so that it can have states of its own and be
    // hidden by `showStamina`.
    StatefulComponent& stamina =
        view.Inner(StatefulUI::InnerComponentRole::StaminaBar, "StaminaBar", &screen);
    UI::Place(stamina.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {300.0f, 40.0f}, {440.0f, -60.0f});
    {
        StatefulUI::ViewBuilder part(stamina);
        Engine::GameObject& track = part.Panel("Track", &stamina.transform());
        Layout::Stretch(track);
        UI::Fill(track, Looks::RowInactive);
        FilledBar(part, StatefulUI::ImageRole::Stamina, "StaminaFill", track.transform(),
                  {0.40f, 0.78f, 0.95f, 1.0f});
        Text(part, TextRole::Stamina, "Stamina", track.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f},
             {0.0f, 0.0f}, 26.0f);
        Text(part, TextRole::StaminaRegen, "StaminaRegen", stamina.transform(), {0.0f, 0.0f}, {1.0f, 0.0f},
             {0.0f, 40.0f}, {0.0f, -30.0f}, 24.0f);
        UI::ShowIn(part, StateRole::Active, StateRole::Inactive, track);
    }

    Engine::Slider& weight = view.Slider(StatefulUI::SliderRole::Weight, "WeightSlider", &screen);
    UI::Place(weight.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {500.0f, 24.0f}, {0.0f, -205.0f});
    UI::Fill(weight.gameObject(), Looks::RowInactive);
    // The slider resizes this rectangle to show its value. It starts without width, its right
    // anchor on the left edge, so no full bar shows before a value is set.
    Engine::GameObject* weightFill = Engine::GameObject::Create("Fill", &weight.transform());
    Layout::Stretch(*weightFill);
    UI::Fill(*weightFill, Looks::Accent);
    weight.fillRect = Engine::RectTransform::Of(*weightFill);
    weight.fillRect->SetAnchorMax({0.0f, 1.0f});

    struct Part {
        StatefulUI::InnerComponentRole role;
        const char* name;
        Engine::Vector2 position;
    };
    // Two columns with a step of 80 for widgets 70 high, which leaves a gap of 10. A new widget
    // should keep the step, or the tap areas touch.
    for (const Part& part :
         {Part{StatefulUI::InnerComponentRole::EnergyPotion, "EnergyPotion", {-500.0f, -250.0f}},
          Part{StatefulUI::InnerComponentRole::StaminaPotion, "StaminaPotion", {-500.0f, -330.0f}},
          Part{StatefulUI::InnerComponentRole::LevelWidget, "LevelWidget", {500.0f, -170.0f}},
          Part{StatefulUI::InnerComponentRole::AdrenalineRush, "AdrenalineRush", {500.0f, -250.0f}},
          Part{StatefulUI::InnerComponentRole::PumpRage, "PumpRage", {500.0f, -330.0f}}})
        Widget(view, part.role, part.name, screen, part.position);
    // The running exercise's points: wider and flatter than the others, to hold the points, the
    // coefficient and the extra in one line.
    Widget(view, StatefulUI::InnerComponentRole::ProxyResource, "ProxyResource", screen, {0.0f, -250.0f},
           {420.0f, 56.0f});

    Engine::Button& upgrades = UI::WideButton(view, ButtonRole::Upgrades, "Upgrades", &screen, "UPGRADES",
                                              {-450.0f, 120.0f}, Looks::Accent);
    // Hidden during an exercise, like the records button below, so neither window can be opened
    // from here in the middle of a set.
    UI::ShowIn(view, StateRole::Default, StateRole::Exercise, upgrades.gameObject());
    Engine::Button& achievements = UI::WideButton(view, ButtonRole::Achievements, "Achievements", &screen,
                                                  "RECORDS", {450.0f, 120.0f}, Looks::Accent);
    UI::ShowIn(view, StateRole::Default, StateRole::Exercise, achievements.gameObject());
    // A child of the records button, so the dot moves and disappears with it. The presenter still
    // finds it through the HUD, as it was registered with the HUD's builder.
    StatefulComponent& badge = view.Inner(StatefulUI::InnerComponentRole::AchievementsNotif,
                                          "AchievementsNotif", &achievements.transform());
    UI::Place(badge.gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {28.0f, 28.0f}, {-6.0f, -6.0f});
    {
        StatefulUI::ViewBuilder part(badge);
        Engine::GameObject& dot = part.Panel("Dot", &badge.transform());
        Layout::Stretch(dot);
        UI::Fill(dot, Looks::Close);
        UI::ShowIn(part, StateRole::Active, StateRole::Inactive, dot);
    }

    Engine::Button& stop =
        UI::WideButton(view, ButtonRole::Stop, "Stop", &screen, "STOP", {0.0f, 120.0f}, Looks::Close);
    // The states are swapped compared with the other buttons: this one is there only while an
    // exercise runs.
    UI::ShowIn(view, StateRole::Exercise, StateRole::Default, stop.gameObject());
    UI::CloseButton(view, &screen, "CLOSE", 40.0f);
}

// Both pages are laid over each other in one panel and told apart by the window's state, which the
// two tab buttons change. The roles here are the ones GymUpgradesPresenter fills.
void BuildGymUpgradesWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {1000.0f, 700.0f});
    UI::WideButton(view, ButtonRole::Upgrades, "UpgradesTab", panel, "UPGRADES", {-220.0f, 620.0f},
                   Looks::Accent);
    UI::WideButton(view, ButtonRole::Perks, "PerksTab", panel, "PERKS", {220.0f, 620.0f}, Looks::Accent);
    for (const auto& [role, name, shown] :
         {std::tuple{ContainerRole::Upgrades, "Upgrades", StateRole::Active},
          std::tuple{ContainerRole::Perks, "Perks", StateRole::Inactive}}) {
        // The same row builder serves both lists through one item key, since upgrades and perks
        // show the same columns.
        StatefulUI::ContainerView& list = view.Container(role, name, GymUpgradesPresenter::ItemKey, panel);
        UI::Place(list.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-40.0f, -240.0f}, {0.0f, 20.0f});
        auto* rows = list.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
        rows->SetSpacing(6.0f);
        rows->SetChildControlHeight(false);
        rows->SetChildForceExpandHeight(false);
        // Each list is hidden in the state that shows the other, so exactly one is seen in either.
        UI::ShowIn(view, shown, shown == StateRole::Active ? StateRole::Inactive : StateRole::Active,
                   list.gameObject());
    }
    // The perk points bought, on the perks page.
    StatefulComponent& point =
        view.Inner(StatefulUI::InnerComponentRole::ProxyResource, "ProxyResource", panel);
    UI::Place(point.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {420.0f, 56.0f}, {0.0f, -110.0f});
    UI::ShowIn(view, StateRole::Inactive, StateRole::Active, point.gameObject());
    {
        // A builder for the inner component, because Refresh writes the count and the price to
        // that component and not to the window.
        StatefulUI::ViewBuilder part(point);
        Text(part, TextRole::Value, "Value", point.transform(), {0.0f, 0.0f}, {0.4f, 1.0f}, {0.0f, 0.0f},
             {0.0f, 0.0f}, 22.0f);
        Engine::Button& buy = part.Button(ButtonRole::ItemAction, "ItemAction", &point.transform());
        // The count has the left 40% of the strip and the button the remaining 60%, with the price
        // written on the button itself.
        UI::Place(buy.gameObject(), {0.4f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        buy.targetGraphic = &UI::Fill(buy.gameObject(), Looks::Accent);
        Text(part, TextRole::UpgradeCost, "UpgradeCost", buy.transform(), {0.0f, 0.0f}, {1.0f, 1.0f},
             {0.0f, 0.0f}, {0.0f, 0.0f}, 20.0f);
    }
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

// One row of the upgrades window, filled by Row. Measured from the left of its 920, the columns
// are the icon at 8 to 56, the level at 70 to 190, the value at 200 to 620, the price button at
// 640 to 840 and the info button at 855 to 905. A wider column has to take its room from a
// neighbour.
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
    // Takes what the header and the close button leave, 680 by 340 of the panel, because
    // SetRewardText can run to many lines.
    Text(view, TextRole::Value, "Value", *panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, -220.0f}, {0.0f, 20.0f},
         26.0f);
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

// A panel with a list and nothing else; the rows carry the buttons that end the choice.
void BuildLevelUpWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {700.0f, 620.0f});
    List(view, LevelUpPerkPresenter::ItemKey, *panel);
}

void BuildLevelUpPerk(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    UI::Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {600.0f, 80.0f});
    UI::Fill(root, Looks::Row);
    // The text takes 65% of the row, up to 390 of 600, and the button begins at 410, so a long
    // perk text does not run under it.
    Text(item, TextRole::Title, "Title", root.transform(), {0.0f, 0.0f}, {0.65f, 1.0f}, {0.0f, 0.0f},
         {0.0f, 0.0f}, 26.0f);
    Engine::Button& choose = item.Button(ButtonRole::Upgrade, "Upgrade");
    UI::Place(choose.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {180.0f, 60.0f}, {-100.0f, 0.0f});
    choose.targetGraphic = &UI::Fill(choose.gameObject(), Looks::Accent);
    UI::Label(choose.transform(), "CHOOSE", 24.0f, Looks::TextDark);
}

// Title and text stay empty until GymPerkDescriptionPresenter has a perk to describe.
void BuildPerkDescriptionWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {760.0f, 480.0f});
    Text(view, TextRole::Title, "Title", *panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 70.0f}, {0.0f, -60.0f},
         36.0f);
    Text(view, TextRole::Value, "Value", *panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {-80.0f, -240.0f}, {0.0f, 10.0f},
         24.0f);
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

// Uses the same list as the level-up window, under the same container role, but with rows for
// records and a close button.
void BuildGymAchievementsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = UI::DimmedPanel(view, {760.0f, 640.0f});
    List(view, GymAchievementsPresenter::ItemKey, *panel);
    UI::CloseButton(view, panel, "CLOSE", 40.0f);
}

void BuildGymAchievement(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    UI::Place(root, {0.5f, 1.0f}, {0.5f, 1.0f}, {660.0f, 80.0f});
    // The background is kept because the two states recolour it at the end.
    Engine::Image& background = UI::Fill(root, Looks::Row);
    Text(item, TextRole::Title, "Title", root.transform(), {0.0f, 0.0f}, {0.25f, 1.0f}, {0.0f, 0.0f},
         {0.0f, 0.0f}, 24.0f);
    // The texts split the row at a quarter and end at 70%, 462 of 660; the button starts at 480.
    Text(item, TextRole::Value, "Value", root.transform(), {0.25f, 0.0f}, {0.7f, 1.0f}, {0.0f, 0.0f},
         {0.0f, 0.0f}, 22.0f);
    Engine::Button& collect = item.Button(ButtonRole::Upgrade, "Upgrade");
    UI::Place(collect.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {170.0f, 56.0f}, {-95.0f, 0.0f});
    collect.targetGraphic = &UI::Fill(collect.gameObject(), Looks::Accent);
    UI::Label(collect.transform(), "CLAIM", 22.0f, Looks::TextDark);
    // Gives the row its two looks, which the presenter selects when the record's `claimed` value
    // changes.
    ActiveColours(item, background);
}

}  // namespace Orvane::Features::Gym
