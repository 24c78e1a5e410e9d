/*
 * Runs the on-screen side of one cutscene and builds the two cutscene scenes in code.
 * BuildCutscene makes the object tree and its timeline and leaves the root inactive; OnGet wakes
 * it and lends the screen to the world canvas, and OnReclaim takes the screen back. In between,
 * timeline events reach OnAnimationEvent, which opens or closes skipping through canSkip. Update
 * turns a long enough hold into ForceSkipRequested, and LateUpdate draws the hint from the same
 * canSkip and holdTime.
 */
#include "Features/Cutscene/CutsceneView.h"

#include <charconv>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Input/Input.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Features/UI/WindowTemplates.h"
#include "Features/UI/WorldCanvas.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Features::Cutscene {

void CutsceneView::Play(float t) {
    if (playableDirector != nullptr) {
        playableDirector->SetTime(t);
        playableDirector->Evaluate();
    }
    // Cleared last, so after a jump skipping stays closed until AllowSkip is called again.
    canSkip = false;
}

void CutsceneView::AllowSkip() {
    canSkip = true;
}

void CutsceneView::CutsceneDialogue() {
    Engine::Log::Error("dialogue");
    if (playableDirector != nullptr)
        playableDirector->Pause();
}

// Matches the event by its exact name and returns true when it was handled here; an unknown name
// returns false and changes nothing.
bool CutsceneView::OnAnimationEvent(std::string_view function,
                                    const Engine::AnimationEventArgument& argument) {
    if (function == "Play") {
        float t = static_cast<float>(argument.integer);
        if (argument.kind == Engine::AnimationEventArgument::Kind::Text) {
            float parsed = 0.0f;
            const auto [end, error] =
                std::from_chars(argument.text.data(), argument.text.data() + argument.text.size(), parsed);
            // Text counts only when all of it is a number: "1.5" gives 1.5, while "1.5s" or an
            // empty text keeps the integer argument.
            if (error == std::errc() && end == argument.text.data() + argument.text.size())
                t = parsed;
        }
        Play(t);
        return true;
    }
    if (function == "AllowSkip") {
        AllowSkip();
        return true;
    }
    if (function == "CutsceneDialogue") {
        CutsceneDialogue();
        return true;
    }
    return false;
}

