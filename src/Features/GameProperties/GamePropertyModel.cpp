/*
 * Changes a property's saved counter or flag and then tells the listeners. The variable is written
 * before onChange is invoked, so a listener that reads the model sees the new value. Setting the
 * value it already has still invokes onChange.
 */
#include "Features/GameProperties/GamePropertyModel.h"

#include <algorithm>
#include <limits>

namespace Orvane::Features::GameProperties {

void GamePropertyModel::SetValue(int32_t value) {
    data->intValue->Value(value);
    onChange.Invoke();
}

void GamePropertyModel::IncrementValue(int32_t value) {
    // Held at the int range instead of overflowing: a counter must not turn negative.
    const int64_t sum = int64_t{data->intValue->Value()} + value;
    // With 2147483647 stored, adding 1 gives 2147483648 in 64 bits, and 2147483647 is stored
    // again.
    data->intValue->Value(static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    onChange.Invoke();
}

void GamePropertyModel::SetBool(bool value) {
    data->boolValue->Value(value);
    onChange.Invoke();
}

Core::Subscription<> GamePropertyModel::Subscribe(Handler action) {
    onChange.Add(action);
    Core::Subscription<> subscription(*this, lifetime_, action);
    // Lets the new listener start from the current value instead of waiting for a change.
    onChange.Invoke();
    return subscription;
}

void GamePropertyModel::Unsubscribe(const Handler& action) {
    onChange.Remove(action);
}

}  // namespace Orvane::Features::GameProperties
