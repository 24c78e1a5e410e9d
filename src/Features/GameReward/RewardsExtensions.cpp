/*
 * Applies lists of rewards on the spot, or queues the windows that show them. Every Show form ends
 * in Queue, which calls ShowIfUnique on each reward and then queues one process for the whole
 * list. The process always holds the list through a shared_ptr, and Borrowed and Owned decide what
 * happens when the last copy of that pointer goes: nothing, or a return to the pool.
 */
#include "Features/GameReward/RewardsExtensions.h"

#include <optional>
#include <utility>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Game/UI/RewardProcesses.h"

namespace Orvane::Features::GameReward {

namespace {

using Pool = Core::ListPool<Reward>;

// Dereferences each entry untested, so a list passed here must hold no empty Reward.
template <class Operation>
void Each(RewardList& rewards, Operation operation) {
    for (Reward& reward : rewards)
        operation(*reward);
}

void Queue(Core::GameContext& ctx, std::shared_ptr<RewardList> rewards, bool withRelease,
           std::optional<float> presentDelay) {
    // Must run before the move below, which leaves `rewards` null.
    Each(*rewards, [&ctx](IReward& reward) { reward.ShowIfUnique(ctx); });
    UI::RewardsProcess process;
    process.rewards = std::move(rewards);
    process.withRelease = withRelease;
    process.presentDelay = presentDelay;
    Core::ExecuteProcess(ctx, process);
}

// The sender's list, not owned.
std::shared_ptr<RewardList> Borrowed(RewardList& rewards) {
    // The aliasing constructor over an empty shared_ptr gives a pointer that counts no references
    // and deletes nothing.
    return std::shared_ptr<RewardList>(std::shared_ptr<RewardList>(), &rewards);
}

// Back to the pool when the last process record holding it goes.
std::shared_ptr<RewardList> Owned(std::unique_ptr<RewardList> rewards) {
    // The deleter also runs if the shared_ptr fails to allocate its control block, so the released
    // list cannot leak.
    return std::shared_ptr<RewardList>(
        rewards.release(), [](RewardList* list) { Pool::Release(std::unique_ptr<RewardList>(list)); });
}

}  // namespace

void Apply(RewardList& rewards, Core::GameContext& ctx) {
    Each(rewards, [&ctx](IReward& reward) { reward.Apply(ctx); });
}

void Apply(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx) {
    Apply(*rewards, ctx);
    // Reached only when every reward was applied; if one throws, the unique_ptr deletes the list
    // instead of pooling it.
    Pool::Release(std::move(rewards));
}

void ApplySilent(RewardList& rewards, Core::GameContext& ctx) {
    Each(rewards, [&ctx](IReward& reward) { reward.ApplySilent(ctx); });
}

void ApplySilent(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx) {
    ApplySilent(*rewards, ctx);
    Pool::Release(std::move(rewards));
}

void Show(RewardList& rewards, Core::GameContext& ctx) {
    Queue(ctx, Borrowed(rewards), false, std::nullopt);
}

void Show(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx) {
    Queue(ctx, Owned(std::move(rewards)), true, std::nullopt);
}

void ShowWithDelay(RewardList& rewards, Core::GameContext& ctx, float delay) {
    Queue(ctx, Borrowed(rewards), false, delay);
}

void ShowWithDelay(std::unique_ptr<RewardList> rewards, Core::GameContext& ctx, float delay) {
    Queue(ctx, Owned(std::move(rewards)), true, delay);
}

void Show(const Reward& reward, Core::GameContext& ctx) {
    std::unique_ptr<RewardList> list = Pool::Rent();
    Core::Add(*list, reward);
    Show(std::move(list), ctx);
}

}  // namespace Orvane::Features::GameReward
