#pragma once

#include "Core/Context/IDisposable.h"

namespace Orvane::Engine {
class Transform;
}

namespace Orvane::Core {

class GameContext;

namespace Detail {
struct PoolState;
}

// A component that lives in a pool of copies of one template instead of being destroyed. The pool calls
// OnGet when it hands the copy out and OnReclaim when it takes it back; Dispose destroys the copy for good.
class IPoolable : public IDisposable {
public:
    virtual Engine::Transform& Transform() = 0;
    virtual void OnGet(GameContext& gameContext) = 0;
    virtual void OnReclaim(GameContext& gameContext) = 0;

    // True while the copy waits in a pool: a second reclaim must not cache it twice.
    bool IsPooledIdle() const { return pooledIdle_; }

private:
    friend struct Detail::PoolState;
    bool pooledIdle_ = false;
};

namespace Detail {
struct PoolState {
    static void SetIdle(IPoolable& poolable, bool idle) { poolable.pooledIdle_ = idle; }
};
}  // namespace Detail

}  // namespace Orvane::Core
