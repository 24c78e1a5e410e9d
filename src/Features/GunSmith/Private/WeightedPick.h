#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "Core/Pools/ListPool.h"
#include "Engine/Random.h"

namespace Orvane::Features::GunSmith {

namespace Detail {
void LogRolled(float roll, float from, float to);
}

// One element of `data`, each weighted by `weightFoo(element)`: the first whose interval of the running
// sums [sum before, sum after] holds `draw(total)`, a value drawn between 0 and the total, both
// included. So a roll on a shared bound goes to the earlier element, and all-zero weights give the first.
// A default T for an empty list.
template <class T, class Weight, class Draw>
T GetRandomElementWithIntervals(std::span<const T> data, Weight&& weightFoo, Draw&& draw) {
    // The bounds list goes back to the pool on every way out.
    struct Rented {
        std::unique_ptr<Core::List<float>> list = Core::ListPool<float>::Rent();
        ~Rented() { Core::ListPool<float>::Release(std::move(list)); }
    } bounds;
    Core::Add(*bounds.list, 0.0f);
    float sum = 0.0f;
    for (const T& element : data) {
        sum += static_cast<float>(weightFoo(element));
        Core::Add(*bounds.list, sum);
    }
    const float r = draw(sum);
    const float* b = bounds.list->data;
    for (std::size_t i = 0; i < data.size(); ++i)
        if (b[i] <= r && r <= b[i + 1]) {
            Detail::LogRolled(r, b[i], b[i + 1]);
            return data[i];
        }
    return data.empty() ? T{} : data[0];
}

// The same with the game's random source.
template <class T, class Weight>
T GetRandomElementWithIntervals(std::span<const T> data, Weight&& weightFoo) {
    return GetRandomElementWithIntervals(
        data, weightFoo, [](float total) { return Engine::Random::Global().Range(0.0f, total); });
}

}  // namespace Orvane::Features::GunSmith
