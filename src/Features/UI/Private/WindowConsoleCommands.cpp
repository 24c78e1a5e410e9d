/*
 * Registers console commands that drive one UIModule by text: opening and closing windows,
 * pressing buttons, choosing dropdown options and printing what is on screen. Add stores the
 * module in a runtime slot and wraps each handler in Guarded, which reads that slot on every call
 * and turns standard exceptions into ConsoleError. Handlers find a window by key through
 * Registered and Open, or take the last entry of OpenWindows as the top one. Remove empties the
 * slot and unregisters the commands, but only for the module that was added last.
 */
#include "Features/UI/Private/WindowConsoleCommands.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Core/Context/KeyBin.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/Printable.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Selectable.h"
#include "Features/Notifications/ANotification.h"
#include "Features/Notifications/Notifications.h"
#include "Game/UI/RewardProcesses.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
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
    // Set by Add and cleared by Remove. The pointer does not own the module, so Remove has to run
    // before the module is destroyed; while it is null, a guarded command fails with a message
    // instead of running.
    UIModule* module = nullptr;
};

// Remove walks this list, so it has to hold the same names as the AddCommand calls in Add. A name
// left out here would stay registered after the module is gone.
constexpr const char* Commands[] = {"open",       "close",        "tap",          "print windows",
                                    "print view", "print badges", "print popups", "print hud",
                                    "tap inner",  "tap item",     "choose"};

// A failure below the console (a window without its template, say) fails the line like any other.
template <class Body>
Console::Handler Guarded(Body body) {
    return [body](Console& console, const Console::Arguments& arguments) {
        UIModule* module = Engine::Runtime::Slot<Driven>().module;
        if (module == nullptr)
            throw ConsoleError("the game has no window manager");
        try {
            body(console, *module, arguments);
        } catch (const ConsoleError&) {
            // Catch clauses are tried in order, so a ConsoleError leaves here with its own message
            // before the general case below can wrap it.
            throw;
        } catch (const std::exception& e) {
            throw ConsoleError(e.what());
        }
    };
}

BasePresenter& Registered(UIModule& module, const std::string& key) {
    BasePresenter* presenter = module.Get(key);
    if (presenter == nullptr)
        throw ConsoleError(fmt::format("no window is registered under the key '{}'", Printable(key)));
    return *presenter;
}

// Asks for more than the Opened flag: the presenter must have a view and that view its
// StatefulComponent. PrintHud and PrintView dereference `presenter.view->view` unchecked and rely
// on this.
BasePresenter& Open(UIModule& module, const std::string& key) {
    BasePresenter& presenter = Registered(module, key);
    if (!presenter.Opened || presenter.view == nullptr || presenter.view->view == nullptr)
        throw ConsoleError(fmt::format("the window '{}' is not open", Printable(key)));
    return presenter;
}

bool InStack(const UIModule& module, const BasePresenter& presenter) {
    for (const auto& [order, open] : module.OpenWindows())
        if (open == &presenter)
            return true;
    return false;
}

// Maps a role's name to its number. The position in the options list need not be that number, so
// GetValue translates position i into the role's value. "Unknown" is refused even if it is listed,
// and a name that matches nothing throws.
int32_t ButtonRoleNamed(const std::string& name) {
    const auto options = StatefulUI::RoleUtils::GetOptions(StatefulUI::RoleUtils::ButtonRoleType());
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == name && name != "Unknown")
            return StatefulUI::RoleUtils::GetValue(StatefulUI::RoleUtils::ButtonRoleType(),
                                                   static_cast<int32_t>(i));
    throw ConsoleError(fmt::format("'{}' is no button role", Printable(name)));
}

