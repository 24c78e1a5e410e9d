#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace Orvane::Engine::Presentation {

// A picture's rows cut into bands of even height from the top (the last one may be shorter).
struct RowBands {
    int rows = 0;
    int each = 1;  // rows a band
    int count = 0;

    // About `wanted` bands over `rows` rows, none of them empty.
    static RowBands Of(int rows, int wanted) {
        RowBands bands;
        bands.rows = std::max(rows, 0);
        wanted = std::clamp(wanted, 1, std::max(bands.rows, 1));
        bands.each = std::max((bands.rows + wanted - 1) / wanted, 1);
        bands.count = (bands.rows + bands.each - 1) / bands.each;
        return bands;
    }
    int Top(int band) const { return std::min(band * each, rows); }
    int Bottom(int band) const { return std::min((band + 1) * each, rows); }
};

// A few threads kept for one frame's pixel work, split into tasks that touch memory of their own: Run
// hands tasks 0 to count - 1 out to them and to the calling thread and returns once all are done. The
// helpers spin a moment after a run, as the next one often follows soon, then sleep until woken. Nothing
// is allocated per run; a task must not throw.
class BandWorkers {
public:
    // One fewer than the machine's hardware threads, at most six: none on one core.
    static int DefaultHelpers();

    explicit BandWorkers(int helpers = DefaultHelpers());
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Helpers() const { return static_cast<int>(threads_.size()); }

    // Has the helpers look for work from now on, so that a run soon after finds them awake: one that
    // sleeps takes a while to wake.
    void Wake();
    // No run follows soon: the helpers sleep as soon as they are done, until Wake or the next run.
    void Rest();

    // Calls task(k) once for each k in [0, count), from this thread and the helpers.
    template <typename Task>
    void Run(int count, const Task& task) {
        Start(
            count, [](const void* t, int k) noexcept { (*static_cast<const Task*>(t))(k); }, &task);
    }

private:
    using Call = void (*)(const void*, int) noexcept;

    void Start(int count, Call call, const void* task);
    // Takes tasks of run `generation` until none is left or the run is over.
    void Work(uint32_t generation);
    void Loop();

    // The run being handed out: its generation in the high half, the next task and the task count in
    // the low half, claimed by exchanging the whole, so that a helper late for a run takes nothing of
    // the next.
    std::atomic<uint64_t> work_{0};
    std::atomic<uint32_t> generation_{0};  // what the helpers sleep on
    std::atomic<int> done_{0};             // tasks of the run finished
    std::atomic<bool> stop_{false};
    std::atomic<bool> rest_{false};
    Call call_ = nullptr;  // written before a run is published, read only by who holds one of its tasks
    const void* task_ = nullptr;
    std::vector<std::thread> threads_;
};

}  // namespace Orvane::Engine::Presentation
