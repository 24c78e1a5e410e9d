#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Fuzz {

// Reads arbitrary bytes as the notification journal. Whatever it reads, written back and read again, must
// give the same journal; an exception escapes and anything else aborts.
int FuzzReadNotificationJournal(const uint8_t* data, size_t size);

}  // namespace Orvane::Fuzz
