#include "Features/Sounds/SoundView.h"

#include <utility>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Features::Sounds {

Engine::Transform& SoundView::Transform() {
    return transform();
}

void SoundView::OnGet(Core::GameContext&) {}

void SoundView::OnReclaim(Core::GameContext&) {
    if (source != nullptr)
        source->Stop();
}

void SoundView::Dispose() {
    Engine::Destroy(&gameObject());
}

void SoundView::CancelFades() {
    cts.Cancel();
    // The cancelled source would end every later fade of this pooled view at its first step.
    cts = Engine::CancellationTokenSource();
}

void BuildSoundView(Engine::GameObject& root) {
    root.SetName("SoundView");
    auto* view = root.AddComponent<SoundView>();
    view->tr = &root.transform();
    view->source = root.AddComponent<Engine::AudioSource>();
}

}  // namespace Orvane::Features::Sounds
