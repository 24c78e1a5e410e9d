/*
 * Registers a set of debug console commands that inspect and drive one window manager. Add stores
 * the module in a runtime slot and registers each handler through Guarded, which reads that slot
 * again on every call and turns failures into console errors. The handlers look windows up by key
 * through Registered or Open, or work on the stack that OpenWindows returns, where the last entry
 * is the top window. Remove clears the slot and unregisters the names, but only for the module
 * that still holds the slot.
 */
#include "Features/UI/WindowConsoleCommands.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Core/Context/KeyBin.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/Printable.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Features/Notifications/ANotification.h"
#include "Features/Notifications/Notifications.h"
#include "Features/UI/RewardProcesses.h"
#include "Features/UI/UIModule.h"
#include "StatefulUI/RoleUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"

namespace Orvane::Features::UI {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Engine::Printable;

// Which module this game's commands drive.
struct Driven {
    // Null before the first Add and again after a matching Remove; Guarded refuses to run a
    // command in that state.
    UIModule* module = nullptr;
};

// Remove unregisters by this list while Add spells the names out itself, so a command added or
// renamed in one place must be changed in the other too.
constexpr const char* Commands[] = {"open",       "close",        "tap",         "print windows",
                                    "print view", "print badges", "print popups"};

// A failure below the console (a window without its template, say) fails the line like any other.
template <class Body>
Console::Handler Guarded(Body body) {
    // Only the body is captured. The module is read from the slot at call time, so a handler
    // follows whichever module was added last and holds no pointer of its own that could outlive
    // it.
    return [body](Console& console, const Console::Arguments& arguments) {
        UIModule* module = Engine::Runtime::Slot<Driven>().module;
        if (module == nullptr)
            throw ConsoleError("the game has no window manager");
        try {
            body(console, *module, arguments);
        } catch (const ConsoleError&) {
            // Errors already worded for the console pass through unchanged; only other exceptions
            // are rewrapped below, keeping their message.
            throw;
        } catch (const std::exception& e) {
            throw ConsoleError(e.what());
        }
    };
}

// Looks the key up whether or not the window is open, and throws rather than returning null, so
// callers can use the reference at once.
BasePresenter& Registered(UIModule& module, const std::string& key) {
    BasePresenter* presenter = module.Get(key);
    if (presenter == nullptr)
        throw ConsoleError(fmt::format("no window is registered under the key '{}'", Printable(key)));
    return *presenter;
}

// Stricter than Registered: the window must be opened and have both its UIView and the stateful
// component inside it. PrintView dereferences both pointers without a check and relies on this.
BasePresenter& Open(UIModule& module, const std::string& key) {
    BasePresenter& presenter = Registered(module, key);
    if (!presenter.Opened || presenter.view == nullptr || presenter.view->view == nullptr)
        throw ConsoleError(fmt::format("the window '{}' is not open", Printable(key)));
    return presenter;
}

// Compares addresses, not keys, so it is true only for this very presenter. CloseWindow uses it to
// choose between the two ways of closing.
bool InStack(const UIModule& module, const BasePresenter& presenter) {
    for (const auto& [order, open] : module.OpenWindows())
        if (open == &presenter)
            return true;
    return false;
}

// Finds the name's position among the role options, then converts that position to the role's
// value, since the buttons store the value and not the index. "Unknown" is refused even though it
// may be listed, so it can't be used to match buttons.
int32_t ButtonRoleNamed(const std::string& name) {
    const auto options = StatefulUI::RoleUtils::GetOptions(StatefulUI::RoleUtils::ButtonRoleType());
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == name && name != "Unknown")
            return StatefulUI::RoleUtils::GetValue(StatefulUI::RoleUtils::ButtonRoleType(),
                                                   static_cast<int32_t>(i));
    throw ConsoleError(fmt::format("'{}' is no button role", Printable(name)));
}

void OpenWindow(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    BasePresenter& presenter = Registered(module, key);
    // A repeated open is reported but is not an error, so a script line that asks for it still
    // succeeds.
    if (presenter.Opened) {
        console.Print(key + " is open already");
        return;
    }
    module.Open(key);
    // Read after the opening, when the window may have its canvas; a presenter without a view or
    // canvas is reported with order 0.
    const int32_t order = presenter.view != nullptr && presenter.view->canvas != nullptr
                              ? presenter.view->canvas->sortingOrder
                              : 0;
    console.Print(fmt::format("opened {} (sorting order {})", key, order));
}

void CloseWindow(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    BasePresenter& presenter = Open(module, key);
    // The message pop-up shown by OpenPopUp stands outside the stack and closes its own way.
    if (InStack(module, presenter))
        module.Close(presenter, *module.gameContext);
    else
        module.ClosePopUp(presenter, *module.gameContext);
    console.Print("closed " + key);
}

