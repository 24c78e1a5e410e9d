#include "Game/UI/WindowTemplates.h"

#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "Support/SceneFixture.h"

namespace Orvane::Game::UI {
namespace {

using StatefulUI::StateRole;

class ShowInTest : public Tests::SceneTest {};

// Two parts shown in opposite states of one view, and a third in a state pair of its own: each state
// must move every part it names, not only the part listed first.
TEST_F(ShowInTest, EveryPartShownInAStateFollowsIt) {
    Engine::GameObject* root = Engine::GameObject::Create("View");
    StatefulUI::ViewBuilder view(*root);
    Engine::GameObject& on = view.Panel("On");
    Engine::GameObject& off = view.Panel("Off");
    Engine::GameObject& claim = view.Panel("Claim");
    ShowIn(view, StateRole::Active, StateRole::Inactive, on);
    ShowIn(view, StateRole::Inactive, StateRole::Active, off);
    ShowIn(view, StateRole::CanCollect, StateRole::Active, claim);

    const struct {
        StateRole state;
        bool on, off, claim;
    } cases[] = {{StateRole::Active, true, false, false},
                 {StateRole::Inactive, false, true, false},
                 {StateRole::CanCollect, false, true, true},
                 {StateRole::Active, true, false, false}};
    for (const auto& c : cases) {
        view.view().SetState(c.state);
        EXPECT_EQ(on.activeSelf(), c.on);
        EXPECT_EQ(off.activeSelf(), c.off);
        EXPECT_EQ(claim.activeSelf(), c.claim);
    }
    Engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace Orvane::Game::UI
