/*
 * Finds the states above or below a given one by breadth-first search over the parent roles. Both
 * searches start with Begin and feed newly reached states through Visit, sharing the same scratch
 * vectors. The results point into view.States, so they also become invalid if that container moves
 * its elements.
 */
#include "StatefulUI/StateGraph.h"

#include <algorithm>

#include "Engine/Runtime/Runtime.h"
#include "StatefulUI/StateReference.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::StatefulUI {

NodesSearcher& NodesSearcher::Shared() {
    return Engine::Runtime::Slot<NodesSearcher>();
}

void NodesSearcher::Begin(StateReference& state) {
    list_.clear();
    queue_.clear();
    queueHead_ = 0;
    marked_.clear();
    // The start is marked and queued but not listed, which keeps it out of the result when a cycle
    // leads back to it.
    marked_.push_back(&state);
    queue_.push_back(&state);
}

void NodesSearcher::Visit(StateReference& state) {
    if (std::find(marked_.begin(), marked_.end(), &state) != marked_.end())
        return;
    marked_.push_back(&state);
    list_.push_back(&state);
    queue_.push_back(&state);
}

const std::vector<StateReference*>& NodesSearcher::GetParents(StateReference& state,
                                                              StatefulComponent& view) {
    Begin(state);
    while (queueHead_ < queue_.size()) {
        const StateReference& current = *queue_[queueHead_++];
        for (const int32_t role : current.NodeData.ParentRoles) {
            if (role == 0)
                continue;
            auto parent = std::find_if(view.States.begin(), view.States.end(),
                                       [role](const StateReference& s) { return s.Role == role; });
            if (parent != view.States.end())
                Visit(*parent);
        }
    }
    // For a state with parents A and B, where A has parent C, the search lists A, B, C; reversed,
    // that is C, B, A, so an ancestor is applied before what builds on it.
    std::reverse(list_.begin(), list_.end());
    return list_;
}

const std::vector<StateReference*>& NodesSearcher::GetChildren(StateReference& state,
                                                               StatefulComponent& view) {
    Begin(state);
    while (queueHead_ < queue_.size()) {
        const int32_t role = queue_[queueHead_++]->Role;
        for (StateReference& candidate : view.States) {
            if (candidate.Role == 0)
                continue;
            const auto& parents = candidate.NodeData.ParentRoles;
            if (std::find(parents.begin(), parents.end(), role) != parents.end())
                Visit(candidate);
        }
    }
    return list_;
}

}  // namespace Orvane::StatefulUI
