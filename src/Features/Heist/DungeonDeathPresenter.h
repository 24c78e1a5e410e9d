#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Heist {

// "DungeonWasted", the death screen inside a run: Exit leaves the run, Reload starts it again. Both
// close the window first. With no live run (none was published, or it is gone) Exit still brings the
// player back to the city by clearing the saved in-run flag, and Reload does what Exit does; a run that
// cannot be restarted is left too, so the death screen never grants a free replay.
class DungeonDeathPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "DungeonWasted";
    static constexpr const char* WindowTemplate = "Heist/DungeonWasted";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    void Exit(Core::GameContext& context);
    void Reload(Core::GameContext& context);
};

// A title and the Exit and Reload buttons.
void BuildDungeonWastedWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Heist
