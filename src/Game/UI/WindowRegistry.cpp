/*
 * Keeps the program-wide list of declared windows and turns it into live objects for a context.
 * Provide walks the list twice, first making and registering presenters, then starting the pools
 * of roots. A window added after that gets neither until Provide runs again.
 */
#include "Game/UI/WindowRegistry.h"

#include <stdexcept>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Tasks/WhenAll.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Game::UI {

namespace {
std::vector<WindowRegistry::Entry>& Entries() {
    static std::vector<WindowRegistry::Entry> entries;
    return entries;
}
}  // namespace

void WindowRegistry::Add(WindowDeclaration window, PresenterFactory makePresenter,
                         const std::type_info& presenter) {
    if (window.key.empty() || window.templateKey.empty() || makePresenter == nullptr)
        throw std::invalid_argument("A window needs a key, a template and a presenter");
    for (const Entry& entry : Entries()) {
        if (entry.window.key != window.key)
            continue;
        // Only the presenter type and template are compared. A repeat with a different pool or
        // builder is accepted, and the first declaration stays in force.
        if (*entry.presenter != presenter || entry.window.templateKey != window.templateKey)
            throw std::invalid_argument("The window " + window.key + " is declared twice");
        return;
    }
    // Has to come before the push below, which moves the declaration away.
    if (window.build != nullptr)
        Engine::Templates::RegisterBuiltIn(window.templateKey, window.build);
    Entries().push_back(Entry{std::move(window), makePresenter, &presenter});
}

const std::vector<WindowRegistry::Entry>& WindowRegistry::Windows() {
    return Entries();
}

Engine::Task<void> WindowProvider::Provide(Core::GameContext& ctx) {
    presenters_.clear();
    for (const WindowRegistry::Entry& entry : WindowRegistry::Windows()) {
        presenters_.push_back(entry.makePresenter());
        // The key must be set first, because RegisterPresenter files the presenter under it.
        presenters_.back()->key = entry.window.key;
        RegisterPresenter(ctx, *presenters_.back());
    }
    // All pools start together; a failure of any fails Provide once all have ended.
    Core::CompositePool<UIView>& pools = *ctx.Get<Core::CompositePool<UIView>>();
    std::vector<Engine::Task<void>> registrations;
    registrations.reserve(WindowRegistry::Windows().size());
    for (const WindowRegistry::Entry& entry : WindowRegistry::Windows())
        registrations.push_back(pools.RegisterPool(ctx, entry.window.key,
                                                   Core::ComponentReference<UIView>(entry.window.templateKey),
                                                   entry.window.pool.warmUp, entry.window.pool.amount));
    co_await Engine::WhenAll(std::move(registrations));
}

void WindowProvider::Dispose(Core::GameContext& ctx) {
    // Pools go while the presenters still exist, since Close listeners on window roots hold
    // references to them.
    ctx.Get<Core::CompositePool<UIView>>()->Dispose();
    presenters_.clear();
}

}  // namespace Orvane::Game::UI
