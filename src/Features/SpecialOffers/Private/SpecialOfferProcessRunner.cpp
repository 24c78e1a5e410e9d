/*
 * Brings the active offer's window up at a suitable moment. After the start-up delay one subsystem
 * queues a SpecialOfferProcess; the other runs it, and either drops it, queues it again or opens
 * the window and waits for it to close. Both read the offer from the repository's model instead of
 * carrying it in the process, so what is shown is the offer active at that moment.
 */
#include "Features/SpecialOffers/Private/SpecialOfferProcessRunner.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Simulation/SimulationSubsystem.h"
#include "Features/SpecialOffers/Private/SpecialOfferPresenter.h"
#include "Features/SpecialOffers/SpecialOffersModel.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Game/CheatVariables.h"
#include "Game/UI/OpenWindow.h"

namespace Orvane::Features::SpecialOffers {

bool SpecialOfferProcessRunnerSubsystem::PlayerIsFree(Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    if (characters.elems.length == 0)
        return false;
    // Only the first character in the bin counts. Exactly 3.0 seconds after its last attack is
    // already quiet enough; 2.9 is not.
    if (Engine::Time::time() - characters.elems.data[0]->lastAttack < QuietSeconds)
        return false;
    const auto* player = ctx.Find<GameData::PlayerDataModel>();
    // A game without player data counts as outside a dungeon.
    return player == nullptr || !player->inDungeon->Value();
}

Engine::Task<void> SpecialOfferProcessRunnerSubsystem::Run(Core::GameContext& ctx,
                                                           SpecialOfferProcess process,
                                                           Engine::CancellationTokenSource& cts) {
    // Under simulation or with SkipFocus the process is dropped, not queued again; the offer
    // itself stays as it is.
    const auto* simulation = ctx.Find<Simulation::SimulationSubsystem>();
    if ((simulation != nullptr && simulation->isWorking) || Game::CheatVariables::SkipFocus())
        co_return;
    SpecialOffersModel* offers = SpecialOffersRepository::Find(ctx);
    // Looked up on each turn, as the offer may have expired or been replaced while the process
    // waited.
    SpecialOfferModel* offer = offers != nullptr ? offers->ActiveOffer() : nullptr;
    if (offer == nullptr || offer->data->expired->Value())
        co_return;
    if (!PlayerIsFree(ctx)) {
        // Without this wait a process alone in the queue could come round again within the same
        // frame.
        co_await Engine::NextFrame(cts.Token());
        Core::ExecuteProcess(ctx, process);
        co_return;
    }
    SpecialOfferPresenter* presenter = UI::Open<SpecialOfferPresenter>(ctx);
    if (presenter == nullptr)
        co_return;
    // Holds the queue until the window closes, whether by button, purchase or expiry.
    while (presenter->Opened)
        co_await Engine::NextFrame(cts.Token());
}

void SpecialOfferShowOnStartupSubsystem::OnStart(Core::GameContext& context) {
    gameContext = &context;
    startupDelay = 5.0f;
    offerShown = false;
}

void SpecialOfferShowOnStartupSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (offerShown)
        return;
    startupDelay -= vars.dt;
    if (startupDelay > 0.0f)
        return;
    // Set before the lookup, so there is one attempt per start even when no offer is active.
    offerShown = true;
    SpecialOffersModel* offers = SpecialOffersRepository::Find(*gameContext);
    if (offers != nullptr && offers->data->active->Value() && offers->data->offerIdx->Value() != -1)
        Core::ExecuteProcess(*gameContext, SpecialOfferProcess{});
}

}  // namespace Orvane::Features::SpecialOffers
