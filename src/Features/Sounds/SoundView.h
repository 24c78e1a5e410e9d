#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Features/Sounds/SoundFeatureSettings.h"

namespace Orvane::Engine {
class AudioSource;
class GameObject;
}  // namespace Orvane::Engine

namespace Orvane::Features::Sounds {

// One playing or kept sound: a pooled object with its audio source.
class SoundView final : public Engine::Component, public Core::IPoolable {
public:
    Engine::Transform* tr = nullptr;
    // Ends the fades running on this view.
    Engine::CancellationTokenSource cts;
    int32_t id = 0;
    SoundTracks track = SoundTracks::Sfx;
    Engine::AudioSource* source = nullptr;
    // Kept until freed instead of recycled after its clip.
    bool persistent = false;
    float playbackTime = 0.0f;
    float playbackDuration = 0.0f;
    // Seconds until a non-persistent view goes back to the pool.
    float recycleTime = 0.0f;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext& gameContext) override;
    // A view back in the pool is silent: its source stops.
    void OnReclaim(Core::GameContext& gameContext) override;
    void Dispose() override;

    // Ends the running fades; the fades started afterwards run in full.
    void CancelFades();
};

// The sound view's template: the view and its source on one object.
inline constexpr std::string_view SoundViewTemplate = "Sounds/SoundView";
void BuildSoundView(Engine::GameObject& root);

// The pool of sound views. Designer data: {"asset": template key, "warmUp"?, "amount"?}.
class SoundViewProvider final : public Core::SingleStaticDataProvider<SoundView> {};
using SoundViewAsset = SoundViewProvider::Asset;

}  // namespace Orvane::Features::Sounds
