/*
 * Passes the input through the journal's reader and writer, then compares the two journals rather
 * than the bytes, since arbitrary input need not have the writer's own layout.
 */
#include "fuzz/NotificationJournalFuzzTarget.h"

#include <cstdlib>
#include <span>
#include <string>

#include "Engine/Services/NotificationJournal.h"

namespace Orvane::Fuzz {

int FuzzReadNotificationJournal(const uint8_t* data, size_t size) {
    bool readable = false;
    const Engine::NotificationJournal read = Engine::ReadNotificationJournal(std::span(data, size), readable);
    const std::string text = Engine::WriteNotificationJournal(read);
    bool again = false;
    const Engine::NotificationJournal reread = Engine::ReadNotificationJournal(
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), again);
    // Only the second read must report success; the first may refuse its input.
    if (!again || !(reread == read))
        std::abort();  // the journal changed on its way through the file
    return 0;
}

}  // namespace Orvane::Fuzz