void CutsceneView::OnGet(Core::GameContext& gameContext) {
    // Views are reused, so the last play's state must go first; a leftover ForceSkipRequested
    // would ask the new play to end at once.
    ForceSkipRequested = false;
    holdTime = 0.0f;
    canSkip = false;
    gameObject().SetActive(true);
    // Under the windows (the dialogue shows over it), over the world.
    UI::WorldCanvas* canvas = UI::WorldCanvas::First(gameContext);
    // Without a world canvas the screen simply stays under the view.
    if (screen && canvas != nullptr && canvas->rt != nullptr) {
        screen->transform().SetParent(&canvas->rt->transform(), false);
        screen->transform().SetSiblingIndex(0);
        // Laid out again over its new parent.
        screen->SetAnchorMin({0.0f, 0.0f});
        screen->SetAnchorMax({1.0f, 1.0f});
        screen->SetSizeDelta({0.0f, 0.0f});
        screen->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void CutsceneView::OnReclaim(Core::GameContext& gameContext) {
    if (playableDirector != nullptr)
        playableDirector->Pause();
    // The screen must come home before the view is deactivated; left on the canvas, it would not
    // be hidden with the view.
    if (screen)
        screen->transform().SetParent(&transform(), false);
    gameObject().SetActive(false);
    BaseView::OnReclaim(gameContext);
}

void CutsceneView::OnDestroy() {
    // A screen lent to the canvas goes with its view.
    if (screen && screen->transform().parent() != &transform())
        Engine::Destroy(&screen->gameObject());
}

void CutsceneView::Update() {
    if (!canSkip)
        return;
    // The hold has to be unbroken, since letting go sets the count back to zero.
    if (!Engine::Input::primaryTouchPressed()) {
        holdTime = 0.0f;
        return;
    }
    holdTime += Engine::Time::deltaTime();
    // The limit itself is not enough: with frames of 0.5 s the fifth reaches 2.5 and nothing
    // happens, the sixth reaches 3.0 and sets the request. The request then stays set until the
    // next OnGet.
    if (holdTime > TIME_TO_SKIP)
        ForceSkipRequested = true;
}

void CutsceneView::LateUpdate() {
    if (skipProgressCanvas != nullptr)
        skipProgressCanvas->alpha = holdTime > 0.0f && canSkip ? 1.0f : 0.0f;
    // The text is hidden while skipping is closed, half visible as an offer, and fully visible
    // during a hold.
    if (skipText != nullptr)
        skipText->color.a = !canSkip ? 0.0f : (holdTime > 0.0f ? 1.0f : 0.5f);
    // The bar shows the held share of the limit, so 1.25 s of 2.5 fills half.
    if (skipProgressBar != nullptr)
        skipProgressBar->SetFillAmount(holdTime / TIME_TO_SKIP);
}

namespace {

using Features::UI::Fill;
using Features::UI::Place;
using Features::UI::Style;
namespace Looks = Features::UI::WindowLooks;

// The name serves both as the child object's name and as the target of its timeline curve, so it
// must be unique within one cutscene.
struct Shot {
    const char* name;
    const char* caption;
    Engine::Color colour;
};

Engine::GameObject& Child(const char* name, Engine::GameObject& parent) {
    return *Engine::GameObject::Create(name, &parent.transform());
}

Engine::Keyframe Key(float time, float value) {
    return Engine::Keyframe{time, value};
}

// The scene's own screen, under the windows (the dialogue shows over its first frame): one full-screen
// shot after another, each shown by an active curve, letterbox bars, a growing progress stripe, and the
// skip hint at the bottom.
void BuildCutscene(Engine::GameObject& root, std::string timelineName, float length,
                   const std::vector<Shot>& shots) {
    auto* view = root.AddComponent<CutsceneView>();
    view->tr = &root.transform();
    view->playableDirector = root.AddComponent<Engine::TimelinePlayer>();

    // Laid out on a screen of the reference size; it stretches over the canvas when shown.
    Engine::GameObject& screen = Child("Screen", root);
    Place(screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {1920.0f, 1080.0f});
    view->screen = Engine::RectTransform::Of(screen);
    Fill(screen, Engine::Color{0.02f, 0.02f, 0.03f, 1.0f});

    auto timeline = std::make_shared<Engine::AnimationClip>(std::move(timelineName), length, false);
    // Shots split the length evenly: 9 s over three shots gives 3 s each. The list must not be
    // empty.
    const float share = length / static_cast<float>(shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        Engine::GameObject& shot = Child(shots[i].name, screen);
        Place(shot, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
        Fill(shot, shots[i].colour);
        Engine::GameObject& caption = Child("Caption", shot);
        auto* text = caption.AddComponent<Engine::RichText>();
        text->SetText(shots[i].caption);
        Place(caption, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 160.0f});
        Style(*text, 96.0f, Looks::Text, true);
        const float from = share * static_cast<float>(i);
        // With 3 s shots, the first has keys 0:1 and 3:0, the second 0:0, 3:1 and 6:0, and the
        // third 0:0, 6:1 and 9:1. The last shot ends on 1 so that the picture does not go blank at
        // the end.
        std::vector<Engine::Keyframe> active{Key(0.0f, i == 0 ? 1.0f : 0.0f)};
        if (i > 0)
            active.push_back(Key(from, 1.0f));
        active.push_back(Key(from + share, i + 1 == shots.size() ? 1.0f : 0.0f));
        timeline->AddCurve(shots[i].name, Engine::AnimatedProperty::Active, std::move(active));
    }
    for (const auto& [name, y] : {std::pair{"TopBar", 1.0f}, std::pair{"BottomBar", 0.0f}}) {
        Engine::GameObject& bar = Child(name, screen);
        // The offset is half the bar's height of 140, pointing inwards, which keeps the whole bar
        // inside the screen edge.
        Place(bar, {0.0f, y}, {1.0f, y}, {0.0f, 140.0f}, {0.0f, y > 0.5f ? -70.0f : 70.0f});
        Fill(bar, Engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    }
    Engine::GameObject& stripe = Child("Stripe", screen);
    // Centred 144 below the top with a height of 8, the stripe covers 140 to 148, right under the
    // top bar.
    Place(stripe, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 8.0f}, {0.0f, -144.0f});
    Fill(stripe, Looks::Accent);
    // Grows from the left edge.
    Engine::RectTransform::Of(stripe)->SetPivot({0.0f, 0.5f});
    timeline->AddCurve("Stripe", Engine::AnimatedProperty::LocalScaleX, {Key(0.0f, 0.0f), Key(length, 1.0f)});
    // The local pointer is given away here, so every curve has to be added before this line.
    view->playableDirector->SetTimeline(std::move(timeline));
    // Curves name children of the screen, so the screen is what gets bound, not the root.
    view->playableDirector->Bind(&screen);

    Engine::GameObject& skip = Child("Skip", screen);
    Place(skip, {1.0f, 0.0f}, {1.0f, 0.0f}, {420.0f, 90.0f}, {-240.0f, 70.0f});
    Engine::GameObject& bar = Child("Progress", skip);
    Place(bar, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 12.0f}, {0.0f, 6.0f});
    view->skipProgressBar = &Fill(bar, Looks::Accent);
    view->skipProgressBar->type = Engine::Image::Type::Filled;
    view->skipProgressBar->SetFillAmount(0.0f);
    view->skipProgressCanvas = bar.AddComponent<Engine::CanvasGroup>();
    view->skipProgressCanvas->alpha = 0.0f;
    Engine::GameObject& hint = Child("Hint", skip);
    Place(hint, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -20.0f}, {0.0f, 10.0f});
    auto* text = hint.AddComponent<Engine::RichText>();
    StatefulUI::LocalizeCaption(*text, "HOLD TO SKIP");
    Style(*text, 36.0f, Looks::Text, true);
    // Starts invisible, matching canSkip being false; LateUpdate raises it once skipping opens.
    text->color.a = 0.0f;
    view->skipText = text;

    // Waits in its pool until a play takes it.
    root.SetActive(false);
}

}  // namespace

void BuildIntroCutscene(Engine::GameObject& root) {
    BuildCutscene(root, "Intro", 9.0f,
                  {{"Shot1", "THE CITY SLEEPS", Engine::Color{0.10f, 0.12f, 0.22f, 1.0f}},
                   {"Shot2", "THE GANGS DO NOT", Engine::Color{0.28f, 0.08f, 0.08f, 1.0f}},
                   {"Shot3", "TAKE IT BACK", Engine::Color{0.36f, 0.24f, 0.05f, 1.0f}}});
}

void BuildGhostCutscene(Engine::GameObject& root) {
    BuildCutscene(root, "Ghost", 6.0f,
                  {{"Shot1", "SOMETHING STIRS", Engine::Color{0.06f, 0.14f, 0.16f, 1.0f}},
                   {"Shot2", "THE GHOST IS BACK", Engine::Color{0.16f, 0.20f, 0.24f, 1.0f}}});
}

}  // namespace Orvane::Features::Cutscene
