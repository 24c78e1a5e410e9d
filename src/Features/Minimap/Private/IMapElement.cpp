#include "Features/Minimap/Private/IMapElement.h"

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Features::Minimap {

namespace {
// The game's count of map elements that were given a hash.
struct MapHashes {
    int32_t last = 0;
};

}  // namespace

int32_t IMapElement::MapHash() const {
    if (hash_ == 0)
        hash_ = ++Engine::Runtime::Slot<MapHashes>().last;
    return hash_;
}

int32_t MarkerKey(const IMapElement& element) {
    return -element.MapHash();
}

}  // namespace Orvane::Features::Minimap
