#pragma once

#include <cstdint>
#include <memory>

#include "Core/Context/BaseBin.h"
#include "Core/Utils/IntHashMap.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {

// A list of elements per int key. Each key's list is its own allocation, so a list returned by Get
// stays where it is while other keys are added and the map grows; it lives until Dispose.
template <class TValue>
class MultiKeyBin : public BaseBin {
public:
    IntHashMap<std::unique_ptr<List<TValue>>> elems{0};
    List<IOnBinAddElem<TValue>*> onAdd{3};
    List<IOnBinRemoveElem<TValue>*> onRemove{3};
};

template <class T>
void Add(MultiKeyBin<T>& bin, int32_t key, std::type_identity_t<T> elem) {
    int32_t slot = bin.elems.Find(key);
    if (slot < 0)
        Add(bin.elems, key, std::make_unique<List<T>>(3), slot);
    List<T>& list = *bin.elems.data[slot];
    Add(list, std::ref(elem));
    Detail::NotifyAdd(bin.onAdd, elem);
}

// Takes out the first equal element of the key's list and reports its position there; the key's
// list stays, even when it becomes empty.
template <class T>
void Remove(MultiKeyBin<T>& bin, int32_t key, const std::type_identity_t<T>& elem) {
    const int32_t slot = bin.elems.Find(key);
    if (slot < 0)
        return;
    List<T>& list = *bin.elems.data[slot];
    const int32_t idx = IndexOf(list, elem);
    if (idx < 0)
        return;
    T removed = std::move(list.data[idx]);
    RemoveAt(list, idx);
    Detail::NotifyRemove(bin.onRemove, removed, idx);
}

// True for every key added since the last Dispose, even one whose list is empty now.
template <class T>
bool Has(const MultiKeyBin<T>& bin, int32_t key) {
    return bin.elems.Find(key) >= 0;
}

// The key's list, or nullptr.
template <class T>
List<T>* Get(const MultiKeyBin<T>& bin, int32_t key) {
    const int32_t slot = bin.elems.Find(key);
    return slot >= 0 ? bin.elems.data[slot].get() : nullptr;
}

template <class T>
bool TryGet(const MultiKeyBin<T>& bin, int32_t key, List<T>*& list) {
    list = Get(bin, key);
    return list != nullptr;
}

template <class T>
int32_t GetKeyByIndex(const MultiKeyBin<T>& bin, int32_t idx) {
    return GetKeyByIndex(bin.elems, idx);
}
template <class T>
List<T>* GetValueByIndex(const MultiKeyBin<T>& bin, int32_t idx) {
    return bin.elems.data[idx].get();
}

// The list of the first key added (keys are only ever dropped all at once, so it sits in slot 0), or
// nullptr when there is none.
template <class T>
List<T>* Instance(const MultiKeyBin<T>& bin) {
    return bin.elems.length > 0 ? bin.elems.data[0].get() : nullptr;
}

// Drops every key with its list and both listener lists, telling nobody.
template <class T>
void Dispose(MultiKeyBin<T>& bin) {
    Clear(bin.elems);
    Clear(bin.onAdd);
    Clear(bin.onRemove);
}

template <class T>
void SubOnAdd(MultiKeyBin<T>& bin, IOnBinAddElem<T>* sub) {
    Add(bin.onAdd, sub);
}
template <class T>
void SubOnRemove(MultiKeyBin<T>& bin, IOnBinRemoveElem<T>* sub) {
    Add(bin.onRemove, sub);
}

}  // namespace Orvane::Core
