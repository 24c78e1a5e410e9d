#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Game::UI {

class BasePresenter;

// How many roots of a window the pool makes in advance.
struct WindowPool {
    bool warmUp = false;
    int32_t amount = 0;
};

// One window as its feature declares it: the key the console and scripts open it by, the template of its
// root with the code that builds it, and its pool.
struct WindowDeclaration {
    std::string key;
    std::string templateKey;
    Engine::Templates::BuiltInFactory build = nullptr;
    WindowPool pool;
};

// The windows the program's features declared, in declaration order, each with the presenter type that
// fills it. Filled by the features' registrations, like the type tables.
class WindowRegistry {
public:
    using PresenterFactory = std::unique_ptr<BasePresenter> (*)();
    struct Entry {
        WindowDeclaration window;
        PresenterFactory makePresenter = nullptr;
        const std::type_info* presenter = nullptr;
    };

    WindowRegistry() = delete;

    // Registers the root template as a built-in one. The same window again does nothing; another
    // presenter type or template under a key taken throws std::invalid_argument.
    static void Add(WindowDeclaration window, PresenterFactory makePresenter,
                    const std::type_info& presenter);
    static const std::vector<Entry>& Windows();
};

// Declares a window filled by presenter P (made with its parameterless constructor).
template <class P>
void RegisterWindow(WindowDeclaration window) {
    WindowRegistry::Add(
        std::move(window), []() -> std::unique_ptr<BasePresenter> { return std::make_unique<P>(); },
        typeid(P));
}

// The same for a presenter that names its window's key and template (`WindowKey`, `WindowTemplate`).
template <class P>
void RegisterWindow(Engine::Templates::BuiltInFactory build, WindowPool pool = {}) {
    RegisterWindow<P>(WindowDeclaration{P::WindowKey, P::WindowTemplate, build, pool});
}

// Makes one presenter per declared window and registers it under its key, then one pool of window roots
// per window in the context's composite pool of UIView. Designer data: {"type": "WindowProvider"}.
class WindowProvider final : public Core::DataProvider {
public:
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    // After the window manager disposed the presenters.
    void Dispose(Core::GameContext& ctx) override;

private:
    std::vector<std::unique_ptr<BasePresenter>> presenters_;
};

}  // namespace Orvane::Game::UI
