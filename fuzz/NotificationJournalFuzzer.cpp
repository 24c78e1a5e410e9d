// libFuzzer entry: build with the "fuzz" preset, run build/fuzz/fuzz/NotificationJournalFuzzer
// fuzz/corpus/notification_journal.
#include <cstddef>
#include <cstdint>

#include "fuzz/NotificationJournalFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Orvane::Fuzz::FuzzReadNotificationJournal(data, size);
}
