#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Context/Subscription.h"
#include "Core/Pools/BaseView.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class RectTransform;
class Canvas;
class CanvasGroup;
}  // namespace Orvane::Engine

namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Game::UI {

// The pooled root of one window: its own canvas (whose sorting order places it in the stack), the group
// that fades it, and the stateful view through which presenters reach its controls.
class UIView : public Core::BaseView {
public:
    Engine::GameObject* go = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::CanvasGroup* fadeGroup = nullptr;
    Engine::RectTransform* root = nullptr;
    StatefulUI::StatefulComponent* view = nullptr;
    Engine::CancellationTokenSource cts;

    // Starts the fade in the background; a fade still running on this root is left to its token.
    void Fade(float seconds, bool show);
    void OnGet(Core::GameContext& gameContext) override;
    void OnReclaim(Core::GameContext& gameContext) override;

protected:
    void OnDestroy() override { cts.Cancel(); }

private:
    Engine::Task<void> FadeLoop(float seconds, bool show, Engine::CancellationToken token);
};

// Fills one window and reacts to it; one per window key, living for the whole game.
class BasePresenter {
public:
    virtual ~BasePresenter();

    std::string key;
    UIView* view = nullptr;
    bool Opened = false;
    Core::GameContext* ctx = nullptr;
    Engine::CancellationTokenSource cts;

    virtual void Init();
    virtual void Bind(Core::GameContext& context, UIView& root);
    virtual void Open(Core::GameContext& context);
    virtual void Close(Core::GameContext& context);
    virtual void Dispose();

    void OnLocaleChanged(const Engine::LocaleInfo& locale);

    // Subscribes the handler for this opening: Close unsubscribes it.
    template <class T>
    Core::Subscription<T> Subscribe(Core::ISubscribable<T>& subscribable, Core::SubscriberOf<T> handler) {
        Core::Subscription<T> subscription = subscribable.Subscribe(std::move(handler));
        subscriptions.emplace_back([subscription] { subscription.Dispose(); });
        return subscription;
    }
    void DisposeSubscriptions();

    std::vector<std::function<void()>> subscriptions;

private:
    Engine::ILocalization* localization_ = nullptr;
    Engine::LocaleChangedHandlerId localeHandler_ = 0;
};

class UIModule;

// What drives every window manager from outside while it runs (the debug console's window commands,
// which know the game's own windows): attached on Init, detached on Dispose.
struct WindowManagerTools {
    void (*attach)(UIModule&) = nullptr;
    void (*detach)(const UIModule&) = nullptr;
};

// Opens windows by key above one another, fades them and closes them. Window roots go under the world
// canvas's window root, the message pop-up's under its pop-up root.
class UIModule final : public Core::ScriptableModule {
public:
    static constexpr float FadeInSeconds = 0.35f;
    static constexpr float FadeOutSeconds = 0.24f;

    Core::GameContext* gameContext = nullptr;
    Core::KeyBin<BasePresenter*>* presenters = nullptr;

    // Set once by the registration of the feature that has the tools.
    static void UseTools(WindowManagerTools tools);

    ~UIModule() override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    void Open(std::string_view key, Core::GameContext& ctx);
    void Open(std::string_view key) { Open(key, *gameContext); }
    void Close(BasePresenter& presenter, Core::GameContext& ctx);
    void Close(std::string_view key, Core::GameContext& ctx);
    BasePresenter* Get(std::string_view key) const;
    template <class T>
    T* Get(std::string_view key) const {
        return dynamic_cast<T*>(Get(key));
    }
    // The windows open above the heads-up display.
    int32_t OpenedWindows() const;
    // Shows the message (a phrase key) unless a message is showing already; it takes the sorting of the
    // root it is parented under and does not join the window stack.
    void OpenPopUp(std::string_view message);
    void ClosePopUp(BasePresenter& presenter, Core::GameContext& ctx);
    // The open windows by sorting order, the top one last.
    const std::set<std::pair<int32_t, BasePresenter*>>& OpenWindows() const { return open_; }

private:
    Core::Publications publications_;
    // Open presenters by sorting order, so that closing one below others keeps the stack right.
    std::set<std::pair<int32_t, BasePresenter*>> open_;
    uint64_t backHandler_ = 0;
};

// The message pop-up's presenter: its text is the phrase key of the message.
class MessagePopUpPresenter : public BasePresenter {
public:
    static constexpr const char* WindowKey = "PopUp";
    static constexpr const char* WindowTemplate = "UI/PopUp";
    std::string text;

    MessagePopUpPresenter& SetData(std::string message);
    // Shows the message's phrase ("---" for a key without one).
    void Bind(Core::GameContext& context, UIView& root) override;
    // Plays the window's opening sequence.
    void Open(Core::GameContext& context) override;
};

struct OpenWindowCommand : Core::ICommand {
    std::string key;
};

struct CloseWindowCommand : Core::ICommand {
    StatefulUI::StatefulComponent* baseView = nullptr;
};

// Opens the window of each queued command's key.
class OpenWindowSubsystem final : public Core::CommandRunnerSubsystem<OpenWindowCommand> {
public:
    void Run(OpenWindowCommand command, Core::GameContext& ctx) override;
};

// Takes the command's view out of the context's bin of stateful views.
class CloseWindowSubsystem final : public Core::CommandRunnerSubsystem<CloseWindowCommand> {
public:
    void Run(CloseWindowCommand command, Core::GameContext& ctx) override;
};

// Adds presenters to the context's key bin under their window keys; the first of a key keeps it.
void RegisterPresenter(Core::GameContext& ctx, BasePresenter& presenter);

}  // namespace Orvane::Game::UI
