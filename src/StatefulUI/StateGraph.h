#pragma once

#include <cstddef>
#include <vector>

namespace Orvane::StatefulUI {

class StatefulComponent;
class StateReference;

// Walks a view's state graph by the parents' roles. One searcher serves every view of a game: its
// scratch collections are reused, so a search allocates nothing once warm and its result is valid only
// until the next search; copy it before anything that may search again (a nested view's state).
class NodesSearcher {
public:
    // The game's searcher.
    static NodesSearcher& Shared();

    // The state's ancestors, farthest first; within one level later-listed parents come first. Each
    // appears once and the state never does, so cycles and shared ancestors are harmless.
    const std::vector<StateReference*>& GetParents(StateReference& state, StatefulComponent& view);
    // The state's descendants, nearest first (for the graph editor).
    const std::vector<StateReference*>& GetChildren(StateReference& state, StatefulComponent& view);

private:
    void Begin(StateReference& state);
    // Marks and queues the state unless it was reached before.
    void Visit(StateReference& state);

    std::vector<StateReference*> list_;
    std::vector<StateReference*> queue_;  // consumed from queueHead_
    std::size_t queueHead_ = 0;
    std::vector<StateReference*> marked_;  // a view has few states: a scan beats a hash set
};

}  // namespace Orvane::StatefulUI
