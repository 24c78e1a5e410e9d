#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Quests {

// The Quests window: the running quests with their current step, and a Close button.
class QuestsPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Quests";
    static constexpr const char* WindowTemplate = "Quests/QuestsView";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// Text Title, text Description (the list) and a Close button on a dimmed panel.
void BuildQuestsWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Quests
