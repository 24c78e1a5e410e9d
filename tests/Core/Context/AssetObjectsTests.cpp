/*
 * Checks how lists in asset files become objects. An entry is either the key of another asset,
 * whose single object is shared by all lists naming it, or an object written in place, which
 * belongs to that entry. TypeRegistry turns the "type" field into an object, so each test that
 * loads or registers types calls RegisterFakeTypes first. The tests write a temporary set of
 * assets, open it and load lists from its "Lists" root. They also fix the wording of errors, which
 * has to lead a designer to the faulty entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Boot/InitializerFakes.h"
#include "Core/Context/AssetObjects.h"
#include "Core/Context/TypeRegistry.h"
#include "Support/AssetFolder.h"

using namespace Orvane;
using namespace Orvane::Tests;

namespace {

TEST(AssetObjectsTest, EveryListNamingAnAssetSharesItsOneObject) {
    RegisterFakeTypes();
    AssetFolder assets;
    assets.Write("Providers/Shared", R"({"type": "FakeProvider", "name": "shared"})")
        .Write("Providers/Other", R"({"type": "FakeProvider", "name": "other"})")
        .Write("Lists", R"({"a": ["Providers/Shared", "Providers/Other"], "b": ["Providers/Shared"]})");
    assets.Open();
    const Engine::AssetNode lists = Engine::AssetDatabase::Main().Root("Lists");
    const auto a = Core::AssetObjects::LoadList<Core::DataProvider>(lists, "a");
    const auto b = Core::AssetObjects::LoadList<Core::DataProvider>(lists, "b");
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 1u);
    // The lists hold plain pointers, so this compares identity: both lists lead to the same
    // object, not to two equal ones.
    EXPECT_EQ(a[0], b[0]);
    EXPECT_NE(a[0], a[1]);
    EXPECT_EQ(dynamic_cast<FakeProvider*>(a[1])->name, "other");
    // A field that is not there reads as an empty list, not as an error.
    EXPECT_TRUE(Core::AssetObjects::LoadList<Core::DataProvider>(lists, "absent").empty());
    // The name is the part of the key after the last slash, or the whole key if it has none.
    EXPECT_EQ(Core::AssetObjects::NameOf("Modules/Audio/Music"), "Music");
    EXPECT_EQ(Core::AssetObjects::NameOf("Audio"), "Audio");
}

// Inline objects are made where they stand, one per entry; keyed ones stay shared beside them.
TEST(AssetObjectsTest, AnObjectWrittenInAListBelongsToItsEntry) {
    RegisterFakeTypes();
    AssetFolder assets;
    assets.Write("Providers/Shared", R"({"type": "FakeProvider", "name": "shared"})")
        .Write("Lists", R"({"a": [{"type": "FakeProvider", "name": "x"}, "Providers/Shared",
                                  {"type": "FakeProvider", "name": "x"}],
                           "b": ["Providers/Shared"],
                           "modules": [{"type": "FakeModule", "name": "m"}, "Modules/Audio/Music"]})");
    assets.Open();
    const Engine::AssetNode lists = Engine::AssetDatabase::Main().Root("Lists");
    const auto a = Core::AssetObjects::LoadList<Core::DataProvider>(lists, "a");
    const auto b = Core::AssetObjects::LoadList<Core::DataProvider>(lists, "b");
    ASSERT_EQ(a.size(), 3u);
    // The two entries have identical text but still get an object each.
    EXPECT_NE(a[0], a[2]);
    EXPECT_EQ(a[1], b[0]);
    EXPECT_EQ(dynamic_cast<FakeProvider*>(a[0])->name, "x");
    EXPECT_EQ(dynamic_cast<FakeProvider*>(a[2])->name, "x");
    // Loading the list again makes new objects for the inline entries, so the vectors differ even
    // though the shared entry in the middle is the same pointer.
    EXPECT_NE(a, Core::AssetObjects::LoadList<Core::DataProvider>(lists, "a"));

    const Engine::AssetNode modules = lists.Array("modules");
    // An inline object has no key, so it goes by its type and not by its "name" field, which is
    // "m" here.
    EXPECT_EQ(Core::AssetObjects::NameOf(modules.At(0)), "FakeModule");
    // No asset is written under this key: the name comes from the key's text and nothing is
    // loaded.
    EXPECT_EQ(Core::AssetObjects::NameOf(modules.At(1)), "Music");
}

TEST(AssetObjectsTest, AListEntryThatMakesNoObjectNamesItsPlace) {
    RegisterFakeTypes();
    // Each message is a part of the expected error text. An index such as list[1] counts from zero
    // and so means the second entry, while the valid first entry shows that the position is really
    // counted.
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {R"([{"type": "FakeProvider", "name": "a"}, {"type": "FakeProvder"}])",
         R"(field "list[1].type": "FakeProvder" is no registered type of Orvane::Core::DataProvider)"},
        {R"([{"type": "FakeProvider", "name": "a"}, {"name": "b"}])",
         R"(field "list[1].type": the field is required but missing)"},
        {R"([{"type": "FakeProvider"}])", R"(field "list[0].name": the field is required but missing)"},
        {R"([7])", R"(field "list[0]": expected an asset key or an object with a "type")"},
        {R"(["Providers/Missing"])", R"(Asset "Providers/Missing" not found)"},
        {R"([{"type": "Fake\u0001"}])", R"("Fake\x01" is no registered type)"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that its "Lists" asset replaces the one before.
        AssetFolder assets;
        assets.Write("Lists", std::string(R"({"list": )") + c.list + "}");
        assets.Open();
        const Engine::AssetNode lists = Engine::AssetDatabase::Main().Root("Lists");
        try {
            Core::AssetObjects::LoadList<Core::DataProvider>(lists, "list");
            // Reached when the load did not throw. ADD_FAILURE records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.list << " was read";
        } catch (const Engine::AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message)) << c.list;
        }
    }
}

// The game and a test may both register a feature; a second type under a taken name is a mistake.
TEST(AssetObjectsTest, RegisteringATypeAgainIsHarmlessButANameTakesOneType) {
    RegisterFakeTypes();
    // The same type under the same name is accepted as a repeat.
    EXPECT_NO_THROW(Core::TypeRegistry<Core::Subsystem<>>::Register<PlainSubsystem>("PlainSubsystem"));
    EXPECT_THROW(Core::TypeRegistry<Core::Subsystem<>>::Register<LifecycleSubsystem>("PlainSubsystem"),
                 std::invalid_argument);
    // A factory under a taken name is refused at registration, before it is ever called, so
    // returning null from it does not matter.
    EXPECT_THROW(
        Core::TypeRegistry<Core::Subsystem<>>::Register(
            "PlainSubsystem", [](const Engine::AssetNode&) { return std::unique_ptr<Core::Subsystem<>>(); }),
        std::invalid_argument);
    // An empty name is refused, even for a type that is already registered.
    EXPECT_THROW(Core::TypeRegistry<Core::Subsystem<>>::Register<PlainSubsystem>(""), std::invalid_argument);
}

}  // namespace
