/*
 * Declares a key class that adds no keys of its own.
 */
#pragma once

#include "Features/Keys/KeyTable.h"

namespace Orvane::Features::Keys {

struct BusinessKeys : Core::Keys<BusinessKeys> {};

}  // namespace Orvane::Features::Keys
