/*
 * Checks that focus subscribers hear of real changes only and stop hearing after removal.
 */
#include "Engine/Application.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane::Engine;

TEST(Application, FocusChangesReachTheSubscribersOnceEach) {
    EXPECT_TRUE(Application::isFocused()) << "a game starts with the focus";
    std::vector<bool> seen;
    // The callback reads the state itself, so the new value must be set before subscribers are
    // called.
    const CallbackId id = Application::FocusChanged().Add([&] { seen.push_back(Application::isFocused()); });
    Application::SetFocused(false);
    Application::SetFocused(false);
    Application::SetFocused(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}))
        << "a report of the state it is in already is no change";
    Application::FocusChanged().Remove(id);
    Application::SetFocused(false);
    EXPECT_EQ(seen.size(), 2u);
}
