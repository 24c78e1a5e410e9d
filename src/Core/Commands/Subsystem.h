#pragma once

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/IDisposable.h"
#include "Core/Commands/Lifecycle.h"

namespace Orvane::Core {

template <class T = void>
class Subsystem;

// A feature's system. Subsystem<> is the plain base; Subsystem<T> drives the live objects of type T
// found in the bin of T. What it takes part in is decided by the lifecycle interfaces it implements.
template <>
class Subsystem<void> {
public:
    virtual ~Subsystem() = default;

    GameContext* gameContext = nullptr;  // set by the subclass when it is woken
};

template <class T>
class Subsystem : public Subsystem<>, public IAwake, public IDisposable {
public:
    Bin<T>* bin = nullptr;

    // Takes the bin of T and subscribes to its removals, then its additions, for whichever of the two
    // listener interfaces this subsystem implements.
    void OnAwake(GameContext& context) override {
        gameContext = &context;
        bin = &context.GetBin<T>();
        if (auto* listener = dynamic_cast<IOnBinRemoveElem<T>*>(this))
            SubOnRemove(*bin, listener);
        if (auto* listener = dynamic_cast<IOnBinAddElem<T>*>(this))
            SubOnAdd(*bin, listener);
    }

    // Empties the bin and its listener lists, telling nobody.
    void Dispose() override {
        if (bin != nullptr)
            Core::Dispose(*bin);
    }
};

}  // namespace Orvane::Core
