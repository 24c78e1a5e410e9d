/*
 * Replays the notification_journal seeds and their truncations, failing when there are none, then
 * a null input of size zero.
 */
#include "fuzz/NotificationJournalFuzzTarget.h"

#include <gtest/gtest.h>

#include "Fuzz/CorpusReplay.h"

namespace {

TEST(NotificationJournalFuzzTarget, RunsOverTheSeedCorpus) {
    EXPECT_GT(Orvane::Tests::ReplayCorpus("notification_journal", &Orvane::Fuzz::FuzzReadNotificationJournal),
              0);
    EXPECT_EQ(Orvane::Fuzz::FuzzReadNotificationJournal(nullptr, 0), 0);
}

}  // namespace
