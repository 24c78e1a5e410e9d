#include <gtest/gtest.h>

#include "Core/Context/AssetObjects.h"
#include "Core/Boot/InitializerFakes.h"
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
    EXPECT_EQ(a[0], b[0]);
    EXPECT_NE(a[0], a[1]);
    EXPECT_EQ(dynamic_cast<FakeProvider*>(a[1])->name, "other");
    EXPECT_TRUE(Core::AssetObjects::LoadList<Core::DataProvider>(lists, "absent").empty());
    EXPECT_EQ(Core::AssetObjects::NameOf("Modules/Audio/Music"), "Music");
    EXPECT_EQ(Core::AssetObjects::NameOf("Audio"), "Audio");
}

TEST(AssetObjectsTest, ATypeNameIsRegisteredOnce) {
    RegisterFakeTypes();
    EXPECT_THROW(Core::TypeRegistry<Core::Subsystem<>>::Register<PlainSubsystem>("PlainSubsystem"),
                 std::invalid_argument);
    EXPECT_THROW(Core::TypeRegistry<Core::Subsystem<>>::Register<PlainSubsystem>(""), std::invalid_argument);
}

}  // namespace
