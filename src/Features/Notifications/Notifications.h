#pragma once

#include <cstdint>

namespace Orvane::Features::Notifications {

// The keys of the badges in the context's key bin of ANotification. Nothing creates the crew and
// mansion badges, so their keys stay empty.
namespace Keys {
inline constexpr int32_t INVENTORY = 1;
inline constexpr int32_t INVENTORY_NEW = 2;
inline constexpr int32_t COMPANIONS = 3;
inline constexpr int32_t STORE = 4;
inline constexpr int32_t SPECIAL_OFFER = 5;
inline constexpr int32_t MAIL_BOX = 6;
inline constexpr int32_t GYM = 7;
inline constexpr int32_t BOSSES = 8;
inline constexpr int32_t MANSION = 9;
inline constexpr int32_t QUEST_BOARD = 10;
}  // namespace Keys

// The console's name of a key, "?" for a key outside the table.
const char* KeyName(int32_t key);

}  // namespace Orvane::Features::Notifications
