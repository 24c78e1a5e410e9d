/*
 * Checks the bin, a growable list that tells its listeners when elements are added or removed.
 * Listeners are called after the change, in the order they subscribed, and inside the call that
 * made the change, so what they do or throw affects the caller directly. Clear and Dispose are
 * silent; Dispose drops the listeners as well. The later tests cover changes made in the middle of
 * a notification or an enumeration, where both the listener list and the elements may grow under
 * the loop.
 */
#include "Core/Context/Bin.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvane::Core {
namespace {

// Records every notification together with what the bin held when it came.
struct Recorder : IOnBinAddElem<int>, IOnBinRemoveElem<int> {
    // Keeps a reference and reads the bin anew at every call, so the bin must outlive the
    // recorder.
    explicit Recorder(const Bin<int>& watched) : bin(watched) {}
    void OnBinAddElem(const int& elem) override { calls.push_back("add " + std::to_string(elem) + State()); }
    void OnBinRemoveElem(const int& elem, int32_t idx) override {
        calls.push_back("remove " + std::to_string(elem) + " at " + std::to_string(idx) + State());
    }
    // Writes the contents as text, for example " [4,6]". A notification sent before the change
    // would show the old contents and fail the comparison.
    std::string State() const {
        std::string state = " [";
        for (int32_t i = 0; i < bin.elems.length; ++i) {
            if (i > 0)
                state += ',';
            state += std::to_string(bin.elems.data[i]);
        }
        state += ']';
        return state;
    }
    const Bin<int>& bin;
    std::vector<std::string> calls;
};

struct BinTests : ::testing::Test {
    // Must stay ahead of the recorder, which is bound to it; members are built in the order they
    // are declared.
    Bin<int> bin;
    Recorder recorder{bin};
    void SetUp() override {
        SubOnAdd(bin, &recorder);
        SubOnRemove(bin, &recorder);
    }
};

TEST_F(BinTests, ListenersAreToldAfterEachChange) {
    Add(bin, 4);
    Add(bin, 4);
    Add(bin, 6);
    // Takes the first 4, at index 0, and the rest move down to [4,6]. RemoveAt then finds the 6 at
    // index 1.
    Remove(bin, 4);
    RemoveAt(bin, 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"add 4 [4]", "add 4 [4,4]", "add 6 [4,4,6]",
                                                        "remove 4 at 0 [4,6]", "remove 6 at 1 [4]"}));
}

TEST_F(BinTests, RemovingAnAbsentElementTellsNobody) {
    Add(bin, 1);
    recorder.calls.clear();
    // With no match there is no change, so there is no notification either.
    Remove(bin, 2);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(IndexOf(bin, 2), -1);
    EXPECT_EQ(IndexOf(bin, 1), 0);
}

TEST_F(BinTests, RemoveWithAComparerTakesTheFirstMatch) {
    Add(bin, 10);
    Add(bin, 21);
    Add(bin, 31);
    const auto sameLastDigit = [](int a, int b) { return a % 10 == b % 10; };
    // 10 ends in 0 and is passed over; 21 ends in 1 and goes, while 31 would match too but stays.
    // The listener hears of the stored 21, not of the 1 that was searched for.
    Remove(bin, 1, sameLastDigit);
    ASSERT_EQ(bin.elems.length, 2);
    EXPECT_EQ(bin.elems.data[1], 31);
    EXPECT_EQ(recorder.calls.back(), "remove 21 at 1 [10,31]");
}

TEST_F(BinTests, ClearAndDisposeTellNobody) {
    Add(bin, 1);
    Add(bin, 2);
    recorder.calls.clear();
    Clear(bin);
    EXPECT_EQ(bin.elems.length, 0);
    Add(bin, 3);
    // Drops element 3 without a "remove" line, so the add before it is the last thing recorded.
    Dispose(bin);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"add 3 [3]"}));
    // Dispose also dropped the listeners.
    Add(bin, 4);
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(BinTests, InstanceIsTheFirstElementOrTheDefault) {
    // An empty bin of int gives 0, which cannot be told from a stored 0; for pointers the default
    // is null.
    EXPECT_EQ(Instance(bin), 0);
    Add(bin, 8);
    Add(bin, 9);
    EXPECT_EQ(Instance(bin), 8);

    Bin<std::string*> objects;
    EXPECT_EQ(Instance(objects), nullptr);
}

