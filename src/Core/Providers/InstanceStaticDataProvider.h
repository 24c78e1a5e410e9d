#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

// One ready copy of a template's component T (a camera, a canvas), published in the context's bin of T.
// Designer data: {"asset": template key}.
template <class T>
class InstanceStaticDataProvider : public DataProvider {
public:
    class Asset : public ComponentReference<T> {
    public:
        Asset() = default;
        explicit Asset(std::string templateKey) : ComponentReference<T>(std::move(templateKey)) {}
    };

    Asset asset;
    T* i = nullptr;

    void ReadData(const Engine::AssetNode& node) { asset = Asset(node.String("asset")); }

    // Completes one frame after the copy is published.
    Engine::Task<void> Provide(GameContext& ctx) override {
        const std::string key = co_await asset.LoadAssetAsync();
        Engine::GameObject* copy = Engine::Templates::Instantiate(key);
        T* component = copy->GetComponent<T>();
        if (component == nullptr) {
            Engine::DestroyImmediate(copy);
            throw std::logic_error("The template \"" + key + "\" has no component of its provider's type");
        }
        i = component;
        instance_ = component;
        Add(ctx.GetBin<T*>(), i);
        co_await Engine::NextFrame();
    }

    // Takes the copy out of the bin and destroys it, unless the scene already did.
    void Dispose(GameContext& ctx) override {
        if (i == nullptr)
            return;
        Remove(ctx.GetBin<T*>(), i);
        if (asset.RuntimeKeyIsValid())
            if (T* alive = instance_.Get())
                Engine::Destroy(&alive->gameObject());
        i = nullptr;
        instance_.Reset();
    }

private:
    Engine::Handle<T> instance_;
};

}  // namespace Orvane::Core
