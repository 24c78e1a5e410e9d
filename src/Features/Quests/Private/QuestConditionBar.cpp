/*
 * Writes a game property's count and a fixed goal into a label whenever the subscription reports a
 * value.
 */
#include "Features/Quests/Private/QuestConditionBar.h"

#include "Engine/Text/CompositeFormat.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameProperties/GamePropertyModel.h"

namespace Orvane::Features::Quests {

void QuestConditionBar::SetData(GameProperties::GamePropertyModel& property, double goal) {
    // Dropped first, so an earlier property can no longer write to the label.
    sub_.Dispose();
    sub_ = property.data->intValue->Subscribe([this, goal](const int32_t&, const int32_t& count) {
        if (text != nullptr)
            text->SetText(Engine::FormatText("{0}/{1}", count, goal));
    });
}

}  // namespace Orvane::Features::Quests
