#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "Core/Context/Action.h"

namespace Orvane::Core {

// A multicast handler: an ordered list of Actions called in the order they were added. The same handler
// added twice is called twice; Remove takes out its last occurrence. The list is copied on change, so a
// notification runs over the list as it was when it started, whatever its handlers add or remove (or
// even if one of them destroys the event); a notification itself allocates nothing.
template <typename... Args>
class Event {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) {
        if (!handler)
            return;
        auto list = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        list->push_back(std::move(handler));
        handlers_ = std::move(list);
    }

    // False when the handler was not in the list.
    bool Remove(const Handler& handler) {
        if (!handlers_)
            return false;
        const auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (found == handlers_->rend())
            return false;
        if (handlers_->size() == 1) {
            handlers_.reset();
            return true;
        }
        auto list = std::make_shared<List>(*handlers_);
        list->erase(list->begin() + (std::distance(found, handlers_->rend()) - 1));
        handlers_ = std::move(list);
        return true;
    }

    void Clear() { handlers_.reset(); }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }

    // An exception from a handler leaves the handlers after it uncalled and reaches the caller.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot)
            handler(args...);
    }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> handlers_;
};

}  // namespace Orvane::Core
