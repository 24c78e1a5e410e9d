/*
 * Runs a dialogue window that types its phrases letter by letter. SetData has to come before Bind,
 * which fills in the portrait and name, wires both buttons and starts the first phrase. Each
 * phrase is typed by a detached coroutine holding the run number it started with; once typingRun_
 * differs, the coroutine ends after its current delay. A Skip click only sets skipRequested, which
 * the coroutine reads at its next step, while the action button calls Next to start another phrase
 * or finish.
 */
#include "Features/Quests/DialoguePresenter.h"

#include <utility>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/UI/WindowTemplates.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Quests {

using StatefulUI::ButtonRole;
using StatefulUI::ImageRole;
using StatefulUI::TextRole;
namespace Looks = UI::WindowLooks;

namespace {

template <class Action>
void SetButton(StatefulUI::StatefulComponent& c, ButtonRole role, Action action) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, role))
        if (Engine::Button* button = reference->Button.Get()) {
            // Old listeners are dropped before the new one goes on, so binding the window again
            // doesn't make one click call Next twice.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(action);
        }
}

void ShowButton(StatefulUI::StatefulComponent& c, ButtonRole role, bool shown) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, role))
        if (Engine::Button* button = reference->Button.Get())
            button->gameObject().SetActive(shown);
}

bool Punctuation(char letter) {
    return letter == '.' || letter == ',' || letter == '!' || letter == '?';
}

}  // namespace

void DialoguePresenter::SetData(Data data) {
    dialogue = std::move(std::get<0>(data));
    callback = std::move(std::get<1>(data));
    npcIcon = std::move(std::get<2>(data));
    npcName = std::move(std::get<3>(data));
}

void DialoguePresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    StatefulUI::StatefulComponent& c = *root.view;
    StatefulUISupport::SetImage(c, ImageRole::Icon, npcIcon, context);
    c.SetText(TextRole::Title, npcName);
    dialoguesIdx = 0;
    SetButton(c, ButtonRole::ItemAction, [this] { Next(); });
    SetButton(c, ButtonRole::Skip, [this] { skipRequested = true; });
    StartTyping();
}

void DialoguePresenter::Close(Core::GameContext& context) {
    // Ends a phrase still being typed: its coroutine wakes from the delay, finds another run
    // number and leaves without touching the view.
    ++typingRun_;
    BasePresenter::Close(context);
}

void DialoguePresenter::Next() {
    ++dialoguesIdx;
    if (dialoguesIdx < static_cast<int32_t>(dialogue.size())) {
        StartTyping();
        return;
    }
    // The window is closed before the callback runs, so a dialogue set up by the callback isn't
    // shut by this call. Without a context or a UI module the callback still runs.
    if (UI::UIModule* module = ctx != nullptr ? ctx->Find<UI::UIModule>() : nullptr)
        module->Close(*this, *ctx);
    // Taken out first: the callback may set the next dialogue.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done)
        done();
}

void DialoguePresenter::StartTyping() {
    // An empty list has nothing to type: the button shows at once and closes the window.
    const std::string key = dialoguesIdx < static_cast<int32_t>(dialogue.size())
                                ? dialogue[static_cast<std::size_t>(dialoguesIdx)]
                                : std::string();
    std::string phrase = key.empty() && dialogue.empty()
                             ? std::string()
                             : StatefulUI::LocalizationUtils::GetPhrase(key, "---");
    // The raised number goes to the new coroutine, so a run still waiting on a delay no longer
    // matches. The phrase is moved into the coroutine's own parameter, as typing goes on after
    // this call returns.
    Engine::Forget(Type(std::move(phrase), ++typingRun_));
}

Engine::Task<void> DialoguePresenter::Type(std::string phrase, uint64_t run) {
    if (view == nullptr || view->view == nullptr)
        co_return;
    StatefulUI::StatefulComponent* c = view->view;
    c->SetText(TextRole::Description, "");
    // A click left over from the phrase before must not skip this one.
    skipRequested = false;
    ShowButton(*c, ButtonRole::ItemAction, false);
    // Skip stands where the action button will: offered while the phrase types, gone once it is out.
    ShowButton(*c, ButtonRole::Skip, true);
    // The count goes up to and including the full size, so the whole phrase is shown and one last
    // delay passes before the buttons change. For "Hi!" the steps show "", "H", "Hi" and "Hi!",
    // waiting 0.025, 0.025, 0.125 and 0.025 seconds, 0.2 in all.
    for (std::size_t count = 0; count <= phrase.size(); ++count) {
        if (skipRequested) {
            c->SetText(TextRole::Description, phrase);
            skipRequested = false;
            break;
        }
        // The letters of a multi-byte character appear together.
        if (count < phrase.size() && (static_cast<unsigned char>(phrase[count]) & 0xC0) == 0x80)
            continue;
        c->SetText(TextRole::Description, std::string_view(phrase).substr(0, count));
        const bool pause = count < phrase.size() && Punctuation(phrase[count]);
        co_await Engine::Delay(pause ? PauseSeconds : LetterSeconds);
        // Much can change during the delay: a newer run, a close, or another view under the same
        // presenter. The pointer c is used again only after this test.
        if (run != typingRun_ || view == nullptr || view->view != c)
            co_return;
    }
    ShowButton(*c, ButtonRole::Skip, false);
    ShowButton(*c, ButtonRole::ItemAction, true);
}

void BuildDialogueWindow(Engine::GameObject& root) {
    using UI::Fill;
    using UI::Place;
    using UI::Style;
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::GameObject& band = view.Panel("Band");
    Place(band, {0.0f, 0.0f}, {1.0f, 0.0f}, {-80.0f, 360.0f}, {0.0f, 220.0f});
    Fill(band, Looks::Panel);
    Engine::Image& portrait = view.Image(ImageRole::Icon, "Portrait", {}, &band.transform());
    Place(portrait.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {260.0f, 260.0f}, {170.0f, 0.0f});
    portrait.color = Looks::Row;
    Engine::RichText& name = view.Text(TextRole::Title, "Name", {}, &band.transform());
    Place(name.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-360.0f, 70.0f}, {160.0f, -50.0f});
    Style(name, 44.0f, Looks::Accent, false);
    Engine::RichText& phrase = view.Text(TextRole::Description, "Phrase", {}, &band.transform());
    Place(phrase.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-700.0f, -120.0f}, {110.0f, -20.0f});
    Style(phrase, 38.0f, Looks::Text, false);
    // Skip and Next share the corner: the one shows while the phrase types, the other once it is out.
    const struct {
        ButtonRole role;
        const char* name;
        const char* caption;
        const Engine::Color& color;
    } corner[] = {{ButtonRole::Skip, "Skip", "SKIP", Looks::Row}, {ButtonRole::ItemAction, "Next", "NEXT", Looks::Accent}};
    for (const auto& button : corner) {
        Engine::Button& control = view.Button(button.role, button.name, &band.transform());
        Place(control.gameObject(), {1.0f, 0.0f}, {1.0f, 0.0f}, {280.0f, 84.0f}, {-170.0f, 70.0f});
        control.targetGraphic = &Fill(control.gameObject(), button.color);
        // The accent is recognised by its address, which works because the struct holds references
        // to the Looks colours. With copied colours the test would never match, and NEXT would
        // lose its dark text.
        UI::Label(control.transform(), button.caption, 32.0f,
                  &button.color == &Looks::Accent ? Looks::TextDark : Looks::Text);
    }
}

}  // namespace Orvane::Features::Quests
