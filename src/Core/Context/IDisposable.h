/*
 * Gives objects an explicit Dispose() step, separate from destruction.
 */
#pragma once

namespace Orvane::Core {

class IDisposable {
public:
    // Allows deletion through this base; does not itself call Dispose().
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Orvane::Core
