#include "Engine/Presentation/BandWorkers.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Orvane::Engine::Presentation {

namespace {
constexpr int kMaxHelpers = 6;
constexpr int kMaxTasks = 0xFFFF;  // what the low half of a run's word holds
// How long a helper looks for work before it sleeps: longer than the gap between two runs of one
// frame, short against the gap between frames.
constexpr auto kHelperSpin = std::chrono::microseconds(50);
// How long the calling thread looks for the run to end before it sleeps: it has nothing else to do, and
// a wake-up costs more than the wait for the last task of a run usually takes.
constexpr auto kCallerSpin = std::chrono::microseconds(500);

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Spins while `atomic` holds `value`, then sleeps on it (at once when `rest` is set); returns what it
// holds then.
template <typename T>
T AwaitChange(const std::atomic<T>& atomic, T value, std::chrono::microseconds spin,
              const std::atomic<bool>* rest = nullptr) {
    const auto until = std::chrono::steady_clock::now() + spin;
    for (int spins = 0;; ++spins) {
        const T now = atomic.load(std::memory_order_acquire);
        if (now != value)
            return now;
        if (rest != nullptr && rest->load(std::memory_order_relaxed))
            break;
        if ((spins & 63) == 63 && std::chrono::steady_clock::now() > until)
            break;
        Pause();
    }
    atomic.wait(value, std::memory_order_acquire);
    return atomic.load(std::memory_order_acquire);
}

constexpr uint64_t Word(uint32_t generation, uint32_t next, uint32_t count) {
    return (static_cast<uint64_t>(generation) << 32) | (static_cast<uint64_t>(next) << 16) | count;
}
}  // namespace

int BandWorkers::DefaultHelpers() {
    const auto hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 0, kMaxHelpers);
}

BandWorkers::BandWorkers(int helpers) {
    helpers = std::clamp(helpers, 0, kMaxHelpers);
    threads_.reserve(static_cast<size_t>(helpers));
    for (int i = 0; i < helpers; ++i)
        threads_.emplace_back([this] { Loop(); });
}

BandWorkers::~BandWorkers() {
    stop_.store(true, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
    generation_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void BandWorkers::Wake() {
    if (threads_.empty())
        return;
    rest_.store(false, std::memory_order_relaxed);
    // A run of no tasks, that nobody waits for.
    const uint32_t generation = generation_.load(std::memory_order_relaxed) + 1;
    work_.store(Word(generation, 0, 0), std::memory_order_release);
    generation_.store(generation, std::memory_order_release);
    generation_.notify_all();
}

void BandWorkers::Rest() {
    rest_.store(true, std::memory_order_relaxed);
}

void BandWorkers::Start(int count, Call call, const void* task) {
    if (count <= 0)
        return;
    if (threads_.empty() || count == 1 || count > kMaxTasks) {
        for (int k = 0; k < count; ++k)
            call(task, k);
        return;
    }
    rest_.store(false, std::memory_order_relaxed);
    call_ = call;
    task_ = task;
    done_.store(0, std::memory_order_relaxed);
    const uint32_t generation = generation_.load(std::memory_order_relaxed) + 1;
    work_.store(Word(generation, 0, static_cast<uint32_t>(count)), std::memory_order_release);
    generation_.store(generation, std::memory_order_release);
    generation_.notify_all();
    Work(generation);
    for (int done = done_.load(std::memory_order_acquire); done != count;)
        done = AwaitChange(done_, done, kCallerSpin);
}

void BandWorkers::Work(uint32_t generation) {
    uint64_t word = work_.load(std::memory_order_acquire);
    while (true) {
        const auto next = static_cast<uint32_t>(word >> 16) & 0xFFFFu;
        const auto count = static_cast<uint32_t>(word) & 0xFFFFu;
        if (static_cast<uint32_t>(word >> 32) != generation || next >= count)
            return;
        if (!work_.compare_exchange_weak(word, word + (uint64_t{1} << 16), std::memory_order_acquire))
            continue;
        // Holding a task of the run: it cannot end, nor the next begin, before this one is done.
        call_(task_, static_cast<int>(next));
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == static_cast<int>(count))
            done_.notify_one();
        word = work_.load(std::memory_order_acquire);
    }
}

void BandWorkers::Loop() {
    uint32_t seen = 0;
    while (true) {
        seen = AwaitChange(generation_, seen, kHelperSpin, &rest_);
        if (stop_.load(std::memory_order_relaxed))
            return;
        Work(seen);
    }
}

}  // namespace Orvane::Engine::Presentation
