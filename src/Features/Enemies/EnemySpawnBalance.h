/*
 * Keeps a plain pointer to the game context, null until Init; the context must outlive its use
 * here.
 */
#pragma once

#include "Core/Repositories/BaseBalance.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Enemies {

class EnemySpawnBalance final : public Core::BaseBalance {
public:
    Core::GameContext* gameContext = nullptr;

    void Init(Core::GameContext& ctx) { gameContext = &ctx; }
};

}  // namespace Orvane::Features::Enemies
