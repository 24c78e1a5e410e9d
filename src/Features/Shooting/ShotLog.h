#pragma once

#include <cstdint>

namespace Orvane::Features::Shooting {

// What the shooting reports of itself, in the game's context (GameContext::Get<ShotLog>()): hits
// resolved in the current frame and in all, and projectiles launched.
struct ShotLog {
    int64_t frame = -1;
    int32_t hitsThisFrame = 0;
    int64_t hits = 0;
    int64_t projectilesFired = 0;

    void CountHit();
};

}  // namespace Orvane::Features::Shooting
