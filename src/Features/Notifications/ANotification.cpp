#include "Features/Notifications/ANotification.h"

namespace Orvane::Features::Notifications {

void ANotification::Dispose() {
    // Taken first, so that a handler run by a disposal cannot change the list being walked.
    std::vector<std::function<void()>> kept = std::move(subscriptions);
    subscriptions.clear();
    for (auto& dispose : kept)
        dispose();
}

}  // namespace Orvane::Features::Notifications
