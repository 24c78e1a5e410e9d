/*
 * Queues clip starts and stops on a state and replays them later through a processor, and carries
 * the single parent of older data into the parent list. Each queued entry raises the dirty flag
 * and draining the list clears it, so the flag is true exactly while entries wait.
 */
#include "StatefulUI/StateReference.h"

#include <algorithm>

#include "StatefulUI/StateProcessor.h"

namespace Orvane::StatefulUI {

void NodeData::OnAfterDeserialize() {
    // The search keeps a parent already listed from being added twice, so repeated calls change
    // nothing.
    if (HasParent && std::find(ParentRoles.begin(), ParentRoles.end(), ParentRole) == ParentRoles.end())
        ParentRoles.push_back(ParentRole);
}

void StateReference::ScheduleForPlaying(const StateAnimationInfo& info) {
    scheduled_.push_back({info, true});
    isDirty_ = true;
}

void StateReference::ScheduleForStopping(const StateAnimationInfo& info) {
    scheduled_.push_back({info, false});
    isDirty_ = true;
}

void StateReference::HandleScheduledStates(StateProcessor& processor) {
    if (!isDirty_)
        return;
    for (const Scheduled& entry : scheduled_) {
        if (entry.play)
            processor.Run(entry.info);
        else
            processor.Stop(entry.info);
    }
    scheduled_.clear();
    isDirty_ = false;
}

StateDescription& StateReference::Add(StateDescriptionTargetType type) {
    StateDescription& description = Description.emplace_back();
    description.Type = type;
    return description;
}

}  // namespace Orvane::StatefulUI
