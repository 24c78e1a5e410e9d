#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane::Engine {

// The listener list of a control's event (a click, a new value). Listeners run in the order they were
// added; the list is copied on change, so a notification runs over the list as it was when it started,
// whatever its listeners add or remove, and a notification itself allocates nothing. An exception from
// a listener leaves the ones after it uncalled and reaches the caller.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    // Names one added listener for RemoveListener; 0 names none.
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener) {
        if (!listener)
            return 0;
        auto list = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        list->push_back({++lastId_, std::move(listener)});
        listeners_ = std::move(list);
        return lastId_;
    }

    // False when no listener has that id (any longer).
    bool RemoveListener(ListenerId id) {
        if (!listeners_)
            return false;
        const auto found = std::find_if(listeners_->begin(), listeners_->end(),
                                        [id](const Entry& entry) { return entry.id == id; });
        if (found == listeners_->end())
            return false;
        auto list = std::make_shared<List>(*listeners_);
        list->erase(list->begin() + (found - listeners_->begin()));
        listeners_ = list->empty() ? nullptr : std::move(list);
        return true;
    }

    void RemoveAllListeners() { listeners_.reset(); }
    size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot)
            return;
        for (const Entry& entry : *snapshot)
            entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace Orvane::Engine
