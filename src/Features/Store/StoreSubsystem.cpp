/*
 * Runs the store's timed rules on each update for the stores in its bin. Update first resets the
 * heist ticket counters when their period is over, then moves the free packs' cooldowns on. Both
 * compare saved times with the same clock value in seconds.
 */
#include "Features/Store/StoreSubsystem.h"

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Features/Store/StoreModel.h"

namespace Orvane::Features::Store {

namespace {

void TickFree(StorePacks& packs, Core::GameContext& ctx, int64_t t, bool needsIncome) {
    for (auto& pack : packs) {
        // A ready pack is skipped, so the notification below goes out once per cooldown, not on
        // each update.
        if (!pack->IsFree() || pack->data->ready->Value())
            continue;
        // A token pack waits, timer and all, until its currency earns something.
        if (needsIncome && !pack->HasIncome(ctx))
            continue;
        // With a cooldown of 300 and a purchase at 1000, t = 1200 leaves 100; t = 1300 leaves 0
        // and the pack becomes ready.
        pack->remainingTime.Value(pack->staticData->freeCooldown + pack->data->lastPurchase->Value() - t);
        if (pack->remainingTime.Value() < 1) {
            pack->data->ready->Value(true);
            Core::Execute(ctx, Notifications::UpdateNotificationCommand{{}, Notifications::Keys::STORE});
        }
    }
}

}  // namespace

void StoreSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin == nullptr)
        return;
    for (int32_t i = 0; i < bin->elems.length; ++i)
        Update(*bin->elems.data[i], *gameContext, vars.totalSeconds);
}

void StoreSubsystem::Update(StoreModel& store, Core::GameContext& ctx, int64_t t) {
    if (store.data->lastRefresh->Value() + store.staticData->refreshRate - t < 1) {
        // Only the heist counters: the laboratory ticket counters keep growing.
        for (auto& pack : store.heistTicketModels)
            pack->ResetPurchases();
        // The next period starts at t, so several missed periods cause a single reset.
        store.data->lastRefresh->Value(t);
    }
    TickFree(store.bucksModels, ctx, t, false);
    TickFree(store.itemTokenModels, ctx, t, true);
    TickFree(store.companionTokensModel, ctx, t, true);
}

}  // namespace Orvane::Features::Store
