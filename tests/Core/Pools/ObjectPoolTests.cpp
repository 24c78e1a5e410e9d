/*
 * Covers the pools for plain objects: ObjectPool, the process-wide DictPool and the separate Pool
 * in Features. In all three an object is handed over by moving its owner, and a raw pointer taken
 * beforehand shows whether the same object comes back.
 */
#include "Core/Pools/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Pools/DictPool.h"
#include "Features/Utils/Pool.h"

using namespace Orvane::Core;

namespace {

TEST(ObjectPool, HandsOutTheLastReleasedFirstAndMakesNewOnesWhenEmpty) {
    ObjectPool<std::string> pool;
    auto a = pool.Get();
    auto b = pool.Get();
    std::string* first = a.get();
    std::string* second = b.get();
    pool.Release(std::move(a));
    pool.Release(std::move(b));
    // A null owner is ignored, so the count stays at 2.
    pool.Release(nullptr);
    EXPECT_EQ(pool.instances, 2);
    // The temporary owner destroys its object instead of returning it, which is why the count
    // reaches 0 below.
    EXPECT_EQ(pool.Get().get(), second);
    EXPECT_EQ(pool.Get().get(), first);
    EXPECT_EQ(pool.instances, 0);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST(ObjectPool, DisposeDropsTheIdleObjects) {
    ObjectPool<std::string> pool;
    pool.Release(std::make_unique<std::string>("kept"));
    pool.Dispose();
    EXPECT_EQ(pool.instances, 0);
    // A surviving idle object would still read "kept".
    EXPECT_EQ(*pool.Get(), "");
}

TEST(DictPool, ARentedDictionaryIsEmpty) {
    auto dictionary = DictPool::Get();
    (*dictionary)["gang"] = 3;
    DictPool::Dictionary* same = dictionary.get();
    DictPool::Release(std::move(dictionary));
    auto again = DictPool::Get();
    // The same address proves reuse, so the emptiness checked next comes from clearing and not
    // from a new dictionary.
    EXPECT_EQ(again.get(), same);
    EXPECT_TRUE(again->empty());
}

TEST(FeaturePool, ReusesLastInFirstOut) {
    Orvane::Features::Utils::Pool<std::string> pool;
    auto a = pool.Get();
    std::string* first = a.get();
    pool.Reclaim(std::move(a));
    EXPECT_EQ(pool.Get().get(), first);
}

}  // namespace
