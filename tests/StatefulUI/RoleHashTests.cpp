/*
 * Pins the hash of four role names to fixed signed numbers, at compile time and again at run time,
 * so a changed hash shows here.
 */
#include "StatefulUI/RoleHash.h"

#include <gtest/gtest.h>

namespace Orvane::StatefulUI {
namespace {

static_assert(RoleHash(u"Close") == -1261564850, "usable where role numbers are declared");

TEST(RoleHash, GivesTheCheckValues) {
    EXPECT_EQ(RoleHash(u"Close"), -1261564850);
    EXPECT_EQ(RoleHash(u"Active"), 720978296);
    EXPECT_EQ(RoleHash(u"Inventory"), 51037994);
    EXPECT_EQ(RoleHash(u"Main"), -756893933);
}

}  // namespace
}  // namespace Orvane::StatefulUI
