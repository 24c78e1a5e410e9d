#include "Features/RateUs/RateUsProcess.h"

namespace Orvane::Features::RateUs {

Engine::Task<void> RateUsProcessor::Run(Core::GameContext&, RateUsProcess, Engine::CancellationTokenSource&) {
    return Engine::CompletedTask();
}

}  // namespace Orvane::Features::RateUs
