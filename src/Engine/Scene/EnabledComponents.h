#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine {

// The current game's enabled components of one type, in the order they were enabled: what a component
// adds in OnEnable and takes out in OnDisable, so that whoever draws or picks them walks no scene.
template <class T>
struct EnabledComponents {
    std::vector<T*> list;

    static std::vector<T*>& Current() { return Runtime::Slot<EnabledComponents<T>>().list; }
    static void Add(T* component) { Current().push_back(component); }
    static void Remove(T* component) { std::erase(Current(), component); }
};

}  // namespace Orvane::Engine