// Opening a window that is already open counts as success: the line says so and module.Open is not
// called a second time. An unknown key has thrown in Registered before that.
void OpenWindow(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    BasePresenter& presenter = Registered(module, key);
    if (presenter.Opened) {
        console.Print(key + " is open already");
        return;
    }
    module.Open(key);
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

// Presses the first button of the role that accepts it. Several buttons may share a role, so a
// refused press moves on to the next, and the command fails only when none accepts.
void Tap(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& name = arguments.words[0];
    const int32_t role = ButtonRoleNamed(name);
    if (module.OpenWindows().empty())
        throw ConsoleError("no window is open");
    // The last entry is the top window, as in PrintWindows. rbegin() may be dereferenced only on a
    // non-empty collection, hence the check before it.
    BasePresenter& top = *module.OpenWindows().rbegin()->second;
    StatefulUI::StatefulComponent* view = top.view != nullptr ? top.view->view : nullptr;
    bool found = false;
    if (view != nullptr)
        for (auto& button : view->Buttons) {
            Engine::Button* control = button.Role == role ? button.Button.Get() : nullptr;
            if (control == nullptr)
                continue;
            // Set before the press, so that a button that exists but refuses ends in the second
            // error, and a role with no button at all in the first.
            found = true;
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

// The top window's nested view of the role, found among its nested views and theirs.
// The view's own nested views first, so that a name used at two depths finds the outer one.
StatefulUI::StatefulComponent* InnerNamed(StatefulUI::StatefulComponent& view, const std::string& name) {
    for (StatefulUI::InnerComponentReference& inner : view.InnerComponents) {
        StatefulUI::StatefulComponent* component = inner.InnerComponent.Get();
        if (component != nullptr && StatefulUI::RoleUtils::GetName(
                                        StatefulUI::RoleUtils::InnerComponentRoleType(), inner.Role) == name)
            return component;
    }
    // Reached only when no direct child matched. Each child's subtree is searched whole, in list
    // order, before the next child's; null at the end tells the caller that the name was not
    // found.
    for (StatefulUI::InnerComponentReference& inner : view.InnerComponents)
        if (StatefulUI::StatefulComponent* component = inner.InnerComponent.Get())
            if (StatefulUI::StatefulComponent* deeper = InnerNamed(*component, name))
                return deeper;
    return nullptr;
}

// Stricter than the lookup in Tap: a top window without a view is an error of its own here, so
// callers may dereference `top.view->view` without a check.
BasePresenter& Top(UIModule& module) {
    if (module.OpenWindows().empty())
        throw ConsoleError("no window is open");
    BasePresenter& top = *module.OpenWindows().rbegin()->second;
    if (top.view == nullptr || top.view->view == nullptr)
        throw ConsoleError(fmt::format("the top window {} has no view", top.key));
    return top;
}

// "tap inner Sound ItemAction": a button of a nested view of the top window.
void TapInner(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& inner = arguments.words[0];
    const std::string& name = arguments.words[1];
    const int32_t role = ButtonRoleNamed(name);
    BasePresenter& top = Top(module);
    StatefulUI::StatefulComponent* view = InnerNamed(*top.view->view, inner);
    if (view == nullptr)
        throw ConsoleError(fmt::format("the top window {} has no nested view {}", top.key, Printable(inner)));
    for (auto& button : view->Buttons)
        if (Engine::Button* control = button.Role == role ? button.Button.Get() : nullptr;
            control != nullptr && control->Press()) {
            console.Print(fmt::format("tapped {} {} of {}", inner, name, top.key));
            return;
        }
    throw ConsoleError(fmt::format("the button {} of {} in {} cannot be tapped", name, inner, top.key));
}

// "tap item Upgrades 0 Upgrade": a button of one item of a container of the top window, items counted
// from 0 in the order shown.
void TapItem(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& containerName = arguments.words[0];
    const std::string& name = arguments.words[2];
    const int32_t role = ButtonRoleNamed(name);
    BasePresenter& top = Top(module);
    StatefulUI::BaseContainerView* container = nullptr;
    for (StatefulUI::ContainerReference& reference : top.view->view->Containers)
        if (reference.container != nullptr &&
            StatefulUI::RoleUtils::GetName(StatefulUI::RoleUtils::ContainerRoleType(), reference.role) ==
                containerName)
            container = reference.container;
    if (container == nullptr)
        throw ConsoleError(
            fmt::format("the top window {} has no container {}", top.key, Printable(containerName)));
    // Zero is handled first because the range below would otherwise run from 0 to -1. With 3 items
    // shown, the allowed range is 0 to 2. The bound is the number shown, not the size of
    // `instances`.
    const int32_t shown = container->instancesNum;
    if (shown == 0)
        throw ConsoleError(fmt::format("the container {} of {} is empty", containerName, top.key));
    const int32_t index = Engine::ReadWholeNumber(arguments.words[1], 0, shown - 1, "item");
    StatefulUI::StatefulComponent* item = container->instances.data[index].Get();
    if (item != nullptr)
        for (auto& button : item->Buttons)
            if (Engine::Button* control = button.Role == role ? button.Button.Get() : nullptr;
                control != nullptr && control->Press()) {
                console.Print(fmt::format("tapped {} of {}[{}] of {}", name, containerName, index, top.key));
                return;
            }
    throw ConsoleError(
        fmt::format("the button {} of {}[{}] in {} cannot be tapped", name, containerName, index, top.key));
}

// "choose Language 1": picks an option of a dropdown of the top window, as the player would.
void Choose(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& name = arguments.words[0];
    const auto options = StatefulUI::RoleUtils::GetOptions(StatefulUI::RoleUtils::DropdownRoleType());
    // 0 doubles as "not found": it is what remains when no option matches the name, and the check
    // after the loop turns it into an error.
    int32_t role = 0;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i] == name && name != "Unknown")
            role = StatefulUI::RoleUtils::GetValue(StatefulUI::RoleUtils::DropdownRoleType(),
                                                   static_cast<int32_t>(i));
    if (role == 0)
        throw ConsoleError(fmt::format("'{}' is no dropdown role", Printable(name)));
    int32_t index = 0;
    // std::stoi stops at the first character that is not part of the number, so "1x" would pass as
    // 1. `used` is then 1 against a length of 2, which raises the exception caught below. Text
    // without digits and numbers too large for int end in the same message.
    try {
        std::size_t used = 0;
        index = std::stoi(arguments.words[1], &used);
        if (used != arguments.words[1].size())
            throw std::invalid_argument("trailing characters");
    } catch (const std::exception&) {
        throw ConsoleError(fmt::format("'{}' is no option number", Printable(arguments.words[1])));
    }
    BasePresenter& top = Top(module);
    StatefulUI::DropdownReference* reference = top.view->view->GetDropdown(role);
    Engine::Dropdown* dropdown = nullptr;
    // The reference has a field for each of two dropdown kinds, and IsRich says which is in use. A
    // missing reference and an empty field end in the same error.
    if (reference != nullptr)
        dropdown = reference->IsRich ? reference->DropdownFieldRich.Get() : reference->DropdownField.Get();
    if (dropdown == nullptr)
        throw ConsoleError(fmt::format("the top window {} has no dropdown {}", top.key, name));
    const auto count = static_cast<int32_t>(dropdown->options().size());
    if (index < 0 || index >= count)
        throw ConsoleError(fmt::format("{} has options 0 to {}", name, count - 1));
    dropdown->SetValue(index);
    console.Print(fmt::format("chose {} \"{}\" of {}", index,
                              dropdown->options()[static_cast<std::size_t>(index)].text, top.key));
}

// A view's lines with its dropdowns, then each nested view's state and lines under its role name.
void AppendView(std::string& text, StatefulUI::StatefulComponent& view, const std::string& prefix) {
    // The captured text is taken apart so that each line can get the prefix. For the lines a, an
    // empty one and b, the loop adds a, skips the empty line, finds no further break, takes b up
    // to the end and stops with `start` past the size.
    const std::string lines = StatefulUI::ToText(StatefulUI::CaptureView(view));
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        // A nested view's state stands on its name's line.
        if (end > start && (prefix.empty() || lines.compare(start, 6, "state ") != 0))
            text += "\n" + prefix + lines.substr(start, end - start);
        start = end + 1;
    }
    for (StatefulUI::DropdownReference& reference : view.Dropdowns) {
        const Engine::Dropdown* dropdown =
            reference.IsRich ? reference.DropdownFieldRich.Get() : reference.DropdownField.Get();
        if (dropdown == nullptr || dropdown->options().empty())
            continue;
        text += fmt::format(
            "\n{}dropdown {} = {} \"{}\"", prefix,
            StatefulUI::RoleUtils::GetName(StatefulUI::RoleUtils::DropdownRoleType(), reference.Role),
            dropdown->value(), dropdown->options()[static_cast<std::size_t>(dropdown->value())].text);
    }
    for (StatefulUI::InnerComponentReference& inner : view.InnerComponents) {
        StatefulUI::StatefulComponent* component = inner.InnerComponent.Get();
        if (component == nullptr)
            continue;
        const std::string name(
            StatefulUI::RoleUtils::GetName(StatefulUI::RoleUtils::InnerComponentRoleType(), inner.Role));
        // Captured here, apart from the recursion, so the state can stand beside the name; the
        // recursive call drops its own "state " line because its prefix is not empty.
        const std::string state = StatefulUI::CaptureView(*component).state();
        text += fmt::format("\n{}{}: {}", prefix, name, state.empty() ? "no state" : "state " + state);
        // The prefix grows with each level: a view B inside a view A puts "A.B." before its lines.
        // The recursion ends at views without nested components, so the nesting must hold no
        // cycle.
        AppendView(text, *component, prefix + name + ".");
    }
}

