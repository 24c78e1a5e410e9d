#include "StatefulUI/StatefulUiUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"

namespace Orvane::StatefulUI {
namespace {

using Engine::GameObject;

class ScenePath : public Tests::SceneTest {};

TEST_F(ScenePath, NamesEveryAncestorFromTheRoot) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* inventory = GameObject::Create("Inventory", &canvas->transform());
    GameObject* panel = GameObject::Create("Panel", &inventory->transform());

    EXPECT_EQ(StatefulUiUtils::GetScenePath(*canvas), "/Canvas");
    EXPECT_EQ(StatefulUiUtils::GetScenePath(*panel), "/Canvas/Inventory/Panel");

    // The path is read when asked: a view moved or renamed since reports where it is now.
    panel->transform().SetParent(&canvas->transform());
    canvas->SetName("UI");
    EXPECT_EQ(StatefulUiUtils::GetScenePath(*panel), "/UI/Panel");
}

TEST(StatefulUiUtils, IndexOfGivesTheFirstEqualElementOrMinusOne) {
    const std::vector<std::string> list{"a", "b", "a"};
    EXPECT_EQ(StatefulUiUtils::IndexOf(list, std::string("a")), 0);
    EXPECT_EQ(StatefulUiUtils::IndexOf(list, std::string("b")), 1);
    EXPECT_EQ(StatefulUiUtils::IndexOf(list, std::string("c")), -1);
    EXPECT_EQ(StatefulUiUtils::IndexOf(std::vector<int>{}, 1), -1);
}

struct IProvider {
    virtual ~IProvider() = default;
    virtual const char* Name() const = 0;
};
struct EmptyProvider : IProvider {
    const char* Name() const override { return "empty"; }
};
struct GameProvider : IProvider {
    const char* Name() const override { return "game"; }
};
struct ModdedProvider : GameProvider {
    const char* Name() const override { return "modded"; }
};

TEST(StatefulUiUtils, FindImplementationMakesTheFirstRegisteredClassNotExcluded) {
    StatefulUiUtils::RegisterImplementation<IProvider, EmptyProvider>();
    StatefulUiUtils::RegisterImplementation<IProvider, GameProvider>();
    StatefulUiUtils::RegisterImplementation<IProvider, ModdedProvider>();
    StatefulUiUtils::RegisterImplementation<IProvider, EmptyProvider>();  // again: keeps its place

    auto first = StatefulUiUtils::FindImplementation<IProvider>();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Name(), "empty");

    auto game = StatefulUiUtils::FindImplementation<IProvider, EmptyProvider>();
    ASSERT_NE(game, nullptr);
    EXPECT_STREQ(game->Name(), "game");
    EXPECT_NE((StatefulUiUtils::FindImplementation<IProvider, EmptyProvider>()), game)
        << "a new instance each time";

    // Excluding a class does not exclude the classes derived from it.
    auto modded = StatefulUiUtils::FindImplementation<IProvider, EmptyProvider, GameProvider>();
    ASSERT_NE(modded, nullptr);
    EXPECT_STREQ(modded->Name(), "modded");

    EXPECT_EQ((StatefulUiUtils::FindImplementation<IProvider, EmptyProvider, GameProvider, ModdedProvider>()),
              nullptr);
}

struct INothingImplements {
    virtual ~INothingImplements() = default;
};

TEST(StatefulUiUtils, FindImplementationWithoutAnyRegisteredGivesNull) {
    EXPECT_EQ(StatefulUiUtils::FindImplementation<INothingImplements>(), nullptr);
}

}  // namespace
}  // namespace Orvane::StatefulUI