// Presses the first button of the role in the top window that accepts the press. The role name is
// resolved first, so a misspelt role fails as such even when no window is open.
void Tap(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& name = arguments.words[0];
    const int32_t role = ButtonRoleNamed(name);
    if (module.OpenWindows().empty())
        throw ConsoleError("no window is open");
    // The stack is ordered by sorting order, so its last entry is the top window. The empty check
    // above must come first, as rbegin of an empty container can't be dereferenced.
    BasePresenter& top = *module.OpenWindows().rbegin()->second;
    StatefulUI::StatefulComponent* view = top.view != nullptr ? top.view->view : nullptr;
    // Separates the two failures below: no button with this role at all, or at least one that
    // refused the press.
    bool found = false;
    if (view != nullptr)
        for (auto& button : view->Buttons) {
            // A reference with another role and one whose button is gone are both skipped, and
            // neither counts as found.
            Engine::Button* control = button.Role == role ? button.Button.Get() : nullptr;
            if (control == nullptr)
                continue;
            found = true;
            // A refused press does not end the search: with two buttons of one role, the first
            // hidden and the second usable, the second is tapped.
            if (control->Press()) {
                console.Print(fmt::format("tapped {} of {}", name, top.key));
                return;
            }
        }
    if (!found)
        throw ConsoleError(fmt::format("the top window {} has no button {}", top.key, name));
    throw ConsoleError(
        fmt::format("the button {} of {} cannot be tapped now (hidden or not interactable)", name, top.key));
}

void PrintWindows(Console& console, UIModule& module, const Console::Arguments&) {
    std::string line = "windows (top first):";
    const auto& open = module.OpenWindows();
    if (open.empty())
        line += " none";
    // Walks backwards to put the top first, with a comma before each entry but the first: orders
    // 10 for Main and 20 for Shop give "windows (top first): Shop 20, Main 10".
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        line += fmt::format("{} {} {}", it == open.rbegin() ? "" : ",", it->second->key, it->first);
    console.Print(line);
}

void PrintView(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    BasePresenter& presenter = Open(module, key);
    console.Print("view " + key + ":\n" + StatefulUI::ToText(StatefulUI::CaptureView(*presenter.view->view)));
}

// The badges in key order, each on or off.
void PrintBadges(Console& console, UIModule& module, const Console::Arguments&) {
    Core::KeyBin<Notifications::ANotification*>& badges =
        module.gameContext->GetKeyBin<Notifications::ANotification*>();
    std::string text = "badges:";
    bool any = false;
    // Walks the whole key range, both ends included, so a badge with a key outside these two
    // constants would not be listed. Keys without a registered badge are passed over and do not
    // count towards "none".
    for (int32_t key = Notifications::Keys::INVENTORY; key <= Notifications::Keys::QUEST_BOARD; ++key) {
        Notifications::ANotification* badge = nullptr;
        if (!Core::TryGet(badges, key, badge) || badge == nullptr)
            continue;
        any = true;
        text += fmt::format("\n{} {} {}", key, Notifications::KeyName(key),
                            badge->showNotify.Value() ? "on" : "off");
    }
    if (!any)
        text += " none";
    console.Print(text);
}

// The pop-ups waiting in the process queue, by window, and those on screen.
void PrintPopUps(Console& console, UIModule& module, const Console::Arguments&) {
    Core::GameContext& ctx = *module.gameContext;
    // Pairs each window key with the length of the bin its process type waits in. A new kind of
    // queued pop-up needs a row here to show up in the output.
    const struct {
        const char* key;
        int32_t queued;
    } popUps[] = {
        {"PopUp", ctx.GetBin<MessagePopUpProcess>().elems.length},
        {"Reward", ctx.GetBin<RewardProcess>().elems.length},
        {"Rewards", ctx.GetBin<RewardsProcess>().elems.length},
        {"MergeReward", ctx.GetBin<MergeRewardProcess>().elems.length},
    };
    std::string queued;
    std::string shown;
    for (const auto& popUp : popUps) {
        queued += fmt::format("{}{} {}", queued.empty() ? "" : ", ", popUp.key, popUp.queued);
        // Uses Get and not Registered, so a window missing from this module just counts as not
        // shown and the rest is still printed.
        const BasePresenter* presenter = module.Get(popUp.key);
        if (presenter != nullptr && presenter->Opened)
            shown += fmt::format("{}{}", shown.empty() ? "" : ", ", popUp.key);
    }
    // With two messages waiting and nothing open this prints "popups queued: PopUp 2, Reward 0,
    // Rewards 0, MergeReward 0; shown: none".
    console.Print(fmt::format("popups queued: {}; shown: {}", queued, shown.empty() ? "none" : shown));
}

}  // namespace

void WindowConsoleCommands::Add(UIModule& module) {
    // Overwrites an earlier module. That module's later Remove then finds another address in the
    // slot and leaves these commands alone.
    Engine::Runtime::Slot<Driven>().module = &module;
    Console& console = Console::Current();
    // The handlers for open, close, tap and print view read words[0] without checking, so they
    // depend on the argument counts given here.
    console.AddCommand("open", 1, 1, Guarded(&OpenWindow));
    console.AddCommand("close", 1, 1, Guarded(&CloseWindow));
    console.AddCommand("tap", 1, 1, Guarded(&Tap));
    console.AddCommand("print windows", 0, 0, Guarded(&PrintWindows));
    console.AddCommand("print view", 1, 1, Guarded(&PrintView));
    console.AddCommand("print badges", 0, 0, Guarded(&PrintBadges));
    console.AddCommand("print popups", 0, 0, Guarded(&PrintPopUps));
}

void WindowConsoleCommands::Remove(const UIModule& module) {
    if (Engine::Runtime::TryCurrent() == nullptr)
        return;
    // Reached only with a current runtime, because the slot lives in it.
    Driven& driven = Engine::Runtime::Slot<Driven>();
    if (driven.module != &module)
        return;
    driven.module = nullptr;
    for (const char* name : Commands)
        Console::Current().RemoveCommand(name);
}

}  // namespace Orvane::Features::UI
