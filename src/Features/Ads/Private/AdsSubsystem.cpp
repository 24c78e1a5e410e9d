/*
 * Drives the ads once a frame: it updates the ads models in the context's bin and then matches the
 * ad window to the local service. OnAwake must come first, as OnUpdate uses the context it stores.
 */
#include "Features/Ads/Private/AdsSubsystem.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Services/RewardedAds.h"
#include "Features/Ads/AdsModel.h"
#include "Features/Ads/Private/AdPresenter.h"
#include "Game/UI/OpenWindow.h"

namespace Orvane::Features::Ads {

void AdsSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
}

void AdsSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    const Core::Bin<AdsModel*>& models = gameContext->GetBin<AdsModel*>();
    for (int32_t i = 0; i < models.elems.length; ++i)
        models.elems.data[i]->Update(*gameContext, vars.dt);
    ShowLocalAd();
}

void AdsSubsystem::ShowLocalAd() {
    Engine::LocalRewardedAdService& local = Engine::Services::LocalRewardedAds();
    // With another service active the window is not opened, even if the local one reports an ad.
    const bool playing = &Engine::Services::RewardedAds() == &local && local.IsShowing();
    if (playing) {
        // Open it again should anything have closed it while the ad plays.
        AdPresenter* window = Game::UI::FindWindow<AdPresenter>(*gameContext);
        if (window == nullptr || !window->Opened)
            window = Game::UI::Open<AdPresenter>(*gameContext);
        // Stays false when the window could not be opened, so nothing is closed later; the next
        // frame tries again.
        adWindowOpen_ = window != nullptr;
        if (window != nullptr)
            window->ShowSecondsLeft(local.SecondsLeft());
        return;
    }
    if (!adWindowOpen_)
        return;
    // Lowered so that the window is closed once per ad and not in every idle frame.
    adWindowOpen_ = false;
    if (auto* module = gameContext->Find<Game::UI::UIModule>())
        module->Close(AdPresenter::WindowKey, *gameContext);
}

}  // namespace Orvane::Features::Ads
