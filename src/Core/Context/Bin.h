#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "Core/Context/BaseBin.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {

// The published list of the live objects of one type, in insertion order. Values are held as they
// are: a bin of objects is a bin of non-owning pointers (Bin<Enemy*>), and never owns them.
template <class T>
class Bin : public BaseBin {
public:
    List<T> elems{3};
    List<IOnBinAddElem<T>*> onAdd{3};
    List<IOnBinRemoveElem<T>*> onRemove{3};

    // Visits the elements in order, re-reading the count at every step.
    auto begin() { return elems.begin(); }
    auto begin() const { return elems.begin(); }
    std::default_sentinel_t end() const { return {}; }
};

// Appends a copy of `elem`, then tells the add listeners (with that copy, which stays valid even if a
// listener makes the bin grow).
template <class T>
void Add(Bin<T>& bin, std::type_identity_t<T> elem) {
    Add(bin.elems, std::ref(elem));
    Detail::NotifyAdd(bin.onAdd, elem);
}

// Removes the element at `idx` (a valid position; not checked) keeping the order, then tells the
// remove listeners with the element and `idx`.
template <class T>
void RemoveAt(Bin<T>& bin, int32_t idx) {
    T removed = std::move(bin.elems.data[idx]);
    RemoveAt(bin.elems, idx);
    Detail::NotifyRemove(bin.onRemove, removed, idx);
}

template <class T, class EqualityComparer>
void Remove(Bin<T>& bin, const std::type_identity_t<T>& elem, const EqualityComparer& equalityComparer) {
    const int32_t idx = IndexOf(bin.elems, elem, equalityComparer);
    if (idx >= 0)
        RemoveAt(bin, idx);
}

template <class T>
void Remove(Bin<T>& bin, const std::type_identity_t<T>& elem) {
    Remove(bin, elem, bin.elems.comparer);
}

template <class T>
int32_t IndexOf(const Bin<T>& bin, const std::type_identity_t<T>& elem) {
    return IndexOf(bin.elems, elem);
}

// Empties the elements without telling any listener.
template <class T>
void Clear(Bin<T>& bin) {
    Clear(bin.elems);
}

// Back to the empty state with no listeners, telling nobody.
template <class T>
void Dispose(Bin<T>& bin) {
    Clear(bin.elems);
    Clear(bin.onAdd);
    Clear(bin.onRemove);
}

// The first element, or the default value when empty.
template <class T>
T Instance(const Bin<T>& bin) {
    return bin.elems.length > 0 ? bin.elems.data[0] : T{};
}

// The same listener may be subscribed twice and is then called twice.
template <class T>
void SubOnAdd(Bin<T>& bin, IOnBinAddElem<T>* sub) {
    Add(bin.onAdd, sub);
}
template <class T>
void SubOnRemove(Bin<T>& bin, IOnBinRemoveElem<T>* sub) {
    Add(bin.onRemove, sub);
}
// Takes out the first occurrence, if any.
template <class T>
void UnSubOnAdd(Bin<T>& bin, IOnBinAddElem<T>* sub) {
    Remove(bin.onAdd, sub);
}
template <class T>
void UnSubOnRemove(Bin<T>& bin, IOnBinRemoveElem<T>* sub) {
    Remove(bin.onRemove, sub);
}

}  // namespace Orvane::Core
