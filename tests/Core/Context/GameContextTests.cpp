/*
 * Checks GameContext as a store with one slot per type. Get creates the object on first use and
 * then returns the same pointer, Set puts in an object of the caller's or null, Find looks without
 * creating, and Unset empties a slot only if it holds the object given. Objects the context
 * created are destroyed with it, while those passed to Set stay the caller's. A Get that fails
 * leaves the slot unfilled, so the next one tries again. A Bin lives in such a slot too and can
 * therefore be set to null.
 */
#include "Core/Context/GameContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/MultiKeyBin.h"

namespace Orvane::Core {
namespace {

// The counters are static and run on for the whole process, so the expected count of 1 relies on a
// single test building this type.
struct CountedModel {
    static inline int constructed = 0;
    static inline int destroyed = 0;
    CountedModel() { ++constructed; }
    ~CountedModel() { ++destroyed; }
};

TEST(GameContextTests, GetCreatesOnceAndReturnsTheSameObject) {
    GameContext context;
    CountedModel* first = context.Get<CountedModel>();
    CountedModel* second = context.Get<CountedModel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(CountedModel::constructed, 1);
}

struct Published {
    int id = 0;
};

TEST(GameContextTests, SetOverwritesWithoutTouchingTheEarlierObject) {
    GameContext context;
    Published* created = context.Get<Published>();
    // Both objects are on the stack, so the context must not delete what it was given through Set.
    Published a{1};
    Published b{2};
    context.Set<Published>(&a);
    context.Set<Published>(&b);
    EXPECT_EQ(context.Get<Published>(), &b);
    EXPECT_EQ(a.id, 1);
    // The object the slot created is still alive: whoever fetched it may still use it.
    created->id = 7;
    EXPECT_EQ(created->id, 7);
}

struct NeverBuilt {
    static inline int constructed = 0;
    NeverBuilt() { ++constructed; }
};

TEST(GameContextTests, SetNullThenGetReturnsNullWithoutCreating) {
    GameContext context;
    // Null counts as a filled slot. Get hands the null back instead of building an object, and the
    // constructor count of 0 confirms it.
    context.Set<NeverBuilt>(nullptr);
    EXPECT_EQ(context.Get<NeverBuilt>(), nullptr);
    EXPECT_EQ(context.Get<NeverBuilt>(), nullptr);
    EXPECT_EQ(NeverBuilt::constructed, 0);
}

TEST(GameContextTests, EachContextHasSlotsOfItsOwn) {
    struct Shared {};
    GameContext one;
    GameContext two;
    Shared shared;
    one.Set<Shared>(&shared);
    // Find is used here because Get would create a Shared in the second context and return that.
    EXPECT_EQ(two.Find<Shared>(), nullptr);
    EXPECT_NE(&one.GetBin<int>(), &two.GetBin<int>());
    EXPECT_NE(&one.GetKeyBin<int>(), &two.GetKeyBin<int>());
    // A slot is per type: a bin of int and a bin of long are different bins.
    EXPECT_NE(static_cast<void*>(&one.GetBin<int>()), static_cast<void*>(&one.GetBin<long>()));
}

// Objects the context made go with it, the newest first: a later one may still use an earlier one.
TEST(GameContextTests, CreatedObjectsAreDestroyedWithTheContextNewestFirst) {
    // Static because a local class cannot use automatic variables of the function around it, and
    // the destructors below write here.
    static std::vector<int> destroyed;
    struct First {
        ~First() { destroyed.push_back(1); }
    };
    struct Second {
        ~Second() { destroyed.push_back(2); }
    };
    destroyed.clear();
    {
        GameContext context;
        context.Get<First>();
        context.Get<Second>();
        EXPECT_TRUE(destroyed.empty());
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
}

TEST(GameContextTests, UnsetTakesOutOnlyTheObjectGiven) {
    GameContext context;
    Published a{1};
    Published b{2};
    context.Set<Published>(&a);
    // The slot holds a, so this changes nothing: an object taken out late cannot clear away the
    // one that replaced it.
    context.Unset<Published>(&b);
    EXPECT_EQ(context.Find<Published>(), &a);
    context.Unset<Published>(&a);
    EXPECT_EQ(context.Find<Published>(), nullptr);
}

// Abstract, so the context has no way to build one and Get must throw until an implementation is
// set.
class IRepository {
public:
    virtual ~IRepository() = default;
    virtual int Value() const = 0;
};

TEST(GameContextTests, AnUncreatableTypeFailsUntilItIsSet) {
    GameContext context;
    EXPECT_THROW(context.Get<IRepository>(), MissingInstanceError);
    EXPECT_THROW(context.Get<IRepository>(), MissingInstanceError);  // still unfilled: tried again

    struct Repository final : IRepository {
        int Value() const override { return 5; }
    } repository;
    context.Set<IRepository>(&repository);
    EXPECT_EQ(context.Get<IRepository>()->Value(), 5);
}

class PrivatelyBuilt {
public:
    int value = 3;

private:
    // Friendship covers GameContext's own code and is not passed on, so the constructor has to be
    // called there and not by a helper such as std::make_unique.
    friend class Orvane::Core::GameContext;
    PrivatelyBuilt() = default;
};

TEST(GameContextTests, APrivateConstructorIsAcceptedFromAFriend) {
    GameContext context;
    ASSERT_NE(context.Get<PrivatelyBuilt>(), nullptr);
    EXPECT_EQ(context.Get<PrivatelyBuilt>()->value, 3);
}

struct FailsOnce {
    static inline int attempts = 0;
    // Throws on the first attempt only. The second Get succeeds because the failed one did not
    // mark the slot as filled, which makes two attempts in all.
    FailsOnce() {
        if (++attempts == 1)
            throw std::runtime_error("not ready");
    }
};

TEST(GameContextTests, AConstructorThatThrowsLeavesTheSlotUnfilled) {
    GameContext context;
    EXPECT_THROW(context.Get<FailsOnce>(), std::runtime_error);
    EXPECT_NE(context.Get<FailsOnce>(), nullptr);
    EXPECT_EQ(FailsOnce::attempts, 2);
}

TEST(GameContextTests, ABinSetToNullIsAClearError) {
    struct Elem {};
    GameContext context;
    context.Set<Bin<Elem>>(nullptr);
    // GetBin returns a reference and cannot pass a null on as Get does, so it throws instead.
    EXPECT_THROW(context.GetBin<Elem>(), MissingInstanceError);
}

}  // namespace
}  // namespace Orvane::Core
