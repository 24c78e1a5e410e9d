/*
 * Runs volume fades as tasks that advance once a frame. The sound command finds its view by id and
 * starts FadeSound on it, or cancels its fades; the track command hands the work to
 * SoundFeatureSettings. Both start from the current volume, so a new fade begins without a jump.
 */
#include "Features/Sounds/Private/SoundFades.h"

#include <stdexcept>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Log.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"
#include "Features/Sounds/Private/SoundCommonAPI.h"
#include "Features/Sounds/SoundView.h"

namespace Orvane::Features::Sounds {

Engine::Task<void> FadeSound(SoundView* view, float duration, float initial, float final, Core::Ease ease) {
    // The view can go away between frames, so after each wait it is fetched again through the
    // handle, and the raw pointer is not used past the setup.
    const Engine::Handle<SoundView> alive(view);
    const Engine::CancellationToken cancelled = view->cts.Token();
    const Core::EasingFunction curve = Core::Easings::Get(ease);
    const double started = Engine::Time::unscaledTime();
    // A duration of 0 still makes one pass, as 0 <= 0 holds.
    for (double elapsed = 0.0; elapsed <= duration; elapsed = Engine::Time::unscaledTime() - started) {
        SoundView* fading = alive.Get();
        if (fading == nullptr)
            co_return;
        // From 0.2 to 0.8, a progress of 0.5 gives a volume of 0.5.
        fading->source->SetVolume(initial + (final - initial) * FadeProgress(curve, elapsed, duration));
        co_await Engine::NextFrame(cancelled);
    }
    // The last step in the loop usually falls short of the full duration, so the exact end volume
    // is set here.
    if (SoundView* fading = alive.Get())
        fading->source->SetVolume(final);
}

void SoundFadeSubsystem::Run(SoundFadeCommand command, Core::GameContext& ctx) {
    SoundView* view = SoundCommonAPI::FindByID(command.soundID, ctx);
    if (command.mode == SoundFadeMode::PlayFade) {
        if (view != nullptr)
            Engine::Forget(FadeSound(view, command.fadeDuration, view->source->volume(), command.finalVolume,
                                     command.ease));
        return;
    }
    if (view == nullptr)
        throw std::runtime_error("No sound with the id " + std::to_string(command.soundID) +
                                 " to stop fading");
    view->CancelFades();
}

void SoundFadeTrackSubsystem::Run(SoundFadeTrackCommand command, Core::GameContext& ctx) {
    Engine::Log::Info("fade");
    // Modes other than PlayFade are ignored without an error.
    if (command.mode != SoundFadeMode::PlayFade)
        return;
    SoundFeatureSettings& settings = SoundFeatureSettings::From(ctx);
    Engine::Forget(settings.FadeTrackTask(command.track, command.fadeDuration,
                                          settings.GetTrackVolume(command.track), command.finalVolume,
                                          command.ease));
}

}  // namespace Orvane::Features::Sounds
