/*
 * Checks the shortening of qualified type names to the bare name. WithoutNamespaces works on the
 * text, while ShortTypeName takes either a type as template argument or a type_info, and both
 * forms must give the same name.
 */
#include "Core/Utils/ShortTypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Orvane::Features::Sample {
struct PlayerDataModel {};
template <class T>
struct Outer {
    struct Inner {};
};
}  // namespace Orvane::Features::Sample

namespace {

// The virtual destructor makes the type polymorphic, without which typeid on a base reference
// would give the static type.
struct LocalRecord {
    virtual ~LocalRecord() = default;
};
struct DerivedRecord : LocalRecord {};

using Orvane::Core::ShortTypeName;
using Orvane::Core::WithoutNamespaces;

TEST(ShortTypeName, DropsEveryNamespaceAlsoInsideTemplateArguments) {
    // Qualifiers are cut separately inside template arguments, so "A::Pair<A::B, C::D*>" keeps its
    // outer name. An enclosing class goes too, arguments included. The last two are compiler
    // spellings of an unnamed namespace.
    const std::map<std::string, std::string> cases = {
        {"PlayerDataModel", "PlayerDataModel"},
        {"Orvane::Features::GameData::PlayerDataModel", "PlayerDataModel"},
        {"Orvane::Core::DicDataModel<Orvane::Core::ResourceDataModel>", "DicDataModel<ResourceDataModel>"},
        {"A::Pair<A::B, C::D*>", "Pair<B, D*>"},
        {"A::Outer<B::X>::Inner", "Inner"},
        {"(anonymous namespace)::LocalRecord", "LocalRecord"},
        {"{anonymous}::LocalRecord", "LocalRecord"},
    };
    for (const auto& [qualified, expected] : cases)
        EXPECT_EQ(WithoutNamespaces(qualified), expected) << qualified;
}

TEST(ShortTypeName, StaticAndDynamicFormsAgree) {
    EXPECT_EQ(ShortTypeName<Orvane::Features::Sample::PlayerDataModel>(), "PlayerDataModel");
    EXPECT_EQ(ShortTypeName<Orvane::Features::Sample::Outer<int>::Inner>(), "Inner");
    EXPECT_EQ(ShortTypeName<LocalRecord>(), "LocalRecord");

    const DerivedRecord derived;
    const LocalRecord& base = derived;
    EXPECT_EQ(ShortTypeName(typeid(base)), "DerivedRecord");
    EXPECT_EQ(ShortTypeName(typeid(Orvane::Features::Sample::PlayerDataModel)), "PlayerDataModel");
}

}  // namespace
