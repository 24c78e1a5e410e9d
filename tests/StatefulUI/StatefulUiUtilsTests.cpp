/*
 * Tests helpers that stand apart from the view: scene paths, list search, a registry of
 * implementations, edge insets and forced layout. The path and rectangle tests build real objects
 * on the scene fixture, while the search and registry tests need no scene. The registry is filled
 * by static calls and hands out instances in registration order, so the sequence of calls in its
 * test is part of what is checked.
 */
#include "StatefulUI/StatefulUiUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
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
    // Together with the move above, this changes both the parent and the root's name, so Inventory
    // drops out of the path and Canvas becomes UI.
    canvas->SetName("UI");
    EXPECT_EQ(StatefulUiUtils::GetScenePath(*panel), "/UI/Panel");
}

TEST(StatefulUiUtils, IndexOfGivesTheFirstEqualElementOrMinusOne) {
    const std::vector<std::string> list{"a", "b", "a"};
    EXPECT_EQ(StatefulUiUtils::IndexOf(list, std::string("a")), 0);
    EXPECT_EQ(StatefulUiUtils::IndexOf(list, std::string("b")), 1);
    EXPECT_EQ(StatefulUiUtils::IndexOf(list, std::string("c")), -1);
    // An empty list gives -1 as well, so callers need not check for it first.
    EXPECT_EQ(StatefulUiUtils::IndexOf(std::vector<int>{}, 1), -1);
}

// The interface and classes below exist for the registry test; each Name tells which class was
// made.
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
// Derives from GameProvider rather than directly from the interface, so the test can exclude the
// base and still expect this class.
struct ModdedProvider : GameProvider {
    const char* Name() const override { return "modded"; }
};

TEST(StatefulUiUtils, FindImplementationMakesTheFirstRegisteredClassNotExcluded) {
    StatefulUiUtils::RegisterImplementation<IProvider, EmptyProvider>();
    StatefulUiUtils::RegisterImplementation<IProvider, GameProvider>();
    StatefulUiUtils::RegisterImplementation<IProvider, ModdedProvider>();
    // Were this to move EmptyProvider to the end, the search without exclusions would give "game"
    // instead of "empty".
    StatefulUiUtils::RegisterImplementation<IProvider, EmptyProvider>();  // again: keeps its place

    auto first = StatefulUiUtils::FindImplementation<IProvider>();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Name(), "empty");

    auto game = StatefulUiUtils::FindImplementation<IProvider, EmptyProvider>();
    ASSERT_NE(game, nullptr);
    EXPECT_STREQ(game->Name(), "game");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_NE((StatefulUiUtils::FindImplementation<IProvider, EmptyProvider>()), game)
        << "a new instance each time";

    // Excluding a class does not exclude the classes derived from it.
    auto modded = StatefulUiUtils::FindImplementation<IProvider, EmptyProvider, GameProvider>();
    ASSERT_NE(modded, nullptr);
    EXPECT_STREQ(modded->Name(), "modded");

    // With all three registered classes excluded nothing is left to make, and the result is null
    // rather than an exception.
    EXPECT_EQ((StatefulUiUtils::FindImplementation<IProvider, EmptyProvider, GameProvider, ModdedProvider>()),
              nullptr);
}

// A separate interface with no registrations, so the classes registered for IProvider cannot
// affect the result.
struct INothingImplements {
    virtual ~INothingImplements() = default;
};

TEST(StatefulUiUtils, FindImplementationWithoutAnyRegisteredGivesNull) {
    EXPECT_EQ(StatefulUiUtils::FindImplementation<INothingImplements>(), nullptr);
}

class RectHelpers : public Tests::SceneTest {};

TEST_F(RectHelpers, EdgeInsetsMoveOneCornerCoordinateEach) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 100});
    auto* rect = GameObject::Create("Child", &parent->transform())->AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners with no size delta make the child fill its parent, so both
    // offsets start at zero and each inset shows up alone.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});

    // The upper corner's offset is measured from the parent's upper right corner, so insets from
    // the top and right are stored negated: 10 becomes -10.
    StatefulUiUtils::SetTop(*rect, 10);
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(0, -10));
    StatefulUiUtils::SetRight(*rect, 5);
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(-5, -10));
    StatefulUiUtils::SetBottom(*rect, 3);
    EXPECT_EQ(rect->offsetMin(), Engine::Vector2(0, 3));
    StatefulUiUtils::SetLeft(*rect, 4);
    EXPECT_EQ(rect->offsetMin(), Engine::Vector2(4, 3));
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(-5, -10));
    // Width is 200 - 4 - 5 = 191 and height is 100 - 10 - 3 = 87.
    EXPECT_EQ(rect->rect().size(), Engine::Vector2(191, 87));
}

TEST_F(RectHelpers, ForceRebuildLayoutReachesEveryActiveGroupBelowTheObject) {
    // Gives each object a rectangle before any layout group is added; a null parent makes it a
    // root.
    auto make = [](const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        object->AddComponent<Engine::RectTransform>();
        return object;
    };
    GameObject* root = make("Root", nullptr);
    auto* column = root->AddComponent<Engine::VerticalLayoutGroup>();
    GameObject* panel = make("Panel", root);  // no group: the engine's rebuild of Root stops here
    auto* row = make("Row", panel)->AddComponent<Engine::HorizontalLayoutGroup>();
    GameObject* hidden = make("Hidden", root);
    auto* hiddenRow = hidden->AddComponent<Engine::HorizontalLayoutGroup>();
    hidden->SetActive(false);
    auto* disabled = make("Disabled", root)->AddComponent<Engine::HorizontalLayoutGroup>();
    disabled->SetEnabled(false);

    StatefulUiUtils::ForceRebuildLayout(*root);
    EXPECT_FALSE(column->isDirty());
    EXPECT_FALSE(row->isDirty());
    // Groups on an inactive object or switched off themselves are passed over, so they keep their
    // dirty flag.
    EXPECT_TRUE(hiddenRow->isDirty());
    EXPECT_TRUE(disabled->isDirty());
}

}  // namespace
}  // namespace Orvane::StatefulUI
