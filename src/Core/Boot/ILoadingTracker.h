#pragma once

#include <cstdint>

namespace Orvane::Core {

// Where start-up and scene switches report their progress (the loading window).
class ILoadingTracker {
public:
    virtual ~ILoadingTracker() = default;
    // True once the window has closed after CompleteLoading.
    virtual bool Completed() const = 0;
    virtual void SetTasksAmount(int32_t amount) = 0;
    virtual void UpdateCompletedTasks(int32_t amount) = 0;
    virtual void CompleteLoading() = 0;
};

}  // namespace Orvane::Core
