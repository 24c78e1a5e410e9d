#pragma once

#include <cstdint>

namespace Orvane::Engine {

// Base of what the scene layer hands out: game objects, components and scenes. Each one holds a slot in
// one registry, so that a Handle can tell a live object from a destroyed one without owning it.
class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    // Unique for the whole process and never reused (registry slots are reused, ids are not).
    int32_t GetInstanceID() const { return instanceId_; }

protected:
    EngineObject();

private:
    template <class T>
    friend class Handle;

    uint32_t slot_;
    uint32_t generation_;
    int32_t instanceId_;
};

namespace detail {
// The live object in `slot` when its generation still matches, else nullptr.
EngineObject* LookupObject(uint32_t slot, uint32_t generation);
// Makes sure the registry exists, so that statics created after this call are destroyed before it.
void TouchObjectRegistry();
}  // namespace detail

}  // namespace Orvane::Engine
