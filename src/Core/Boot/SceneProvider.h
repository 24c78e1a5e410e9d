#pragma once

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Core {

template <class T = void>
class SceneProvider;

// A scene component that publishes itself into the context when its scene object starts and takes
// itself back when the object is destroyed (through SceneDataModule, which holds the context).
template <>
class SceneProvider<void> : public Engine::Component {
public:
    virtual void Register(GameContext& gameContext) = 0;
    virtual void Dispose(GameContext& gameContext) = 0;

protected:
    void Start() override;
    void OnDestroy() override;
};

// Publishes GetData() (usually the component itself or a sibling) in the plain bin of T*.
template <class T>
class SceneProvider : public SceneProvider<> {
public:
    virtual T* GetData() = 0;

    void Register(GameContext& gameContext) override { Add(gameContext.GetBin<T*>(), GetData()); }
    // A bin emptied meanwhile is left as it is.
    void Dispose(GameContext& gameContext) override {
        Bin<T*>& bin = gameContext.GetBin<T*>();
        if (bin.elems.length > 0)
            Remove(bin, GetData());
    }
};

}  // namespace Orvane::Core
