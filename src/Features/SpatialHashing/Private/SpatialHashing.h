#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Core/Context/MultiKeyBin.h"
#include "Core/Utils/List.h"
#include "Engine/Math/Vector.h"
#include "Features/SpatialHashing/Private/ISpatialHashElement.h"
#include "Features/SpatialHashing/Private/PointerSet.h"

namespace Orvane::Features::SpatialHashing {

namespace Detail {
// A whole float as an int; values beyond the int range take its ends and NaN takes 0, where a plain
// conversion would be undefined.
inline int32_t ToInt(float whole) {
    if (!(whole == whole))
        return 0;
    if (whole <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (whole >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

inline int32_t FloorToInt(float value) {
    return ToInt(std::floor(value));
}

// The cell (cx, cz) of the horizontal plane filed as cx XOR (cz << 2). Different cells share keys:
// (4, 0) and (0, 1) are both 4, so a key's list may hold elements of several cells.
inline int32_t CellKey(int32_t cx, int32_t cz) {
    return cx ^ static_cast<int32_t>(static_cast<uint32_t>(cz) << 2);
}
}  // namespace Detail

// Files elements by the square cell of the horizontal plane (x, z) they stand in, so the elements near a
// point are found without scanning them all. Holds the elements by pointer and owns none of them.
// An element must be removed while its Position still lies in the cell it was filed under: a moving
// element is removed before it moves and added again after. Main thread only.
// The lists returned by the queries are shared: a list from Get may be the bin's own, and the next
// query overwrites the result list. Read them, do not change them.
template <class T>
requires std::derived_from<T, ISpatialHashElement>
class SpatialHashing {
public:
    // `i` is the edge of a cell in world units and must be positive.
    explicit SpatialHashing(int32_t i) : cellSize(static_cast<float>(i)), resultList(3) {
        if (i <= 0)
            throw std::invalid_argument("The cell size of a spatial hash must be positive");
    }

    int32_t GetHash(const Engine::Vector3& position) const {
        return Detail::CellKey(Detail::FloorToInt(position.x / cellSize),
                               Detail::FloorToInt(position.z / cellSize));
    }

    // Files the element under the key of its current position. An element added twice is filed twice.
    void Add(T& element) { Core::Add(hashTable, GetHash(element.Position()), &element); }

    // Takes the element out of the list of its current position's key; nothing happens when it is not
    // filed there (for instance because it moved since it was added).
    void Remove(T& element) { Core::Remove(hashTable, GetHash(element.Position()), &element); }

    // Listeners of the cell bin: told of every element filed, and of every one taken out with the
    // position it had in its key's list. Not owned; each must outlive the hash or its own use of it.
    void SubOnAdd(Core::IOnBinAddElem<T*>* sub) { Core::SubOnAdd(hashTable, sub); }
    void SubOnRemove(Core::IOnBinRemoveElem<T*>* sub) { Core::SubOnRemove(hashTable, sub); }

    // Everything filed under the position's key, which may include elements of other cells with the
    // same key; an empty list when nothing ever was.
    const Core::List<T*>& Get(const Engine::Vector3& position) {
        if (const Core::List<T*>* list = Core::Get(hashTable, GetHash(position)))
            return *list;
        Core::Clear(resultList);
        return resultList;
    }

    // Each element within `radius` of `center` on the horizontal plane (the edge included), once, in the
    // order the cell walk meets it: cells by x offset, then z offset, each cell's list in filing order.
    // A negative radius finds nothing.
    const Core::List<T*>& GetInRadius(const Engine::Vector3& center, float radius) {
        Core::Clear(resultList);
        resultHashSet.Clear();
        if (radius < 0.0f)
            return resultList;
        // Counted in 64 bits so that a walk up to the int range's end cannot overflow its counter.
        const int64_t n = Detail::ToInt(std::ceil(radius / cellSize));
        const float radiusSquared = radius * radius;
        for (int64_t i = -n; i <= n; ++i) {
            const int32_t cx = Detail::FloorToInt((center.x + static_cast<float>(i) * cellSize) / cellSize);
            for (int64_t j = -n; j <= n; ++j) {
                const int32_t cz =
                    Detail::FloorToInt((center.z + static_cast<float>(j) * cellSize) / cellSize);
                const Core::List<T*>* list = Core::Get(hashTable, Detail::CellKey(cx, cz));
                if (list == nullptr)
                    continue;
                for (int32_t k = 0; k < list->length; ++k) {
                    T* element = list->data[k];
                    if (resultHashSet.Has(element))
                        continue;
                    const Engine::Vector3 position = element->Position();
                    const float dx = position.x - center.x;
                    const float dz = position.z - center.z;
                    if (radiusSquared >= dx * dx + dz * dz) {
                        Core::Add(resultList, element);
                        resultHashSet.Add(element);
                    }
                }
            }
        }
        return resultList;
    }

private:
    float cellSize;
    Core::MultiKeyBin<T*> hashTable;
    Core::List<T*> resultList;
    PointerSet<T> resultHashSet;
};

}  // namespace Orvane::Features::SpatialHashing
