/*
 * Starts and ends a visit to a gym station. Starting links the training figure to the gym model
 * through four subscriptions, takes the character apart, opens the gym window, fades the HUD and
 * sticks, and places the camera; stopping drops the subscriptions, rebuilds the character and
 * fades the controls back. No separate flag records a visit: it counts as running while the gym
 * window is open, and both commands check that first.
 */
#include "Features/Gym/GymCommands.h"

#include <cmath>
#include <optional>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Camera/DisplayFades.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/GymRepository.h"
#include "Features/Gym/GymStaticData.h"
#include "Features/Gym/Private/GymWindows.h"
#include "Features/Training/TrainingView.h"
#include "Game/CameraCore.h"
#include "Game/UI/OpenWindow.h"

namespace Orvane::Features::Gym {

namespace {

constexpr float HudFadeSeconds = 0.26f;
constexpr float SticksFadeSeconds = 0.25f;

// Null when either the repository or its model is absent, so callers check just once.
GymModel* Model(Core::GameContext& ctx) {
    auto* repository = ctx.Find<GymRepository>();
    return repository != nullptr ? repository->model.get() : nullptr;
}

bool Visiting(Core::GameContext& ctx) {
    GymPresenter* hud = Game::UI::FindWindow<GymPresenter>(ctx);
    return hud != nullptr && hud->Opened;
}

Engine::Vector3 ReadVector(const Engine::AssetNode& node) {
    return {node.Float("x"), node.Float("y"), node.Float("z")};
}

}  // namespace

void GymStartCommandRunner::OnAwake(Core::GameContext& context) {
    CommandRunnerSubsystem::OnAwake(context);
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Main();
    // The asset and its camera entry are both optional; without them offset and rotation keep
    // their initial values.
    if (!assets.Contains(GymAsset))
        return;
    if (std::optional<Engine::AssetNode> camera = assets.Root(GymAsset).OptionalField("camera")) {
        offset = ReadVector(camera->Field("offset"));
        // Degrees about x, then y, then z.
        rotation = Engine::Quaternion(glm::radians(ReadVector(camera->Field("rotation"))));
    }
}

void GymStartCommandRunner::Run(GymStartCommand command, Core::GameContext& ctx) {
    Training::TrainingView* view = command.training.Get();
    GymModel* model = Model(ctx);
    // One visit at a time: a second start would drive the figure twice.
    if (view == nullptr || model == nullptr || Visiting(ctx))
        return;
    view->SetActive(true);
    // The subscriptions are stored in the model and may outlast the figure, so each one holds a
    // handle and looks the figure up again when it fires.
    Engine::Handle<Training::TrainingView> figure = command.training;
    // Truncating after the division rounds the shown weight down to a step of 5: 63 becomes 12.6,
    // then 12, and shows as 60.
    model->sub = model->data->weight->Subscribe([figure](const double&, const double& weight) {
        if (Training::TrainingView* shown = figure.Get())
            shown->SetWeight(5.0f * std::trunc(static_cast<float>(weight) / 5.0f));
    });
    // Acts only when a repeat begins, on the change from false to true. The timer is read right
    // here as the length of the movement, so it has to be set before inRepeat turns true.
    model->sub2 = model->inRepeat.Subscribe([figure, model](const bool& was, const bool& now) {
        Training::TrainingView* shown = figure.Get();
        if (shown == nullptr || was || !now)
            return;
        const auto duration = static_cast<float>(model->timer.Value());
        shown->animator->SetFloat("Duration", duration);
        const bool fail = GymModelExtensions::IsFail(*model);
        // A failed repeat plays only its trigger; the angle is animated for a successful push
        // alone.
        if (!fail)
            shown->AnimateAngle(duration);
        const char* trigger = fail ? "Fail" : "Push";
        // The equipment and the character have separate animators and get the same trigger
        // together, so their movements match.
        shown->animator->SetTrigger(trigger);
        shown->charAnimator->SetTrigger(trigger);
    });
    model->sub3 = model->isExercise.Subscribe([figure](const bool&, const bool& now) {
        if (Training::TrainingView* shown = figure.Get()) {
            // Clears the opposite trigger first, since one left over from a quick change could
            // still fire and undo the new state.
            shown->animator->ResetTrigger(now ? "End" : "Start");
            shown->animator->SetTrigger(now ? "Start" : "End");
        }
    });
    model->sub4 = model->adrenalineBoost.Subscribe([figure](const float&, const float& boost) {
        if (Training::TrainingView* shown = figure.Get())
            shown->SetGlow(boost > 0.0f);
    });

    Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    // Only the first character in the bin is taken apart, and an empty bin is skipped.
    if (characters.elems.length > 0)
        characters.elems.data[0]->TakeApart(ctx);

    // From here on Visiting answers true, which blocks a second start and lets a stop go through.
    Game::UI::Open<GymPresenter>(ctx, command.training);
    Camera::DisplayFades::FadeHud(ctx, HudFadeSeconds, false);
    Camera::DisplayFades::FadeSticks(ctx, SticksFadeSeconds, false, false);

    const Core::Bin<Game::CameraCore*>& cameras = ctx.GetBin<Game::CameraCore*>();
    if (cameras.elems.length > 0 && cameras.elems.data[0]->tr != nullptr) {
        Engine::Transform& rig = *cameras.elems.data[0]->tr;
        const Engine::Transform& station = view->gameObject().transform();
        // The offset is added along the world axes, while the configured rotation is applied
        // within the station's own.
        rig.SetPosition(station.position() + offset);
        rig.SetRotation(station.rotation() * rotation);
    }
}

void GymStopCommandRunner::Run(GymStopCommand command, Core::GameContext& ctx) {
    // Only a visit ends: a second stop would assemble a second character.
    if (!Visiting(ctx))
        return;
    // The figure may already be gone; the rest of the visit is still wound up.
    if (Training::TrainingView* view = command.training.Get())
        view->SetActive(false);
    // The model outlives the visit, so its subscriptions are dropped by hand; otherwise they would
    // keep driving this figure.
    if (GymModel* model = Model(ctx)) {
        model->sub.Dispose();
        model->sub2.Dispose();
        model->sub3.Dispose();
        model->sub4.Dispose();
    }
    // The character is assembled first because the view and weapon updates that follow need one to
    // work on.
    Core::Execute(ctx, Character::AssemblyCharacterCommand{});
    Core::Execute(ctx, Character::UpdateCharacterViewCommand{});
    Core::Execute(ctx, Character::UpdateCharacterWeaponCommand{});
    // Closing the window is what marks the visit as over, so a repeated stop returns at the check
    // above.
    if (auto* module = ctx.Find<UI::UIModule>())
        module->Close(GymPresenter::WindowKey, ctx);
    Camera::DisplayFades::FadeHud(ctx, HudFadeSeconds, true);
    Camera::DisplayFades::FadeSticks(ctx, SticksFadeSeconds, true, false);
}

}  // namespace Orvane::Features::Gym
