#pragma once

#include <cstdint>

#include "Core/Context/BaseBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/IntHashMap.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {

// One element per int key (as a rule StringHash of a key string), kept in the order the keys were
// added. Two numberings meet here: map slots (stable while a key is present, reused once it goes) and
// positions in `iteration`, the insertion order. Walking every entry goes over the map's used slots,
// which include negative keys.
template <class TValue>
class KeyBin : public BaseBin {
public:
    IntHashMap<TValue> elems{0};
    List<int32_t> iteration{3};  // map slots, in insertion order
    List<IOnBinAddElem<TValue>*> onAdd{3};
    List<IOnBinRemoveElem<TValue>*> onRemove{3};
};

// A key already present keeps its element, slot and place; nobody is told of the refused element.
template <class T>
void Add(KeyBin<T>& bin, int32_t key, std::type_identity_t<T> elem) {
    int32_t slot;
    if (!Add(bin.elems, key, elem, slot))
        return;
    Add(bin.iteration, slot);
    // Listeners get this call's own copy: the map's may move if a listener adds keys.
    Detail::NotifyAdd(bin.onAdd, elem);
}

template <class T>
bool Has(const KeyBin<T>& bin, int32_t key) {
    return Has(bin.elems, key);
}

template <class T>
T Get(const KeyBin<T>& bin, int32_t key) {
    return GetValueByKey(bin.elems, key);
}

template <class T>
bool TryGet(const KeyBin<T>& bin, int32_t key, T& elem) {
    return TryGetValue(bin.elems, key, elem);
}

// Tells the remove listeners with the removed element and the map slot it held.
template <class T>
void Remove(KeyBin<T>& bin, int32_t key) {
    T removed;
    int32_t slot;
    if (!Remove(bin.elems, key, removed, slot))
        return;
    Remove(bin.iteration, slot);
    Detail::NotifyRemove(bin.onRemove, removed, slot);
}

// The element at position `idx` of the insertion order, by reference so a value can change in place.
template <class T>
T& GetByIndex(KeyBin<T>& bin, int32_t idx) {
    return bin.elems.data[bin.iteration.data[idx]];
}

// Element and key of map slot `idx`.
template <class T>
T& GetValueByIndex(KeyBin<T>& bin, int32_t idx) {
    return bin.elems.data[idx];
}
template <class T>
int32_t GetKeyByIndex(const KeyBin<T>& bin, int32_t idx) {
    return GetKeyByIndex(bin.elems, idx);
}

// The earliest-added element still present, or the default value.
template <class T>
T Instance(const KeyBin<T>& bin) {
    return bin.iteration.length > 0 ? bin.elems.data[bin.iteration.data[0]] : T{};
}

// Fills `list` (emptied first) with the elements in insertion order.
template <class T, class E>
void ToList(const KeyBin<T>& bin, List<T, E>& list) {
    Clear(list);
    for (int32_t i = 0; i < bin.iteration.length; ++i)
        Add(list, bin.elems.data[bin.iteration.data[i]]);
}

// The elements in insertion order, in a list rented from the pool; disposing the handle gives it back.
template <class T>
PoolHandle<T> ToList(const KeyBin<T>& bin) {
    PoolHandle<T> handle = HandledListPool<T>::Rent();
    ToList(bin, *handle);
    return handle;
}

template <class T>
void Dispose(KeyBin<T>& bin) {
    Clear(bin.elems);
    Clear(bin.iteration);
    Clear(bin.onAdd);
    Clear(bin.onRemove);
}

template <class T>
void SubOnAdd(KeyBin<T>& bin, IOnBinAddElem<T>* sub) {
    Add(bin.onAdd, sub);
}
template <class T>
void SubOnRemove(KeyBin<T>& bin, IOnBinRemoveElem<T>* sub) {
    Add(bin.onRemove, sub);
}

}  // namespace Orvane::Core
