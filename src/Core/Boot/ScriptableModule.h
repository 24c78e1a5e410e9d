#pragma once

namespace Orvane::Core {

class GameContext;

// A module of the boot's or a node's initializer: sets up one shared service when the initializer
// runs and takes it down again on disposal.
class ScriptableModule {
public:
    virtual ~ScriptableModule() = default;
    virtual void Init(GameContext& ctx) = 0;
    virtual void Dispose(GameContext& ctx) { (void)ctx; }
};

}  // namespace Orvane::Core
