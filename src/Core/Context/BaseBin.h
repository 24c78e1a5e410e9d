#pragma once

#include <cstdint>

#include "Core/Utils/List.h"

namespace Orvane::Core {

// The common root of Bin, KeyBin and MultiKeyBin.
class BaseBin {};

template <class T>
class IOnBinAddElem {
public:
    virtual ~IOnBinAddElem() = default;
    virtual void OnBinAddElem(const T& elem) = 0;
};

// `idx` is the position the element had (plain and multi-key bins) or its map slot (keyed bins).
template <class T>
class IOnBinRemoveElem {
public:
    virtual ~IOnBinRemoveElem() = default;
    virtual void OnBinRemoveElem(const T& elem, int32_t idx) = 0;
};

namespace Detail {
// Listeners are walked by index with the count re-read at every step: one subscribed during the pass
// is called in it, and an exception stops the pass after the bin has changed.
template <class T>
void NotifyAdd(const List<IOnBinAddElem<T>*>& listeners, const T& elem) {
    for (int32_t i = 0; i < listeners.length; ++i)
        listeners.data[i]->OnBinAddElem(elem);
}

template <class T>
void NotifyRemove(const List<IOnBinRemoveElem<T>*>& listeners, const T& elem, int32_t idx) {
    for (int32_t i = 0; i < listeners.length; ++i)
        listeners.data[i]->OnBinRemoveElem(elem, idx);
}
}  // namespace Detail

}  // namespace Orvane::Core
