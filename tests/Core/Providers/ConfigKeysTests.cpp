/*
 * Runs a table of configuration lists through the check that refuses two different keys with one
 * hash, and notes for each list whether it threw.
 */
#include "Core/Providers/ConfigKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Utils/StringHash.h"

namespace {

using namespace Orvane::Core;

// Has a Key() but no configuration base class, so the check has to rely on that method alone.
struct Named {
    std::string key;
    std::string_view Key() const { return key; }
};

TEST(ConfigKeys, OnlyDifferentKeysWithOneHashCollide) {
    // If the hash function changes and this pair no longer collides, the build stops here and the
    // last case does not silently lose its meaning.
    static_assert(StringHash("KeyvEnS") == StringHash("KeyNcZa"));
    struct Case {
        std::vector<Named> configs;
        bool collides;
    };
    const std::vector<Case> cases = {
        {{}, false},
        {{{"Money"}, {"Gems"}}, false},
        // The same key twice names one configuration; the bin keeps the first as it should.
        {{{"Money"}, {"Money"}}, false},
        {{{"KeyvEnS"}, {"Money"}, {"KeyNcZa"}}, true},
    };
    for (const Case& c : cases) {
        bool threw = false;
        try {
            CheckConfigKeys(c.configs, "WeaponConfig");
        } catch (const ConfigKeyCollisionError& error) {
            threw = true;
            // The error names the keys in list order, even with "Money" standing between them.
            EXPECT_EQ(error.first, "KeyvEnS");
            EXPECT_EQ(error.second, "KeyNcZa");
            EXPECT_EQ(
                std::string(error.what()),
                "The configuration keys \"KeyvEnS\" and \"KeyNcZa\" of WeaponConfig have the same hash " +
                    std::to_string(StringHash("KeyvEnS")) + ": the second would be lost; rename one of them");
        }
        EXPECT_EQ(threw, c.collides) << c.configs.size() << " configurations";
    }
}

}  // namespace
