#include "Engine/Presentation/BandWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace Orvane::Engine::Presentation;

namespace {

// Every task of every run is done once, and all of a run is done when Run returns: runs of every size
// back to back, on the calling thread alone and with helpers, asleep or awake.
TEST(BandWorkers, RunsEachTaskOnceAndReturnsWhenAllAreDone) {
    for (const int helpers : {0, 1, 3}) {
        BandWorkers workers(helpers);
        EXPECT_EQ(workers.Helpers(), helpers);
        std::vector<std::atomic<int>> done(64);
        for (int round = 0; round < 200; ++round) {
            const int count = round % 65;
            for (auto& d : done)
                d.store(0, std::memory_order_relaxed);
            // Woken ahead of a run, or sent to sleep after one, they still do every task of the next.
            if (round % 3 == 0)
                workers.Wake();
            if (round % 5 == 0)
                workers.Rest();
            workers.Run(count, [&done](int k) { done[static_cast<size_t>(k)].fetch_add(1); });
            for (int k = 0; k < 64; ++k)
                ASSERT_EQ(done[static_cast<size_t>(k)].load(), k < count ? 1 : 0)
                    << helpers << " helpers, round " << round << ", task " << k;
        }
    }
}

TEST(BandWorkers, RowBandsCoverEveryRowOnceWithNoneEmpty) {
    struct Case {
        int rows, wanted;
    };
    for (const Case c : {Case{720, 20}, Case{37, 6}, Case{1, 5}, Case{2, 9}, Case{10, 1}, Case{0, 4}}) {
        const RowBands bands = RowBands::Of(c.rows, c.wanted);
        int row = 0;
        for (int band = 0; band < bands.count; ++band) {
            EXPECT_EQ(bands.Top(band), row);
            EXPECT_GT(bands.Bottom(band), bands.Top(band));
            row = bands.Bottom(band);
        }
        EXPECT_EQ(row, c.rows) << c.rows << " rows in " << c.wanted;
        EXPECT_LE(bands.count, c.wanted);
    }
}

}  // namespace
