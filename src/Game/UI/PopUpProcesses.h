#pragma once

#include <stdexcept>
#include <string>

#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/RewardProcesses.h"

namespace Orvane::Game::UI {

class UIModule;

// The pop-ups' turns in the process queue: each one ends only when its window has gone, so two never
// show at once. A turn that finds no window manager, or no window for its presenter, fails at once.

// The context's window manager; throws without one.
UIModule& PopUpModule(Core::GameContext& ctx);

// The registered window of presenter T; throws when there is none.
template <class T>
T& PopUpPresenter(Core::GameContext& ctx) {
    T* presenter = FindWindow<T>(ctx);
    if (presenter == nullptr)
        throw std::logic_error(std::string("No presenter registered for key ") + T::WindowKey);
    return *presenter;
}

// Shows the message for one second of game time.
class MessagePopUpProcessSubsystem final : public Core::ProcessRunnerSubsystem<MessagePopUpProcess> {
public:
    static constexpr double ShowSeconds = 1.0;

    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, MessagePopUpProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

}  // namespace Orvane::Game::UI
