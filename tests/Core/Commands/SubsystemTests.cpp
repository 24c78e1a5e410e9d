/*
 * Checks how a Subsystem of an element type ties itself to that type's bin in the context. OnAwake
 * stores the context and the bin and subscribes the subsystem for those listener interfaces it
 * implements. Dispose empties both the bin and its listener lists without notifying anyone.
 */
#include "Core/Commands/Subsystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvane::Core {
namespace {

struct Unit {
    int id = 0;
    // Remove looks for an equal element, so a fresh Unit{1} takes out the one added before.
    bool operator==(const Unit&) const = default;
};

struct UnitSubsystem : Subsystem<Unit>, IOnBinAddElem<Unit>, IOnBinRemoveElem<Unit> {
    std::vector<int> added;
    std::vector<int> removed;
    void OnBinAddElem(const Unit& unit) override { added.push_back(unit.id); }
    void OnBinRemoveElem(const Unit& unit, int32_t) override { removed.push_back(unit.id); }
};

TEST(SubsystemTests, AwakeSubscribesToTheBinItImplementsListenersFor) {
    GameContext context;
    UnitSubsystem subsystem;
    subsystem.OnAwake(context);
    EXPECT_EQ(subsystem.gameContext, &context);
    EXPECT_EQ(subsystem.bin, &context.GetBin<Unit>());
    Add(context.GetBin<Unit>(), Unit{1});
    Remove(context.GetBin<Unit>(), Unit{1});
    EXPECT_EQ(subsystem.added, (std::vector<int>{1}));
    EXPECT_EQ(subsystem.removed, (std::vector<int>{1}));
}

TEST(SubsystemTests, APlainSubsystemOfTSubscribesNothing) {
    // Implements neither listener interface, so waking it must leave both lists empty.
    struct Plain : Subsystem<Unit> {};
    GameContext context;
    Plain plain;
    plain.OnAwake(context);
    EXPECT_EQ(context.GetBin<Unit>().onAdd.length, 0);
    EXPECT_EQ(context.GetBin<Unit>().onRemove.length, 0);
}

TEST(SubsystemTests, DisposeEmptiesTheBinAndItsListenersTellingNobody) {
    GameContext context;
    UnitSubsystem subsystem;
    subsystem.OnAwake(context);
    Add(context.GetBin<Unit>(), Unit{2});
    subsystem.Dispose();
    EXPECT_EQ(context.GetBin<Unit>().elems.length, 0);
    EXPECT_TRUE(subsystem.removed.empty());
    // Unit 3 goes into the bin, but the listener list is empty by now, so "added" stays at 2
    // alone.
    Add(context.GetBin<Unit>(), Unit{3});
    EXPECT_EQ(subsystem.added, (std::vector<int>{2}));
}

}  // namespace
}  // namespace Orvane::Core