// What the heads-up display shows: its own controls and every nested element with its state.
void PrintHud(Console& console, UIModule& module, const Console::Arguments&) {
    BasePresenter& hud = Open(module, "HUD");
    std::string text = "hud:";
    AppendView(text, *hud.view->view, "");
    console.Print(text);
}

void PrintWindows(Console& console, UIModule& module, const Console::Arguments&) {
    std::string line = "windows (top first):";
    const auto& open = module.OpenWindows();
    if (open.empty())
        line += " none";
    // Walks backwards for top-first order. The first entry gets no comma: windows A at 10 and B at
    // 20 print as "windows (top first): B 20, A 10".
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        line += fmt::format("{} {} {}", it == open.rbegin() ? "" : ",", it->second->key, it->first);
    console.Print(line);
}

void PrintView(Console& console, UIModule& module, const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    BasePresenter& presenter = Open(module, key);
    std::string text = "view " + key + ":";
    AppendView(text, *presenter.view->view, "");
    console.Print(text);
}

// The badges in key order, each on or off.
void PrintBadges(Console& console, UIModule& module, const Console::Arguments&) {
    Core::KeyBin<Notifications::ANotification*>& badges =
        module.gameContext->GetKeyBin<Notifications::ANotification*>();
    std::string text = "badges:";
    bool any = false;
    // Counts through the key range, both ends included, and not through the bin, which gives
    // ascending order however the bin is arranged. Keys without a badge are skipped, and "none" is
    // added only when the whole range had nothing.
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
        // module.Get is used instead of Registered: a window that is not registered counts as not
        // shown and does not fail the whole line. One message queued while its window is open
        // gives "popups queued: PopUp 1, Reward 0, Rewards 0, MergeReward 0; shown: PopUp".
        const BasePresenter* presenter = module.Get(popUp.key);
        if (presenter != nullptr && presenter->Opened)
            shown += fmt::format("{}{}", shown.empty() ? "" : ", ", popUp.key);
    }
    console.Print(fmt::format("popups queued: {}; shown: {}", queued, shown.empty() ? "none" : shown));
}

}  // namespace

