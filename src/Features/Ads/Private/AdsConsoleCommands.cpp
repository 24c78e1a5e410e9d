/*
 * Drives and inspects the ads from the console: it makes the next local ad fail, sets a currency's
 * income, and prints the load and offer state. Add attaches the config as owner and registers each
 * handler through Driven::Guarded, which is given the message for a game without ads. Remove
 * detaches the same config along with the list of command names.
 */
#include "Features/Ads/Private/AdsConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Services/RewardedAds.h"
#include "Features/Ads/AdsModel.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::Ads {

namespace {

using Engine::Console;
using Engine::ConsoleError;

// The commands' owner is the game's ads feature as a whole; its one object is the config.
using Driven = Core::ConsoleOwner<const AdsConfig>;

// Turns a missing model into a console error, so PrintAds can use the reference without a check.
AdsModel& ModelOf(Core::GameContext& ctx) {
    AdsModel* model = AdsRepository::Find(ctx);
    if (model == nullptr)
        throw ConsoleError("the game has no rewarded ads yet");
    return *model;
}

void FailNext(Console& console, const AdsConfig&, Core::GameContext&, const Console::Arguments&) {
    // The failure is set on the local service, whichever service RewardedAds returns.
    Engine::Services::LocalRewardedAds().FailNextShow();
    console.Print("ads: the next ad fails to show");
}

void SetIncome(Console& console, const AdsConfig&, Core::GameContext& ctx, const Console::Arguments& a) {
    const std::string& key = a.words[0];
    const double gps = Engine::ReadNumber(a.words[1]);
    // Written as a negated comparison so that NaN is refused too.
    if (!(gps >= 0.0))
        throw ConsoleError("the income must be 0 or more");
    GameResources::ResourcesRepository& resources = GameResources::ResourcesRepository::Of(ctx);
    // An offer already drawn keeps its amount; the next draw uses the new income. An income of 2
    // prices a currency other than "ItemToken" at 600 before multiplier and rounding, and 0 takes
    // the currency out of the draw.
    resources.ModelOf(key).data->gps->Value(gps);
    console.Print(fmt::format("ads: {} earns {} a second", key, Core::FloatExtension::Format(gps)));
}

void PrintAds(Console& console, const AdsConfig&, Core::GameContext& ctx, const Console::Arguments&) {
    AdsModel& model = ModelOf(ctx);
    const Engine::LocalRewardedAdService& local = Engine::Services::LocalRewardedAds();
    std::string text =
        fmt::format("ads: initialized {} loaded {} requested {} retry {} watched {}",
                    model.initialized ? "yes" : "no", model.loaded ? "yes" : "no",
                    model.requested ? "yes" : "no", model.retryAttempt, model.data->watchedRewards->Value());
    // The model's cooldown goes negative while it waits for an ad, which is printed as 0.0 s.
    if (model.show.Value())
        text += fmt::format("\noffer {} {} for {:.1f} s", model.reward.key,
                            Core::FloatExtension::Format(model.reward.value), model.remainingTime.Value());
    else
        text += fmt::format("\noffer none, next in {:.1f} s", model.cooldown > 0.0f ? model.cooldown : 0.0f);
    if (local.IsShowing())
        text += fmt::format("\nplaying an ad, {:.1f} s left", local.SecondsLeft());
    console.Print(std::move(text));
}

// These names have to match the ones registered in Add, since Remove passes this list to Detach.
constexpr const char* Commands[] = {"ads fail-next", "ads income", "print ads"};

}  // namespace

void AdsConsoleCommands::Add(const AdsConfig& config, Core::GameContext& ctx) {
    Driven::Attach(config, ctx);
    constexpr const char* missing = "the game has no rewarded ads";
    Console& console = Console::Current();
    console.AddCommand("ads fail-next", ": the next rewarded ad fails to show", 0, 0,
                       Driven::Guarded(missing, &FailNext));
    // SetIncome reads two words unchecked and so relies on the 2, 2 given here.
    console.AddCommand("ads income",
                       "RESOURCE GPS: sets what a resource earns a second, which prices the ad offer", 2, 2,
                       Driven::Guarded(missing, &SetIncome));
    console.AddCommand("print ads", ": prints the rewarded ads' load and offer state", 0, 0,
                       Driven::Guarded(missing, &PrintAds));
}

void AdsConsoleCommands::Remove(const AdsConfig& config) {
    Driven::Detach(config, Commands);
}

}  // namespace Orvane::Features::Ads
