/*
 * Creates each of a quest's saved variables in the save tree under a fixed text key.
 */
#include "Features/Quests/QuestDataModel.h"

namespace Orvane::Features::Quests {

QuestDataModel::QuestDataModel() {
    Create(completed, "completed");
    Create(active, "active");
    Create(step, "step");
    Create(progress, "progress");
    Create(hadFocus, "hadFocus");
}

}  // namespace Orvane::Features::Quests
