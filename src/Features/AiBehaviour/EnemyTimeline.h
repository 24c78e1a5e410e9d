#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::AiBehaviour {

// What happened to an enemy, for the console's account of a fight.
enum class EnemyEvent : uint8_t { Spawned, Respawned, Aggro, Chase, Shot, Died, Cleared };
std::string_view NameOf(EnemyEvent event);

// The latest enemy events of the game, oldest first once full. Fixed storage: recording allocates
// nothing.
class EnemyTimeline {
public:
    static constexpr int32_t Capacity = 256;
    static constexpr std::size_t KeyLength = 31;

    struct Entry {
        double time = 0.0;
        EnemyEvent event = EnemyEvent::Spawned;
        int32_t unit = 0;
        std::array<char, KeyLength + 1> spawnKey{};
    };

    void Record(EnemyEvent event, const Character::UnitCore& unit);
    int32_t Count() const { return count_; }
    // 0 is the oldest kept.
    const Entry& At(int32_t index) const;
    void Clear() { count_ = 0, next_ = 0; }

private:
    std::array<Entry, Capacity> entries_{};
    int32_t count_ = 0;
    int32_t next_ = 0;
};

// Records into the game's timeline, when it has one.
void Record(Core::GameContext& ctx, EnemyEvent event, const Character::UnitCore& unit);

// Keeps the game's enemy timeline and the enemies' console commands.
class EnemyConsoleSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IDisposable {
public:
    EnemyTimeline timeline;

    void OnAwake(Core::GameContext& ctx) override;
    void Dispose() override;
};

}  // namespace Orvane::Features::AiBehaviour
