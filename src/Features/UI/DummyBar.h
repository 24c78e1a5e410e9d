#pragma once

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class Component;
}
namespace Orvane::Features::Enemies {
class EnemyCore;
}

namespace Orvane::Features::UI {

// The damage meter over a training dummy, two units over its head, counting from zero; nullptr while the
// game has no meters.
Engine::Component* ShowDummyBar(Core::GameContext& ctx, Enemies::EnemyCore& dummy);
// Takes a meter off the world canvas and back to its pool.
void ReleaseDummyBar(Core::GameContext& ctx, Engine::Component& bar);

}  // namespace Orvane::Features::UI
