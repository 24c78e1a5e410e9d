#pragma once

#include <string>
#include <string_view>

#include "Core/Context/GameContext.h"
#include "Core/Pools/BaseView.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/KitNamespace.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Engine {
class Canvas;
class CanvasGroup;
}  // namespace Orvane::Engine

namespace Orvane::Game::UI {

// A pooled window of the older kind, which has no presenter, no place in the window stack and no fades.
class BaseUiView : public Core::BaseView {
public:
    Engine::Canvas* canvas = nullptr;
    Engine::CanvasGroup* fadeGroup = nullptr;
    Engine::RectTransform* root = nullptr;

    virtual void Open() {}
    virtual void Close() {}
};

template <class T = void>
class BaseUiController;

template <>
class BaseUiController<void> {
public:
    virtual ~BaseUiController() = default;
    virtual void Open(Core::GameContext& ctx) = 0;
    virtual void Close(Core::GameContext& ctx) = 0;
};

// Opens at most one view T (a BaseUiView) from the pool of ViewKey, under the world canvas's window root.
template <class T>
class BaseUiController : public BaseUiController<> {
public:
    WorldCanvas* worldCanvas = nullptr;
    Core::CompositePool<BaseUiView>* pool = nullptr;
    T* view = nullptr;

    virtual std::string_view ViewKey() const = 0;

    virtual void Init(Core::GameContext& ctx) {
        worldCanvas = WorldCanvas::First(ctx);
        pool = ctx.Get<Core::CompositePool<BaseUiView>>();
    }

    // A pooled view that is not a T goes back to its pool, logged, and nothing opens.
    void Open(Core::GameContext& ctx) override {
        Engine::Transform* parent = worldCanvas != nullptr && worldCanvas->uiRoot != nullptr
                                        ? &worldCanvas->uiRoot->transform()
                                        : nullptr;
        BaseUiView* taken = Core::Get(*pool, ViewKey(), parent, ctx);
        view = dynamic_cast<T*>(taken);
        if (view == nullptr) {
            if (taken != nullptr)
                Core::Reclaim(*pool, taken->key, taken, ctx, true);
            Engine::Log::Error("The view " + std::string(ViewKey()) + " is not of its controller's kind");
            return;
        }
        SetUpView(*view);
        view->Open();
    }

    void Close(Core::GameContext& ctx) override {
        if (view == nullptr)
            return;
        T* closing = view;
        view = nullptr;
        closing->Close();
        Core::Reclaim(*pool, closing->key, static_cast<BaseUiView*>(closing), ctx, true);
    }

protected:
    virtual void SetUpView(T&) {}
};

// The base of small widgets.
class Widget : public Engine::Component {};

}  // namespace Orvane::Game::UI
