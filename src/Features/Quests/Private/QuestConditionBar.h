#pragma once

#include <cstdint>

#include "Core/Context/Subscription.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class TextLabel;
}
namespace Orvane::Features::GameProperties {
class GamePropertyModel;
}

namespace Orvane::Features::Quests {

// Shows a condition step's progress: the game property's count against the step's goal.
class QuestConditionBar final : public Engine::Component {
public:
    Engine::TextLabel* text = nullptr;

    // Follows the property's count from now on (shown at once), until the next SetData or the bar goes.
    void SetData(GameProperties::GamePropertyModel& property, double goal);

protected:
    void OnDestroy() override { sub_.Dispose(); }

private:
    Core::Subscription<int32_t> sub_;
};

}  // namespace Orvane::Features::Quests
