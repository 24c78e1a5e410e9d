/*
 * Declares a key class with no constants and no Table of its own.
 */
#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

struct BusinessKeys : Core::Keys<BusinessKeys> {};

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::BusinessKeys;
}  // namespace Orvane::Features::Keys
