#pragma once

#include <string_view>

#include "Core/Pools/BaseView.h"
#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Engine {
class CanvasGroup;
class GameObject;
class Image;
class TextLabel;
class TimelinePlayer;
}  // namespace Orvane::Engine

namespace Orvane::Features::Cutscene {

// The pooled scene of one cutscene: its timeline and the skip hint. Holding the screen for
// TIME_TO_SKIP seconds, once skipping is allowed, asks the play to end. Events placed in the timeline
// call Play, AllowSkip and CutsceneDialogue.
class CutsceneView final : public Core::BaseView, public Engine::IAnimationEventReceiver {
public:
    static constexpr float TIME_TO_SKIP = 2.5f;

    Engine::TimelinePlayer* playableDirector = nullptr;
    bool ForceSkipRequested = false;
    float holdTime = 0.0f;
    bool canSkip = false;
    Engine::Image* skipProgressBar = nullptr;
    Engine::TextLabel* skipText = nullptr;
    Engine::CanvasGroup* skipProgressCanvas = nullptr;
    // What the player sees: drawn on the interface canvas while the cutscene plays, kept on the view
    // while it waits in its pool.
    Engine::Handle<Engine::RectTransform> screen;

    // Jumps the timeline to `t`, shows it there and forbids skipping.
    void Play(float t);
    void AllowSkip();
    // Logged as an error; the timeline stops where it is.
    void CutsceneDialogue();

    bool OnAnimationEvent(std::string_view function, const Engine::AnimationEventArgument& argument) override;
    void OnGet(Core::GameContext& gameContext) override;
    void OnReclaim(Core::GameContext& gameContext) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

// One cutscene's view template under its key ("Intro", "Ghost").
class CutsceneViewStaticData : public Core::StaticData<CutsceneView> {
public:
    static CutsceneViewStaticData Read(const Engine::AssetNode& node) {
        CutsceneViewStaticData data;
        static_cast<Core::StaticData<CutsceneView>&>(data) = Core::StaticData<CutsceneView>::Read(node);
        return data;
    }
};

class CutsceneViewStaticDataProvider final
    : public Core::StaticDataProvider<CutsceneView, CutsceneViewStaticData> {};

// The cutscenes' templates: a screen of their own over the world with the timeline's shapes, and the
// skip hint (progress bar, text) at the bottom.
inline constexpr const char* IntroTemplate = "Cutscenes/Intro";
inline constexpr const char* GhostTemplate = "Cutscenes/Ghost";
void BuildIntroCutscene(Engine::GameObject& root);
void BuildGhostCutscene(Engine::GameObject& root);

}  // namespace Orvane::Features::Cutscene
