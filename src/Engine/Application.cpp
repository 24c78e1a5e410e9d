/*
 * Keeps a focus flag and its callbacks in a runtime slot and runs them only on an actual change.
 */
#include "Engine/Application.h"

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine::Application {

namespace {
struct FocusState {
    bool focused = true;
    CallbackList changed;
};
}  // namespace

bool isFocused() {
    return Runtime::Slot<FocusState>().focused;
}

CallbackList& FocusChanged() {
    return Runtime::Slot<FocusState>().changed;
}

void SetFocused(bool focused) {
    FocusState& state = Runtime::Slot<FocusState>();
    if (state.focused == focused)
        return;
    // Stored first, so callbacks calling isFocused() see the new value.
    state.focused = focused;
    state.changed.Run();
}

}  // namespace Orvane::Engine::Application
