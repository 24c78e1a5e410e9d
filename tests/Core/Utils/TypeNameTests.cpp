/*
 * Checks the names given for namespaced, built-in and template types.
 */
#include "Core/Utils/TypeName.h"

#include <gtest/gtest.h>

#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {
namespace {

TEST(TypeNameTests, GivesTheQualifiedNameOfAType) {
    static_assert(TypeName<UpdateVars>() == "Orvane::Core::UpdateVars");
    EXPECT_EQ(TypeName<int>(), "int");
    // The first 19 characters end at the bracket, so the argument's spelling stays open.
    EXPECT_EQ(TypeName<List<int>>().substr(0, 19), "Orvane::Core::List<");
}

}  // namespace
}  // namespace Orvane::Core
