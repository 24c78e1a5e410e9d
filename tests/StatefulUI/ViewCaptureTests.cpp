/*
 * Fills one of two containers with pooled rows, captures the window and checks the capture both as
 * data and as text. The pool is registered under the row template's name before SetData asks for
 * items, and the callback gives each row its own text. The second container stays unfilled, so the
 * expected text covers a filled and an empty one.
 */
#include "StatefulUI/ViewCapture.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/TextLabel.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/SceneFixture.h"

namespace Orvane::StatefulUI {
namespace {

using Engine::GameObject;

class ViewCaptureTest : public Tests::SceneTest {};

// The items a container holds are part of what the view shows, in order, and so is an empty one; the
// text form names each item's place.
TEST_F(ViewCaptureTest, ACaptureHoldsTheItemsOfEachContainerAndReadsAsLines) {
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI"));
    Core::GameContext ctx;
    Engine::Templates::Register("Row", [](GameObject& root) {
        ViewBuilder item(root);
        item.Text(TextRole::Title, "Name");
        item.State(StateRole::Active);
    });
    auto& pools = *ctx.Get<Core::CompositePool<StatefulComponent>>();
    // The key "Row" is the name both containers are built with below, which ties their items to
    // this pool.
    pools.RegisterPool(ctx, "Row", Core::ComponentReference<StatefulComponent>("Row"), false, 0).GetResult();
    GameObject* window = GameObject::Create("Window");
    ViewBuilder build(*window);
    build.Text(TextRole::Title, "Title").SetText("Tests");
    // A button that is not interactable reads as "locked" in the text form.
    build.Button(ButtonRole::Close, "Close").interactable = false;
    ContainerView& rows = build.Container(ContainerRole::Items, "Rows", "Row");
    build.Container(ContainerRole::Slots, "Slots", "Row");

    rows.SetData(
        ctx, 2,
        [](StatefulComponent& item, int32_t index) {
            item.SetText(TextRole::Title, index == 0 ? "first" : "second");
            // Only the second row enters the state, so Items[1] has a state line and Items[0] has
            // none.
            if (index == 1)
                item.SetState(StateRole::Active);
        },
        true);

    const ViewCapture capture = CaptureView(*window->GetComponent<StatefulComponent>());
    // An assertion that stops the test, because the next line indexes the second item.
    ASSERT_EQ(capture.containers.at("Items").size(), 2u);
    EXPECT_EQ(capture.containers.at("Items")[1].texts.at("Title"), "second");
    EXPECT_EQ(ToText(capture),
              "text Title = \"Tests\"\n"
              "button Close = locked\n"
              "Items[0]: text Title = \"first\"\n"
              "Items[1]: text Title = \"second\"\n"
              "Items[1]: state Active\n"
              "container Slots = empty");
    // The pools are disposed while the context they came from is still alive.
    pools.Dispose();
}

}  // namespace
}  // namespace Orvane::StatefulUI
