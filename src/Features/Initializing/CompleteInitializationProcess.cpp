/*
 * Holds the end of the start-up back until the character bin has an element, then runs the closing
 * steps in a fixed order: loading tracker, analytics event, preference mark. If the character is
 * already there, the wait is skipped and no frame passes.
 */
#include "Features/Initializing/CompleteInitializationProcess.h"

#include <string>

#include "Core/Boot/ILoadingTracker.h"
#include "Core/Boot/Initialization.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Text/NumberFormat.h"
#include "Engine/Time.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Character/CharacterCore.h"

namespace Orvane::Features::Initializing {

Engine::Task<void> CompleteInitializationProcessor::Run(Core::GameContext& ctx,
                                                        CompleteInitializationProcess process,
                                                        Engine::CancellationTokenSource& cts) {
    float waited = 0.0f;
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    while (characters.elems.length == 0) {
        // Passing one second only adds the log line; the wait has no time limit and goes on until
        // a character appears or the token is cancelled.
        if (waited >= 1.0f) {
            std::string line = "Character is not assembled (";
            Engine::NumberFormat::AppendGeneral(line, waited, 0);
            line += " s)";
            Engine::Log::Error(line);
        }
        waited += Engine::Time::deltaTime();
        co_await Engine::NextFrame(cts.Token());
    }
    if (process.loadingTracker != nullptr)
        process.loadingTracker->CompleteLoading();
    // Both values are totals in seconds, so a hook at 1000 and a clock at 1007 report 7.
    const int64_t loadTime =
        Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()) - Core::Initialization::TotalSeconds();
    Core::ExecuteImmediate(ctx,
                           Analytics::AnalyticsCommand::CreateWithSnapshot("Game loaded", loadTime, ctx));
    // Written last, so a run cancelled during the wait leaves the key untouched.
    if (Engine::Preferences* preferences = ctx.Find<Engine::Preferences>())
        preferences->SetInt(FirstGameLoadCompletedKey, 1);
}

}  // namespace Orvane::Features::Initializing
