#pragma once

#include <string_view>

#include "Core/Boot/SceneProvider.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class Canvas;
}

namespace Orvane::Game::UI {

// The screen canvas the whole interface is drawn on, with one parent each for world-anchored elements,
// windows, message pop-ups and screen-space particles. Scene data; readers take the first one published.
//
// The factory forms below take the first canvas of the context and hand out pooled views under its
// roots (at the scene's top while none is published). World elements are added to the context's element
// bin, whose listener places them at once; their owner removes them from that bin before reclaiming them.
class WorldCanvas final : public Engine::Component {
public:
    Engine::Canvas* canvas = nullptr;
    Engine::Canvas* worldCanvas = nullptr;  // no code reads it
    Engine::RectTransform* rt = nullptr;    // its size is the canvas size the projection uses
    Engine::RectTransform* worldRoot = nullptr;
    Engine::RectTransform* uiRoot = nullptr;
    Engine::RectTransform* popUpRoot = nullptr;
    Engine::RectTransform* psRoot = nullptr;

    // The first published canvas, or nullptr.
    static WorldCanvas* First(Core::GameContext& ctx) { return Core::Instance(ctx.GetBin<WorldCanvas*>()); }

    // A window view from the pool of `key`, under the window root.
    template <class T>
    static T* Create(Core::GameContext& ctx, std::string_view key) {
        WorldCanvas* first = First(ctx);
        return Core::CreatePooled<T>(ctx, key, first != nullptr ? first->uiRoot : nullptr);
    }

    // The message pop-up's view from the pool of `key`, under the pop-up root.
    template <class T>
    static T* CreatePopUp(Core::GameContext& ctx, std::string_view key) {
        WorldCanvas* first = First(ctx);
        return Core::CreatePooled<T>(ctx, key, first != nullptr ? first->popUpRoot : nullptr);
    }

    // A world element from the pool of T following `target`.
    template <class T>
    static T* Create(Core::GameContext& ctx, Engine::Transform* target, const Engine::Vector3& offset) {
        T* element = Core::CreatePooled<T>(ctx, WorldRoot(ctx));
        element->SetTarget(target);
        return Register(ctx, element, offset);
    }

    // A world element from the pool of T at a fixed world point.
    template <class T>
    static T* Create(Core::GameContext& ctx, const Engine::Vector3& targetPosition,
                     const Engine::Vector3& offset) {
        T* element = Core::CreatePooled<T>(ctx, WorldRoot(ctx));
        element->SetTargetPosition(targetPosition);
        return Register(ctx, element, offset);
    }

    // A world element from the pool of `key` following `target`.
    template <class T>
    static T* Create(Core::GameContext& ctx, std::string_view key, Engine::Transform* target,
                     const Engine::Vector3& offset) {
        T* element = Core::CreatePooled<T>(ctx, key, WorldRoot(ctx));
        element->SetTarget(target);
        return Register(ctx, element, offset);
    }

private:
    static Engine::Transform* WorldRoot(Core::GameContext& ctx) {
        WorldCanvas* first = First(ctx);
        return first != nullptr && first->worldRoot != nullptr ? &first->worldRoot->transform() : nullptr;
    }
    // At the root's origin with its offset; the bin's listener places it.
    template <class T>
    static T* Register(Core::GameContext& ctx, T* element, const Engine::Vector3& offset) {
        element->Transform().SetLocalPosition(Engine::Vector3(0.0f));
        element->SetOffset(offset);
        Core::Add(ctx.GetBin<IWorldCanvasElement*>(), static_cast<IWorldCanvasElement*>(element));
        return element;
    }
};

// Publishes the scene's world canvas (its designer field `wc`) into the context's bin of canvases.
class WorldCanvasProvider final : public Core::SceneProvider<WorldCanvas> {
public:
    WorldCanvas* wc = nullptr;

    WorldCanvas* GetData() override { return wc; }
};

// The template of the game's world canvas: a canvas the size of the screen, its four roots stretched
// over it (world elements at the back, then windows, screen particles and pop-ups), and its provider.
inline constexpr std::string_view WorldCanvasTemplate = "UI/WorldCanvas";
void BuildWorldCanvas(Engine::GameObject& root);
// Registers the template in the current game, once.
void RegisterWorldCanvasTemplate();

}  // namespace Orvane::Game::UI