TEST_F(BinTests, SubscriptionsCountTwiceAndUnsubscribeTakesOne) {
    // SetUp has subscribed the recorder once already, so each add now notifies it twice.
    SubOnAdd(bin, &recorder);
    Add(bin, 1);
    EXPECT_EQ(recorder.calls.size(), 2u);
    // Takes away one of the two subscriptions, so the next add brings one more call, from 2 to 3.
    UnSubOnAdd(bin, &recorder);
    Add(bin, 2);
    EXPECT_EQ(recorder.calls.size(), 3u);
    UnSubOnAdd(bin, &recorder);
    UnSubOnRemove(bin, &recorder);
    Add(bin, 3);
    Remove(bin, 3);
    EXPECT_EQ(recorder.calls.size(), 3u);
}

// A listener whose behaviour is set per test. onAdd must be set before it is notified, as calling
// an empty std::function throws.
struct Callback : IOnBinAddElem<int> {
    std::function<void(int)> onAdd;
    void OnBinAddElem(const int& elem) override { onAdd(elem); }
};

TEST(BinNotificationTests, AListenerSubscribedDuringThePassIsCalledInIt) {
    Bin<int> bin;
    std::vector<std::string> calls;
    Callback late;
    late.onAdd = [&](int elem) { calls.push_back("late " + std::to_string(elem)); };
    Callback first;
    first.onAdd = [&](int elem) {
        calls.push_back("first " + std::to_string(elem));
        // Subscribes during the pass for element 1. The pass sees the longer listener list and
        // reaches "late" with the same element.
        if (elem == 1)
            SubOnAdd(bin, &late);
    };
    SubOnAdd(bin, &first);
    Add(bin, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 1"}));
}

TEST(BinNotificationTests, AThrowingListenerStopsThePassButTheChangeStands) {
    Bin<int> bin;
    Callback thrower;
    thrower.onAdd = [](int) { throw std::runtime_error("listener failed"); };
    int laterCalls = 0;
    Callback later;
    later.onAdd = [&](int) { ++laterCalls; };
    SubOnAdd(bin, &thrower);
    SubOnAdd(bin, &later);
    // The element is stored before listeners are told, so the exception leaves it in the bin. It
    // also ends the pass, and the second listener hears nothing.
    EXPECT_THROW(Add(bin, 5), std::runtime_error);
    EXPECT_EQ(bin.elems.length, 1);
    EXPECT_EQ(laterCalls, 0);
}

TEST(BinNotificationTests, AListenerThatGrowsTheBinStillSeesItsElement) {
    Bin<std::string> bin;
    struct Grower : IOnBinAddElem<std::string> {
        Bin<std::string>* bin = nullptr;
        std::vector<std::string> seen;
        void OnBinAddElem(const std::string& elem) override {
            // The 20 nested adds make the bin outgrow its storage while elem is still in use, so
            // elem must not refer into storage that growth replaces. The condition keeps the
            // nested elements from adding more.
            if (elem == "first")
                for (int i = 0; i < 20; ++i)
                    Add(*bin, std::string(40, 'x'));
            seen.push_back(elem);
        }
    } grower;
    grower.bin = &bin;
    SubOnAdd(bin, &grower);
    Add(bin, std::string("first"));
    // The nested notifications finish first, so the outer element is the last one seen, after 20
    // others.
    EXPECT_EQ(grower.seen.back(), "first");
    EXPECT_EQ(bin.elems.length, 21);
}

TEST(BinEnumerationTests, EnumerationReadsTheCountAtEveryStep) {
    Bin<int> bin;
    Add(bin, 1);
    Add(bin, 2);
    std::vector<int> seen;
    for (int elem : bin) {
        seen.push_back(elem);
        // Added in the first step, 3 lies past the end as it was when the loop began. It is still
        // visited, because the end is judged by the current count.
        if (elem == 1)
            Add(bin, 3);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace Orvane::Core
