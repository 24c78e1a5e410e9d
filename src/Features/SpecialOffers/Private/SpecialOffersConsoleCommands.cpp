/*
 * Lets a developer print the active offer and move the player to another district from the
 * console. Add ties both commands to one config and game context, and Remove unties them by the
 * same config. The handlers look the model and player up on each call and raise a ConsoleError
 * when there is none yet.
 */
#include "Features/SpecialOffers/Private/SpecialOffersConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"

namespace Orvane::Features::SpecialOffers {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<const SpecialOffersConfig>;

SpecialOffersModel& ModelOf(Core::GameContext& ctx) {
    SpecialOffersModel* model = SpecialOffersRepository::Find(ctx);
    if (model == nullptr)
        throw ConsoleError("the game has no special offers yet");
    return *model;
}

void PrintOffers(Console& console, const SpecialOffersConfig&, Core::GameContext& ctx,
                 const Console::Arguments&) {
    std::string text;
    ModelOf(ctx).Report(text, ctx);
    // Report starts its text with a line break in both of its branches, so there is always a first
    // character to cut.
    console.Print(text.substr(1));
}

void SetDistrict(Console& console, const SpecialOffersConfig&, Core::GameContext& ctx,
                 const Console::Arguments& a) {
    auto* player = ctx.Find<GameData::PlayerDataModel>();
    if (player == nullptr)
        throw ConsoleError("the game has no player yet");
    const int32_t district = Engine::ReadWholeNumber(a.words[0], 0, 1000, "district");
    // Writing the saved value is the whole effect here; offers react through their own
    // subscription to it. UpdateActiveSpecialOffer ignores districts 0 and 1, and logs an error
    // for those above 20.
    player->district->Value(district);
    console.Print(fmt::format("offers: the player is in district {}", district));
}

// Must list the same names as Add registers, as Remove hands this list to Detach.
constexpr const char* Commands[] = {"print offers", "offers district"};

}  // namespace

void SpecialOffersConsoleCommands::Add(const SpecialOffersConfig& config, Core::GameContext& ctx) {
    Driven::Attach(config, ctx);
    constexpr const char* missing = "the game has no special offers";
    Console& console = Console::Current();
    console.AddCommand("print offers", ": prints the active special offer, its time left and rewards", 0, 0,
                       Driven::Guarded(missing, &PrintOffers));
    console.AddCommand("offers district", "N: puts the player in district N, as reaching it does", 1, 1,
                       Driven::Guarded(missing, &SetDistrict));
}

void SpecialOffersConsoleCommands::Remove(const SpecialOffersConfig& config) {
    Driven::Detach(config, Commands);
}

}  // namespace Orvane::Features::SpecialOffers
