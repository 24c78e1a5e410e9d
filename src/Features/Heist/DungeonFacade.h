#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Heist {

// The live run (a heist, a laboratory run, a boss fight): the windows reach it without knowing which
// run it is. A run publishes itself in the context's slot of this type when it starts; its owner takes
// it out again when it goes, so the slot never points at a run that is gone.
class DungeonFacade {
public:
    virtual ~DungeonFacade() = default;
    // Each returns at once and does its work over the following frames.
    virtual void Start(Core::GameContext& context) = 0;
    virtual void Restart(Core::GameContext& context) = 0;
    // Leaves the run: the character is back in the city and the saved in-run flag is cleared.
    virtual void Exit(Core::GameContext& context) = 0;
    virtual bool CanRestart(Core::GameContext& context) = 0;
};

}  // namespace Orvane::Features::Heist
