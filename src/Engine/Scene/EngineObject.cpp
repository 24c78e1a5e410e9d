/*
 * Tracks live engine objects in a process-wide table of slots, so that a slot number and
 * generation can be checked without owning the object. Construction claims a slot and copies its
 * generation; destruction empties the slot, advances the generation and queues the slot for reuse.
 * Lookup returns the object only while both numbers still match.
 */
#include "Engine/Scene/EngineObject.h"

#include <limits>
#include <vector>

namespace Orvane::Engine {

namespace {
struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectRegistry {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;  // last freed is reused first
    int32_t nextInstanceId = 1;
};

ObjectRegistry& Registry() {
    static ObjectRegistry registry;
    return registry;
}
}  // namespace

EngineObject::EngineObject() {
    ObjectRegistry& registry = Registry();
    if (registry.free.empty()) {
        slot_ = static_cast<uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
    } else {
        slot_ = registry.free.back();
        registry.free.pop_back();
    }
    // Taken only after emplace_back, which may move the slots and would leave an earlier reference
    // dangling.
    Slot& slot = registry.slots[slot_];
    slot.object = this;
    generation_ = slot.generation;
    instanceId_ = registry.nextInstanceId;
    // Ids stay positive; two billion objects in one run would wrap them, which no game session reaches.
    registry.nextInstanceId =
        registry.nextInstanceId == std::numeric_limits<int32_t>::max() ? 1 : registry.nextInstanceId + 1;
}

EngineObject::~EngineObject() {
    ObjectRegistry& registry = Registry();
    Slot& slot = registry.slots[slot_];
    slot.object = nullptr;
    // For example, slot 0 at generation 1 moves to 2 here, so a lookup of (0, 1) gives nullptr
    // even after a new object takes the slot.
    if (++slot.generation == 0)
        slot.generation = 1;  // 0 is the null handle's generation
    registry.free.push_back(slot_);
}

namespace detail {
EngineObject* LookupObject(uint32_t slot, uint32_t generation) {
    const ObjectRegistry& registry = Registry();
    if (slot >= registry.slots.size())
        return nullptr;
    const Slot& entry = registry.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

void TouchObjectRegistry() {
    Registry();
}
}  // namespace detail

}  // namespace Orvane::Engine
