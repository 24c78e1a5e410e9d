/*
 * Checks the per-thread cache of text builders: handles rent a builder, give it back when they
 * die, and the next rental gets the one returned last. The idle count and the builders' addresses
 * show where each one went. The last tests check that reused builders keep their capacity and so
 * append without allocating.
 */
#include "Engine/Text/TextBuilderPool.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Support/AllocationCounter.h"

using namespace Orvane::Engine;

namespace {
// The idle builders are a cache of the thread that every test of the process shares. A test holds the
// ones it found for its whole length, so that its counts start at zero.
class TextBuilderPool : public testing::Test {
protected:
    TextBuilderPool() {
        while (IdleTextBuilders() > 0)
            found_.push_back(RentTextBuilder());
    }

private:
    // Destroyed with the fixture, which puts the builders back for later tests.
    std::vector<PooledTextBuilder> found_;
};
}  // namespace

TEST_F(TextBuilderPool, RentedBuildersComeBackLastInFirstOutAndEmpty) {
    TextBuilder* first = nullptr;
    TextBuilder* second = nullptr;
    {
        PooledTextBuilder a = RentTextBuilder();
        PooledTextBuilder b = RentTextBuilder();
        EXPECT_NE(a.Get(), b.Get());
        // Leaves text behind, so that the emptiness check below proves a rented builder is
        // cleared.
        a->Append("stale");
        first = a.Get();
        second = b.Get();
    }  // b goes back, then a
    EXPECT_EQ(IdleTextBuilders(), 2u);
    PooledTextBuilder again = RentTextBuilder();
    EXPECT_EQ(again.Get(), first);
    EXPECT_TRUE(again->Empty());
    // The first builder is still held by the handle above, so this rental reaches the second.
    EXPECT_EQ(RentTextBuilder().Get(), second);
}

TEST_F(TextBuilderPool, MovedHandlesReturnOnceAndReturnNowKeepsTheTextReadable) {
    PooledTextBuilder a = RentTextBuilder();
    a->Append("12.3K");
    PooledTextBuilder b = std::move(a);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_TRUE(b.Owns());
    b.ReturnNow();
    EXPECT_FALSE(b.Owns());
    EXPECT_EQ(b.View(), "12.3K");
    EXPECT_EQ(IdleTextBuilders(), 1u);
    // The builder already went back, so neither call may return it again; a second entry would
    // hand one builder to two owners.
    b.Dispose();
    b.Dispose();
    EXPECT_EQ(IdleTextBuilders(), 1u);

    PooledTextBuilder c = RentTextBuilder();
    PooledTextBuilder d = RentTextBuilder();
    c = std::move(d);  // c's first builder goes back
    EXPECT_EQ(IdleTextBuilders(), 1u);
}

TEST_F(TextBuilderPool, WarmBuildersAppendWithoutAllocating) {
    auto build = [] {
        PooledTextBuilder b = RentTextBuilder();
        b->Append("Cost: ").AppendCustom(1234.5, "##0.##").Append(' ').AppendInt(-9876543210);
        b->Append(' ').AppendGeneral(0.125, 2).Append(' ').AppendFixed(2.5, 0).Append(' ').AppendGeneral(
            1.5f);
        return std::string_view(b->View()).size();
    };
    // The first run may allocate the builder and grow its buffer. Later runs get the same builder
    // back, so the scope opened next must count nothing.
    const size_t warm = build();
    Orvane::Tests::AllocationScope scope;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(build(), warm);
    EXPECT_EQ(scope.Count(), 0);
}

TEST(TextBuilder, ClearAndTruncateKeepTheCapacity) {
    TextBuilder b(64);
    const size_t capacity = b.Capacity();
    b.Append("1000K").AppendInt(42);
    // Truncating only shortens: 3 cuts the text to "100", and 10 is past the end and changes
    // nothing.
    b.Truncate(3);
    EXPECT_EQ(b.View(), "100");
    b.Truncate(10);
    EXPECT_EQ(b.View(), "100");
    b.Clear();
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Capacity(), capacity);
    EXPECT_STREQ(b.Append('x').CStr(), "x");
}
