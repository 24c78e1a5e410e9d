/*
 * Builds the settings window and the restored-purchases note in code, and connects them to the
 * settings model. The Build functions lay out the parts and tag them with roles; Bind finds them
 * by those same roles and attaches listeners, skipping switches and a dropdown it cannot find. A
 * click on a switch flips a value in the model, and the row changes its look through a
 * subscription to that value, not from the click itself. The unstick button acts on the first
 * character in the context's bin.
 */
#include "Features/Settings/Private/SettingsPresenter.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Settings/SettingsModel.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Settings {

using StatefulUI::ButtonRole;
using StatefulUI::DropdownRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using UI::Fill;
using UI::Place;
using UI::Style;
namespace Looks = UI::WindowLooks;

namespace {

// Every button of the role gets `action` as its one listener.
template <class Action>
void SetButtons(StatefulComponent& c, ButtonRole role, Action action) {
    // A role can stand on several buttons, so all of them are wired; a reference whose button is
    // gone is passed over.
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, role))
        if (Engine::Button* button = reference->Button.Get()) {
            // Clearing first keeps a second Bind of the same view from stacking listeners, which
            // would flip a switch twice per click and leave it unchanged.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(action);
        }
}

// The first settings model in the context's bin, or null when there is none yet; callers must
// check.
SettingsModel* Model(Core::GameContext& ctx) {
    const Core::Bin<SettingsModel*>& models = ctx.GetBin<SettingsModel*>();
    return models.elems.length > 0 ? models.elems.data[0] : nullptr;
}

// One row of the switch table. The member pointers let a single loop in Bind serve every switch:
// `value` picks the variable to watch, `flip` the model method the button calls.
struct Switch {
    InnerComponentRole role;
    Core::DataVar<bool>* SettingsData::*value;
    void (SettingsModel::*flip)();
};
constexpr Switch Switches[] = {
    {InnerComponentRole::Sound, &SettingsData::sounds, &SettingsModel::SwitchSound},
    {InnerComponentRole::Music, &SettingsData::music, &SettingsModel::SwitchMusic},
    {InnerComponentRole::Haptic, &SettingsData::haptic, &SettingsModel::SwitchHaptic},
    {InnerComponentRole::Quality, &SettingsData::quality, &SettingsModel::SwitchQuality},
};

// Fills the language dropdown in the order of Locales(), so an option's index is also the locale's
// index that SetLocale expects. Leaves the window as it is when it has no usable dropdown.
void BindLanguage(Core::GameContext& ctx, StatefulComponent& window, SettingsModel& model) {
    StatefulUI::DropdownReference* reference = StatefulUISupport::GetDropdown(window, DropdownRole::Language);
    Engine::Dropdown* dropdown = nullptr;
    // The reference holds either a rich or a plain dropdown, and IsRich tells which field to read.
    if (reference != nullptr)
        dropdown = reference->IsRich ? reference->DropdownFieldRich.Get() : reference->DropdownField.Get();
    if (dropdown == nullptr)
        return;
    Engine::ILocalization& localization = Engine::Services::Localization();
    const std::vector<Engine::LocaleInfo>& locales = localization.Locales();
    std::vector<Engine::Dropdown::OptionData> options;
    options.reserve(locales.size());
    // Stays 0, the first option, when no listed locale has the selected locale's code.
    int32_t selected = 0;
    for (std::size_t i = 0; i < locales.size(); ++i) {
        options.push_back({locales[i].nativeName, {}});
        if (locales[i].code == localization.SelectedLocale().code)
            selected = static_cast<int32_t>(i);
    }
    // Old listeners go before the options and value are set, and the value is set without
    // notifying, so filling the list neither plays the sound nor selects a language.
    dropdown->onValueChanged.RemoveAllListeners();
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueWithoutNotify(selected);
    dropdown->RefreshShownValue();
    Core::GameContext* c = &ctx;
    // The listener keeps a pointer to the context and a reference to the model, so both must
    // outlive it.
    dropdown->onValueChanged.AddListener([c, &model](int32_t index) {
        UI::UIExtensions::PlayCloseSound(*c);
        model.SetLocale(index);
    });
}

}  // namespace

// Buttons that need no model are wired first, so closing, restoring and unsticking still work when
// the model is absent; the language and the switches are then left unbound.
void SettingsPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulComponent& window = *root.view;
    Core::GameContext* c = &context;
    UI::UIExtensions::BindCloseButtons(*this, context);
    SetButtons(window, ButtonRole::Restore, [c] {
        UI::UIExtensions::PlayCloseSound(*c);
        // The store has nothing to restore from yet: the request ends here and the note shows regardless.
        UI::UIExtensions::Open(*c, RestoredPresenter::WindowKey);
    });
    // Restock is the role carried by the button labelled UNSTICK. The result is dropped: a refused
    // request leaves the window open without a sound.
    SetButtons(window, ButtonRole::Restock, [this, c] { Unstick(*c); });

    SettingsModel* model = Model(context);
    if (model == nullptr)
        return;
    BindLanguage(context, window, *model);
    for (const Switch& entry : Switches) {
        StatefulComponent* component = window.GetInnerComponent(entry.role);
        if (component == nullptr)
            continue;
        // The subscription can fire after the row has been destroyed, so it holds a handle and
        // checks it rather than keeping a bare pointer.
        Engine::Handle<StatefulComponent> shown(component);
        // The callback receives the old value and then the new one; only the new one decides the
        // state.
        Subscribe<bool>(*(model->data->*entry.value), [shown](const bool&, const bool& on) {
            if (StatefulComponent* view = shown.Get())
                view->SetState(on ? StateRole::Active : StateRole::Inactive);
        });
        // The click only changes the model. The member pointer is copied into the listener, which
        // runs long after this loop has ended.
        SetButtons(*component, ButtonRole::ItemAction, [c, model, flip = entry.flip] {
            UI::UIExtensions::PlayCloseSound(*c);
            (model->*flip)();
        });
    }
}

