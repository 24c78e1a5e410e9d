/*
 * Opens and closes windows: a presenter found by its key is bound to a pooled root, which is shown
 * and faded in, and on closing the root is reclaimed while it fades out. Open windows are kept by
 * sorting order, so the last entry is the top one, the one that going back closes. The message
 * pop-up goes through similar steps outside that list and relies on its presenter's Opened flag
 * alone. RegisterPresenter fills the bin that lookups read, and a lookup finds nothing until Init
 * has pointed the module at that bin.
 */
#include "Features/UI/UIModule.h"

#include <cxxabi.h>
#include <algorithm>
#include <memory>
#include <typeinfo>
#include <utility>

#include "Core/Pools/CompositePool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Input/BackRequest.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Features/UI/WindowConsoleCommands.h"
#include "Features/UI/WorldCanvas.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/StatefulUiUtils.h"

namespace Orvane::Features::UI {

namespace {
// Each half of the range has its own cubic and they meet at 0.5: x = 0.25 gives y = 0.5 and
// 0.0625, x = 0.75 gives y = 1.5 and 0.9375.
float InOutCubic(float x) {
    float y = 2.0f * x;
    return y < 1.0f ? 0.5f * y * y * y : 0.5f * ((y - 2.0f) * (y - 2.0f) * (y - 2.0f) + 2.0f);
}
// Fast at first, then slowing: x = 0.5 already gives 0.875. Below 0 the result goes negative,
// which FadeLoop clamps.
float OutCubic(float x) {
    return (x - 1.0f) * (x - 1.0f) * (x - 1.0f) + 1.0f;
}

// The presenter's class name without its namespaces.
std::string TypeNameOf(const BasePresenter& presenter) {
    // typeid on a reference to a polymorphic class gives the class of the object itself, not
    // BasePresenter.
    const char* mangled = typeid(presenter).name();
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free and
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

// Returns at once and leaves the loop running. The token comes from the source that OnGet cancels
// when the root is used again.
void UIView::Fade(float seconds, bool show) {
    Engine::Forget(FadeLoop(seconds, show, cts.Token()));
}

// Runs without a fade group too: the time still passes, so a root that cannot fade is still
// deactivated after the same delay.
Engine::Task<void> UIView::FadeLoop(float seconds, bool show, Engine::CancellationToken token) {
    if (fadeGroup != nullptr) {
        // Input is switched at the start of the fade, so a window on its way out takes no more
        // clicks.
        fadeGroup->blocksRaycasts = show;
        fadeGroup->interactable = show;
        fadeGroup->alpha = show ? 0.0f : 1.0f;
    }
    float t = 0.0f;
    // The last pass runs past the end and the clamp lands it on the final value: with 0.25 seconds
    // and frames of 0.1, t reaches 0.3, p is 1.2 and the eased 1.032 becomes 1. Fading out, the
    // same p gives -0.728, which becomes 0.
    while (t <= seconds) {
        t += Engine::Time::deltaTime();
        float p = t / seconds;
        float alpha = show ? InOutCubic(p) : OutCubic(1.0f - p);
        if (fadeGroup != nullptr)
            fadeGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
        co_await Engine::NextFrame(token);
    }
    // Deactivation waits for the end of the fade, otherwise the fade-out would never be seen.
    if (!show)
        gameObject().SetActive(false);
}

void UIView::OnGet(Core::GameContext&) {
    if (root != nullptr) {
        // Stretched over the parent; a template laid out at a size of its own has its corner-anchored
        // controls placed again in the real one.
        root->SetAnchorMin({0.0f, 0.0f});
        // The size delta is measured against the span of the anchors, so with anchors at opposite
        // corners a zero delta means exactly the parent's size.
        root->SetAnchorMax({1.0f, 1.0f});
        root->SetSizeDelta({0.0f, 0.0f});
        // A copy warmed up under its pool's root, which has no rectangle, comes here keeping the world
        // origin as its place: it is set over the parent's middle again.
        root->SetAnchoredPosition({0.0f, 0.0f});
    }
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // A fade-out from the previous use may still be running, and its last step would deactivate
    // the window just opened.
    cts.Cancel();
    // The fade-out that parked this copy left it clear and untouchable; the message pop-up, which does
    // not fade in, would show nothing the second time.
    if (fadeGroup != nullptr) {
        fadeGroup->alpha = 1.0f;
        fadeGroup->blocksRaycasts = true;
        fadeGroup->interactable = true;
    }
    // Later fades need a token that is not already cancelled.
    cts = Engine::CancellationTokenSource();
}

// Unlike other pooled views the root stays in place while it fades out.
void UIView::OnReclaim(Core::GameContext&) {
    Fade(UIModule::FadeOutSeconds, false);
}

// Covers a presenter that was never disposed; Dispose clears the pointer, so the handler is not
// removed twice.
BasePresenter::~BasePresenter() {
    if (localization_ != nullptr)
        localization_->RemoveLocaleChanged(localeHandler_);
}

void BasePresenter::ReadData(const Engine::AssetNode& asset) {
    key = asset.String("key");
}

// The locale handler captures `this`, so the presenter must stay at its address until Dispose or
// the destructor removes the handler.
void BasePresenter::Init() {
    cts = Engine::CancellationTokenSource();
    Opened = false;
    localization_ = &Engine::Services::Localization();
    localeHandler_ = localization_->AddLocaleChanged(
        [this](const Engine::LocaleInfo& locale) { OnLocaleChanged(locale); });
}

void BasePresenter::Bind(Core::GameContext& context, UIView& root) {
    ctx = &context;
    view = &root;
}

void BasePresenter::Open(Core::GameContext&) {
    Opened = true;
}

void BasePresenter::Close(Core::GameContext&) {
    Opened = false;
    DisposeSubscriptions();
}

void BasePresenter::DisposeSubscriptions() {
    // Taken first, so that a handler run by a disposal cannot change the list being walked.
    std::vector<std::function<void()>> kept = std::move(subscriptions);
    // A subscription added while the disposals run lands in this emptied list and waits for the
    // next call.
    subscriptions.clear();
    for (auto& dispose : kept)
        dispose();
}

void BasePresenter::Dispose() {
    cts.Cancel();
    DisposeSubscriptions();
    if (localization_ != nullptr)
        localization_->RemoveLocaleChanged(localeHandler_);
    localization_ = nullptr;
}

// Close leaves `view` pointing at the root it gave back, so the Opened check is what keeps a
// closed presenter from touching it.
void BasePresenter::OnLocaleChanged(const Engine::LocaleInfo&) {
    if (Opened && view != nullptr && view->view != nullptr)
        view->view->LocalizeRecursively();
}

// The key must be set before this call, because its hash is the entry that UIModule::Get looks up.
// The first presenter under a hash keeps it; a later one is initialised but not added.
void RegisterPresenter(Core::GameContext& ctx, BasePresenter& presenter) {
    presenter.Init();
    Core::KeyBin<BasePresenter*>& bin = ctx.GetKeyBin<BasePresenter*>();
    int32_t hash = Core::StringHash(presenter.key);
    if (!Core::Has(bin, hash))
        Core::Add(bin, hash, &presenter);
    Engine::Log::Info("Provided presenter: " + TypeNameOf(presenter) + " with key: " + presenter.key);
}

UIModule::~UIModule() {
    WindowConsoleCommands::Remove(*this);
}

void UIModule::Init(Core::GameContext& ctx) {
    publications_.Slot<UIModule>(ctx, this);
    gameContext = &ctx;
    presenters = &ctx.GetKeyBin<BasePresenter*>();
    open_.clear();
    // Init may run again, and without this the earlier handler would stay and one back request
    // would close two windows.
    Engine::Input::RemoveBackRequested(backHandler_);
    // Going back closes the top window; the heads-up display at the bottom of the stack stays.
    backHandler_ = Engine::Input::AddBackRequested([this] {
        if (!open_.empty() && open_.rbegin()->second->key != "HUD")
            Close(*open_.rbegin()->second, *gameContext);
    });
    WindowConsoleCommands::Add(*this);
}

BasePresenter* UIModule::Get(std::string_view key) const {
    BasePresenter* found = nullptr;
    if (presenters != nullptr)
        Core::TryGet(*presenters, Core::StringHash(key), found);
    return found;
}

void UIModule::Open(std::string_view key, Core::GameContext& ctx) {
    BasePresenter* presenter = Get(key);
    if (presenter == nullptr) {
        Engine::Log::Error("No presenters registered for key " + std::string(key));
        return;
    }
    // A presenter holds a single view, so it cannot be open twice.
    if (presenter->Opened)
        return;
    // One above the highest order, not the count plus one: with 1 and 3 left after 2 was closed,
    // the count would give 3 again, while this gives 4.
    int32_t order = open_.empty() ? 1 : open_.rbegin()->first + 1;
    UIView* root = WorldCanvas::Create<UIView>(ctx, key);
    if (root->canvas != nullptr)
        root->canvas->sortingOrder = order;
    // Entered before Bind, so a window that Bind itself opens gets a higher order.
    open_.emplace(order, presenter);
    presenter->Bind(ctx, *root);
    root->gameObject().SetActive(true);
    // Layout groups place only active children: what Bind filled while the root was hidden is laid
    // out now that it shows.
    StatefulUI::StatefulUiUtils::ForceRebuildLayout(root->gameObject());
    root->Fade(FadeInSeconds, true);
    presenter->Open(ctx);
}

void UIModule::Close(BasePresenter& presenter, Core::GameContext& ctx) {
    // Closing a window that is not open would hand its root back twice.
    auto entry =
        std::find_if(open_.begin(), open_.end(), [&](const auto& e) { return e.second == &presenter; });
    if (entry == open_.end() || presenter.view == nullptr)
        return;
    // Erased first, so a nested Close of the same presenter finds no entry and returns.
    open_.erase(entry);
    Core::Reclaim(*ctx.Get<Core::CompositePool<UIView>>(), presenter.view->key, presenter.view, ctx, false);
    // Clears Opened, without which the next Open would return early.
    presenter.Close(ctx);
}

void UIModule::Close(std::string_view key, Core::GameContext& ctx) {
    if (BasePresenter* presenter = Get(key))
        Close(*presenter, ctx);
}

// The bottom entry, the heads-up display, is not counted: three entries give 2, and an empty list
// gives 0 rather than -1.
int32_t UIModule::OpenedWindows() const {
    return std::max(static_cast<int32_t>(open_.size()) - 1, 0);
}

void UIModule::OpenPopUp(std::string_view message) {
    auto* presenter = Get<MessagePopUpPresenter>("PopUp");
    if (presenter == nullptr) {
        Engine::Log::Error("No presenters registered for key PopUp");
        return;
    }
    // While one message shows, a further one is dropped, not queued.
    if (presenter->Opened)
        return;
    // Must come before Bind, which reads the text once.
    presenter->text.assign(message);
    Core::GameContext& ctx = *gameContext;
    UIView* root = WorldCanvas::CreatePopUp<UIView>(ctx, "PopUp");
    presenter->Bind(ctx, *root);
    root->gameObject().SetActive(true);
    presenter->Open(ctx);
    if (root->canvas != nullptr)
        root->canvas->overrideSorting = false;
}

// The pop-up has no entry in `open_`, so Opened is what prevents its root from being handed back
// twice.
void UIModule::ClosePopUp(BasePresenter& presenter, Core::GameContext& ctx) {
    if (!presenter.Opened || presenter.view == nullptr)
        return;
    Core::Reclaim(*ctx.Get<Core::CompositePool<UIView>>(), presenter.view->key, presenter.view, ctx, false);
    presenter.Close(ctx);
}

MessagePopUpPresenter& MessagePopUpPresenter::SetData(std::string message) {
    text = std::move(message);
    return *this;
}

void MessagePopUpPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view != nullptr)
        root.view->SetText(StatefulUI::TextRole::Description,
                           StatefulUI::LocalizationUtils::GetPhrase(text, "---"));
}

// OpenPopUp activates the root before this call, so the sequence starts on an active object; a
// root without one simply appears.
void MessagePopUpPresenter::Open(Core::GameContext& context) {
    BasePresenter::Open(context);
    if (view != nullptr && view->view != nullptr &&
        view->view->HasSequencer(StatefulUI::SequenceRole::PopUpOpen))
        view->view->GetSequencer(StatefulUI::SequenceRole::PopUpOpen)->Play();
}

void OpenWindowSubsystem::Run(OpenWindowCommand command, Core::GameContext& ctx) {
    ctx.Get<UIModule>()->Open(command.key, ctx);
}

void CloseWindowSubsystem::Run(CloseWindowCommand command, Core::GameContext& ctx) {
    Core::Remove(ctx.GetBin<StatefulUI::StatefulComponent*>(), command.baseView);
}

void UIModule::Dispose(Core::GameContext&) {
    publications_.Withdraw();
    Engine::Input::RemoveBackRequested(std::exchange(backHandler_, 0));
    WindowConsoleCommands::Remove(*this);
    if (presenters == nullptr)
        return;
    // `iteration` lists the indexes of the entries in use, so the walk goes through it rather than
    // straight over `elems`. The presenters must be disposed before the bin that holds their
    // pointers.
    for (int32_t i = 0; i < presenters->iteration.length; ++i)
        presenters->elems.data[presenters->iteration.data[i]]->Dispose();
    Core::Dispose(*presenters);
    open_.clear();
}

}  // namespace Orvane::Features::UI
