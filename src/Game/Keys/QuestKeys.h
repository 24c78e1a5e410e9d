#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_QUEST_KEYS(X) \
    X(STOLEN_DUMBBELS, "Stolen_Dumbbels") \
    X(BIG_TROUBLES, "Big_troubles") \
    X(MANSION, "MANSION")
// clang-format on

ORVANE_KEY_CLASS(QuestKeys, ORVANE_QUEST_KEYS)
#undef ORVANE_QUEST_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::QuestKeys;
}  // namespace Orvane::Features::Keys
