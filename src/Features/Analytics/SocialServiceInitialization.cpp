/*
 * Runs the same follow-up calls whether the social service was ready already or becomes ready
 * later: directly in the first case, as the callback passed to Initialize in the second.
 */
#include "Features/Analytics/SocialServiceInitialization.h"

#include "Engine/Services/SocialService.h"

namespace Orvane::Features::Analytics {
namespace {

void OnSocialInitialized() {
    Engine::ISocialService& social = Engine::Services::Social();
    social.ActivateApp();
    social.SetAdvertiserTrackingEnabled(true);
    social.SetAdvertiserIdCollectionEnabled(true);
}

}  // namespace

void SocialServiceInitialization::Awake() {
    Engine::ISocialService& social = Engine::Services::Social();
    if (social.IsInitialized())
        OnSocialInitialized();
    else
        social.Initialize(&OnSocialInitialized);
}

}  // namespace Orvane::Features::Analytics
