#pragma once

#include <string_view>

namespace Orvane::Features::Enemies {
class EnemyCore;
}

namespace Orvane::Features::AiBehaviour {

// Dresses the enemy's figure for its body key: crews in their colours, bosses in theirs, dummies straw.
void DressEnemy(Enemies::EnemyCore& enemy, std::string_view key);

}  // namespace Orvane::Features::AiBehaviour
