/*
 * Handles the two ways out of the death screen of a run. Bind ties each button to a method that
 * closes the window, moves the player on and plays the close sound. The run is looked up in the
 * context at the moment of the click, not stored, so one that has ended since is not used.
 */
#include "Features/Heist/DungeonDeathPresenter.h"

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Heist/DungeonFacade.h"
#include "Features/UI/SmallWindows.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/UIViewExtensions.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/Roles.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Features::Heist {

namespace {

namespace Looks = UI::WindowLooks;
using StatefulUI::ButtonRole;

void CloseWindow(UI::BasePresenter& presenter, Core::GameContext& context) {
    if (UI::UIModule* module = context.Find<UI::UIModule>())
        module->Close(presenter, context);
}

void LeaveRun(Core::GameContext& context) {
    if (DungeonFacade* run = context.Find<DungeonFacade>()) {
        run->Exit(context);
        // The run's own Exit clears the saved in-run flag, so the fallback below is only for when
        // no run is published.
        return;
    }
    if (GameData::PlayerDataModel* player = context.Find<GameData::PlayerDataModel>())
        player->inDungeon->Value(false);
}

}  // namespace

void DungeonDeathPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr)
        return;
    // The handlers keep this presenter and the context by pointer, so both must outlive the
    // buttons.
    UI::SetButton(root, ButtonRole::Exit, [this, ctx = &context] { Exit(*ctx); });
    UI::SetButton(root, ButtonRole::Reload, [this, ctx = &context] { Reload(*ctx); });
}

void DungeonDeathPresenter::Exit(Core::GameContext& context) {
    CloseWindow(*this, context);
    LeaveRun(context);
    UI::UIExtensions::PlayCloseSound(context);
}

void DungeonDeathPresenter::Reload(Core::GameContext& context) {
    CloseWindow(*this, context);
    DungeonFacade* run = context.Find<DungeonFacade>();
    // The null test comes first, as CanRestart is called on the run itself.
    if (run != nullptr && run->CanRestart(context))
        run->Restart(context);
    else
        LeaveRun(context);
    UI::UIExtensions::PlayCloseSound(context);
}

// The button roles here must match those Bind sets handlers for.
void BuildDungeonWastedWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = UI::BuildWindowRoot(root);
    Engine::Transform& screen = UI::BuildDeathScreen(view);
    UI::WideButton(view, ButtonRole::Reload, "Reload", &screen, "RESTART", {-220.0f, 200.0f}, Looks::Accent);
    UI::WideButton(view, ButtonRole::Exit, "Exit", &screen, "EXIT", {220.0f, 200.0f}, Looks::Close);
}

}  // namespace Orvane::Features::Heist