// The two numbers after each help text are the least and greatest count of arguments, and match
// the words its handler indexes: "tap item" takes 3 and reads words[0] to words[2]. Handlers do
// not check the count themselves, so both must change together. Calling Add for another module
// points the slot, and so the commands, at that one.
void WindowConsoleCommands::Add(UIModule& module) {
    Engine::Runtime::Slot<Driven>().module = &module;
    Console& console = Console::Current();
    console.AddCommand("open", "KEY: opens a window by its key", 1, 1, Guarded(&OpenWindow));
    console.AddCommand("close", "KEY: closes an open window", 1, 1, Guarded(&CloseWindow));
    console.AddCommand("tap", "ROLE: taps the button of that role in the top window", 1, 1, Guarded(&Tap));
    console.AddCommand("print windows", ": lists the open windows, top first", 0, 0, Guarded(&PrintWindows));
    console.AddCommand("print view", "KEY: prints an open window's texts, buttons and states", 1, 1,
                       Guarded(&PrintView));
    console.AddCommand("print badges", ": lists the notification badges", 0, 0, Guarded(&PrintBadges));
    console.AddCommand("print popups", ": lists the queued and shown pop-ups", 0, 0, Guarded(&PrintPopUps));
    console.AddCommand("print hud", ": prints what the heads-up display shows", 0, 0, Guarded(&PrintHud));
    console.AddCommand("tap inner", "INNER ROLE: taps a button inside a nested view of the top window", 2, 2,
                       Guarded(&TapInner));
    console.AddCommand("tap item",
                       "CONTAINER N ROLE: taps a button of item N of a container of the top window", 3, 3,
                       Guarded(&TapItem));
    console.AddCommand("choose", "DROPDOWN N: chooses option N of a dropdown in the top window", 2, 2,
                       Guarded(&Choose));
}

// Can be called late: without a current runtime there is no slot to look into, so it returns at
// once.
void WindowConsoleCommands::Remove(const UIModule& module) {
    if (Engine::Runtime::TryCurrent() == nullptr)
        return;
    Driven& driven = Engine::Runtime::Slot<Driven>();
    // A module that is no longer the driven one, because a later Add replaced it, must not take
    // away the commands of its successor.
    if (driven.module != &module)
        return;
    driven.module = nullptr;
    for (const char* name : Commands)
        Console::Current().RemoveCommand(name);
}

}  // namespace Orvane::Features::UI