// Gives false, with no side effects, when there is no character or the quiet time has not passed.
bool SettingsPresenter::Unstick(Core::GameContext& context) {
    const Core::Bin<Character::CharacterCore*>& characters = context.GetBin<Character::CharacterCore*>();
    if (characters.elems.length == 0)
        return false;
    Character::CharacterCore& character = *characters.elems.data[0];
    // With lastAttack at 100.0, a click at 102.5 is refused (2.5 < 3) and one at 103.0 goes
    // through.
    if (Engine::Time::time() - character.lastAttack < QuietSeconds)
        return false;
    UI::UIExtensions::PlayCloseSound(context);
    Core::Execute(context, Character::CharacterDeathCommand{{}, &character});
    // Closing comes last: only a constant is returned afterwards, so nothing here relies on the
    // window still being there. True is given even without a UI module, since the death command
    // has already been issued.
    if (UI::UIModule* module = context.Find<UI::UIModule>())
        module->Close(*this, context);
    return true;
}

void RestoredPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    UI::UIExtensions::BindCloseButtons(*this, context);
}

namespace {

// The dimmed panel with its title, shared by both windows. The title's anchors span the panel's
// width, so its x size is a difference: on a 760 wide panel, -60 leaves 700.
Engine::Transform* Panel(StatefulUI::ViewBuilder& view, Engine::Vector2 size, const char* title) {
    Engine::Transform* panel = UI::DimmedPanel(view, size);
    Engine::TextLabel& header = UI::Label(*panel, title, 52.0f, Looks::Accent);
    Place(header.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 60.0f}, {0.0f, -45.0f});
    return panel;
}

}  // namespace

// The roles given here are the contract with SettingsPresenter::Bind. A row or dropdown with
// another role would still be drawn but would do nothing, as Bind skips what it cannot find.
void BuildSettingsWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = Panel(view, {760.0f, 680.0f}, "SETTINGS");

    const struct {
        InnerComponentRole role;
        const char* name;
        const char* caption;
    } switches[] = {{InnerComponentRole::Sound, "Sound", "SOUND"},
                    {InnerComponentRole::Music, "Music", "MUSIC"},
                    {InnerComponentRole::Haptic, "Haptic", "VIBRATION"},
                    {InnerComponentRole::Quality, "Quality", "HIGH QUALITY"}};
    // Offset of the current row from the panel's top edge. The four rows land at -115, -189, -263
    // and -337, and the loop leaves y at -411, which puts the dropdown at -421; another row moves
    // the dropdown down by itself.
    float y = -115.0f;
    for (const auto& entry : switches) {
        StatefulComponent& row = view.Inner(entry.role, entry.name, panel);
        Place(row.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, 64.0f}, {0.0f, y});
        Fill(row.gameObject(), Looks::Row);
        StatefulUI::ViewBuilder rowView(row);
        Engine::TextLabel& caption = UI::Label(row.transform(), entry.caption, 34.0f, Looks::Text, false);
        // The caption gives up 200 units of the row's width and shifts 80 to the left, which keeps
        // it clear of the 140 wide switch on the right.
        Place(caption.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-200.0f, 0.0f}, {-80.0f, 0.0f});
        Engine::Button& button = rowView.Button(ButtonRole::ItemAction, "Switch");
        Place(button.gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {140.0f, 52.0f}, {-90.0f, 0.0f});
        // This fill is the look of the off state: the On panel covers it with its own, while the
        // Off panel has only a label and lets it show through.
        button.targetGraphic = &Fill(button.gameObject(), Looks::RowInactive);
        Engine::GameObject& on = rowView.Panel("On", &button.transform());
        Place(on, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        Fill(on, Looks::Accent);
        UI::Label(on.transform(), "ON", 30.0f, Looks::TextDark, true);
        Engine::GameObject& off = rowView.Panel("Off", &button.transform());
        Place(off, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        UI::Label(off.transform(), "OFF", 30.0f, Looks::Text, true);
        // The two panels name the same pair of states in opposite order, so one shows while the
        // other is hidden.
        UI::ShowIn(rowView, StateRole::Active, StateRole::Inactive, on);
        UI::ShowIn(rowView, StateRole::Inactive, StateRole::Active, off);
        y -= 74.0f;
    }

    Engine::RichDropdown& language = view.Dropdown(DropdownRole::Language, "Language", panel);
    Place(language.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {500.0f, 64.0f}, {0.0f, y - 10.0f});
    language.targetGraphic = &Fill(language.gameObject(), Looks::Row);
    language.captionText = &UI::Label(language.transform(), "", 34.0f, Looks::Text, true);

    UI::WideButton(view, ButtonRole::Restore, "Restore", panel, "RESTORE", {-170.0f, 140.0f}, Looks::Accent);
    UI::WideButton(view, ButtonRole::Restock, "Unstick", panel, "UNSTICK", {170.0f, 140.0f}, Looks::Accent);
    UI::WideButton(view, ButtonRole::Close, "Close", panel, "CLOSE", {0.0f, 50.0f}, Looks::Close);
}

// The OK button is a close button, which is all RestoredPresenter::Bind has to wire.
void BuildRestoredWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform* panel = Panel(view, {720.0f, 420.0f}, "PURCHASES RESTORED");
    UI::CloseButton(view, panel, "OK", 70.0f);
}

}  // namespace Orvane::Features::Settings
