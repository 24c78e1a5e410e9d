/*
 * Plays camera tours as queued processes. A focus process waits until the game is free, hides the
 * display and the sticks, moves the rig to the place, shows the title and waits for a tap. The
 * restore process moves the rig back over the character and brings the controls back. They share
 * the rig's `focus` flag, which marks a run of tours as under way, and the presenter's `onTour`
 * flag tells the window that a tour is in charge of closing it.
 */
#include "Features/Camera/FocusCameraProcessor.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataVar.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Camera/DisplayFades.h"
#include "Features/Camera/FocusFunctions.h"
#include "Features/Camera/FocusPresenter.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/UI/UIModule.h"
#include "Game/CheatVariables.h"
#include "Game/ICameraTarget.h"
#include "Game/ICutscenePlayback.h"

namespace Orvane::Camera {

namespace {

// Takes the first rig in the bin and throws if there is none, so the callers can use the reference
// unchecked.
CameraCore& Rig(Core::GameContext& ctx) {
    const Core::Bin<CameraCore*>& cameras = ctx.GetBin<CameraCore*>();
    if (cameras.elems.length == 0 || cameras.elems.data[0] == nullptr)
        throw std::logic_error("No camera rig to focus with");
    return *cameras.elems.data[0];
}

// The character among the rig's targets; none while no character stands.
const ICameraTarget* PlayerTarget(Core::GameContext& ctx) {
    const Core::Bin<ICameraTarget*>& targets = ctx.GetBin<ICameraTarget*>();
    for (int32_t i = 0; i < targets.elems.length; ++i)
        if (const ICameraTarget* target = targets.elems.data[i];
            target != nullptr && target->Mode() == CameraTargetMode::Player)
            return target;
    return nullptr;
}

Features::UI::UIModule& Module(Core::GameContext& ctx) {
    auto* module = ctx.Find<Features::UI::UIModule>();
    if (module == nullptr)
        throw std::logic_error("No window manager to show the focus window with");
    return *module;
}

FocusPresenter& Presenter(Features::UI::UIModule& module) {
    auto* presenter = module.Get<FocusPresenter>(FocusPresenter::WindowKey);
    if (presenter == nullptr)
        throw std::logic_error("No presenter registered for key Focus");
    return *presenter;
}

Engine::Task<void> GlideThenShow(CameraCore& rig, Engine::Vector3 position, FocusPresenter& presenter,
                                 std::string title, Engine::CancellationToken token) {
    // A rig whose `tr` is not set is moved by its own transform instead.
    co_await FocusFunctions::AsyncSmoothTranslate(rig.tr != nullptr ? rig.tr : &rig.transform(), position,
                                                  kFocusOffset, kFocusGlideSeconds, token);
    // The title is set only once the glide has been awaited, so the window stays inactive on the
    // way.
    presenter.SetActive(title);
}

// Completes on the first click after the listener is added, by checking a shared flag once per
// frame. The loop also ends when the button handle becomes empty, so a window that goes away does
// not hold the tour up.
Engine::Task<void> NextClick(Engine::Handle<Engine::Button> button, Engine::CancellationToken token) {
    if (!button)
        throw std::logic_error("The focus window has no action button");
    // Shared with the listener, which may outlive this wait.
    auto clicked = std::make_shared<bool>(false);
    // A cancelled wait leaves the listener to the next binding of the window, which clears them all.
    const auto listener = button->onClick.AddListener([clicked] { *clicked = true; });
    while (!*clicked && button)
        co_await Engine::NextFrame(token);
    if (button)
        button->onClick.RemoveListener(listener);
}

}  // namespace

// A service that is not present does not hold a tour back: without a cutscene player, for example,
// that check is passed over. The same goes for a player model whose `inDungeon` is null.
bool FocusMayStart(Core::GameContext& ctx) {
    if (const auto* module = ctx.Find<Features::UI::UIModule>();
        module != nullptr && module->OpenedWindows() > 0)
        return false;
    if (const auto* cutscenes = ctx.Find<Game::ICutscenePlayback>();
        cutscenes != nullptr && cutscenes->AnyIsShowing())
        return false;
    if (const auto* player = ctx.Find<Features::GameData::PlayerDataModel>();
        player != nullptr && player->inDungeon != nullptr && player->inDungeon->Value())
        return false;
    return true;
}

Engine::Task<void> FocusCameraProcessor::Run(Core::GameContext& ctx, FocusCameraProcess process,
                                             Engine::CancellationTokenSource& cts) {
    // Leaves before anything is hidden or opened and before a way back is queued, so there is
    // nothing to undo.
    if (Features::Inventory::CheatVariables::SkipFocus())
        co_return;
    const Engine::CancellationToken token = cts.Token();
    // The conditions are tested again each frame, and the rig and the display stay untouched until
    // they hold.
    while (!FocusMayStart(ctx))
        co_await Engine::NextFrame(token);

    CameraCore& rig = Rig(ctx);
    // The flag must be read before it is set below. The first tour finds it false and queues the
    // way back; a second one that follows while it is still true adds no other.
    if (!rig.focus)
        Core::ExecuteProcess(ctx, RestoreFocusCameraProcess{});
    rig.focus = true;

    Features::UI::UIModule& module = Module(ctx);
    FocusPresenter& presenter = Presenter(module);
    // Set before Open, because Bind reads it to choose the window's first state.
    presenter.onTour = true;
    module.Open(FocusPresenter::WindowKey, ctx);
    DisplayFades::FadeHud(ctx, HudFadeSeconds, false);
    DisplayFades::FadeSticks(ctx, SticksFadeSeconds, false, true);

    Engine::Transform& transform = rig.tr != nullptr ? *rig.tr : rig.transform();
    // The rotation is set at once, while the position glides.
    transform.SetRotation(Engine::QuaternionFromEuler({kFocusPitch, 0.0f, 0.0f}));
    // The click wait is armed before the glide, so no tap in between is lost; the button shows only
    // once the camera is there.
    const Engine::Handle<Engine::Button> button = presenter.action;
    co_await GlideThenShow(rig, process.position, presenter, std::move(process.title), token);
    // The listener is added here, after the title is shown, beside the one from Bind that plays
    // the sound and hides the band.
    co_await NextClick(button, token);
    // `onTour` stays set until after this call, so the tap's own listener leaves the closing to
    // the tour.
    module.Close(FocusPresenter::WindowKey, ctx);
    presenter.onTour = false;
}

Engine::Task<void> RestoreFocusCameraProcessor::Run(Core::GameContext& ctx, RestoreFocusCameraProcess,
                                                    Engine::CancellationTokenSource& cts) {
    CameraCore& rig = Rig(ctx);
    // Without a character the glide is left out, but the steps below still run and return the
    // controls.
    if (const ICameraTarget* character = PlayerTarget(ctx)) {
        // The position is read once, so the glide ends where the character stood at its start.
        const Engine::Vector3 at = character->Position();
        co_await FocusFunctions::AsyncSmoothTranslate(rig.tr != nullptr ? rig.tr : &rig.transform(), at,
                                                      kFocusOffset, kFocusGlideSeconds, cts.Token());
    }
    // Cleared after the glide; the next tour then counts as the first of a new run and queues its
    // own way back.
    rig.focus = false;
    Module(ctx).Close(FocusPresenter::WindowKey, ctx);
    DisplayFades::FadeHud(ctx, FadeInSeconds, true);
    DisplayFades::FadeSticks(ctx, FadeInSeconds, true, true);
}

}  // namespace Orvane::Camera
