/*
 * Works out the flag behind each badge. Init usually subscribes to the models a badge depends on,
 * and every signal calls Update, which recomputes the answer from scratch and assigns it to
 * showNotify. The handlers capture the badge and the context by reference, so both must outlive
 * the subscriptions, which ANotification::Dispose ends. Services looked up with Find may be
 * absent, and the badges that rely on one then stay off.
 */
#include "Features/Notifications/GameNotifications.h"

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Features/BossesMap/BossesMapModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Game/IGunSmithLevel.h"
#include "Game/IGymBadge.h"
#include "Game/IMailBoxBadge.h"
#include "Game/IStoreBadge.h"

namespace Orvane::Features::Notifications {

namespace {

using GameResources::ResourcesRepository;

// Upgrades are checked as they stand: no store window opens and nothing is bought.
constexpr bool WithoutBuy = false;
constexpr bool WithoutShow = false;

// Item upgrades are offered once the gun smith has a level.
int32_t GunSmithLevel(Core::GameContext& ctx) {
    // A missing gun smith counts as level 0, which keeps the inventory badge off.
    const auto* smith = ctx.Find<Game::IGunSmithLevel>();
    return smith != nullptr ? smith->Level() : 0;
}

}  // namespace

void InventoryNotification::Init(Core::GameContext& ctx) {
    Subscribe<void>(ResourcesRepository::Of(ctx), [this, &ctx] { Update(ctx); });
    Subscribe<bool>(ctx.Get<Inventory::InventoryModel>()->update,
                    [this, &ctx](const bool&, const bool&) { Update(ctx); });
}

// Neither outer loop stops at the first upgrade found, because each equipped item and fitted slot
// needs its own flag set as well. The gun smith's level gates the badge alone, not those flags.
void InventoryNotification::Update(Core::GameContext& ctx) {
    Inventory::PlayerModel& player = *ctx.Get<Inventory::PlayerModel>();
    bool upgradable = false;
    for (const auto& item : player.itemModels) {
        if (!item->equipped)
            continue;
        const bool can = item->CanUpgrade(ctx, WithoutBuy, WithoutShow);
        item->canUpgrade.Value(can);
        upgradable |= can;
    }
    for (const auto& slot : player.weaponModSlotModels) {
        if (slot->equipped) {
            // The lookup can give null; can is then false, which also protects the use of mod
            // below.
            WeaponMods::WeaponModModel* mod = player.GetWeaponModModel(slot->modId);
            const bool can = mod != nullptr && mod->CanUpgrade(ctx, WithoutBuy, WithoutShow);
            slot->showNotification = can;
            if (can) {
                mod->canUpgrade.Value(true);
                upgradable = true;
            }
            continue;
        }
        // An empty slot needs just one modification of its type, so the search stops at the first
        // match. Upgrade cost plays no part here.
        for (const auto& mod : player.weaponModModels)
            if (mod->type == slot->type) {
                slot->showNotification = true;
                upgradable = true;
                break;
            }
    }
    // With two upgradable items and a gun smith at level 0 the badge is still off.
    showNotify.Value(upgradable && GunSmithLevel(ctx) > 0);
}

void NewItemNotification::Init(Core::GameContext& ctx) {
    Inventory::InventoryModel& inventory = *ctx.Get<Inventory::InventoryModel>();
    // Both signals matter, as the result depends on the new marks and on what is equipped.
    Subscribe<bool>(inventory.newItem, [this, &ctx](const bool&, const bool&) { Update(ctx); });
    Subscribe<bool>(inventory.update, [this, &ctx](const bool&, const bool&) { Update(ctx); });
}

void NewItemNotification::Update(Core::GameContext& ctx) {
    bool any = false;
    for (const auto& item : ctx.Get<Inventory::PlayerModel>()->itemModels)
        any |= !item->equipped && item->newItem;
    showNotify.Value(any);
}

// Computed once without a subscription, so the flag changes later only if Update is called again.
void StoreNotification::Init(Core::GameContext& ctx) {
    Update(ctx);
}

void StoreNotification::Update(Core::GameContext& ctx) {
    const Game::IStoreBadge* store = ctx.Find<Game::IStoreBadge>();
    showNotify.Value(store != nullptr && store->AnyFreePackReady(ctx));
}

// Nothing is subscribed and Update is empty, so the value set here stays.
void SpecialOfferNotification::Init(Core::GameContext&) {
    showNotify.Value(true);
}

void MailBoxNotification::Init(Core::GameContext& ctx) {
    // Every mail that arrives or is claimed flips the flag (its first value updates at once).
    if (auto* mailbox = ctx.Find<Game::IMailBoxBadge>())
        Subscribe<bool>(mailbox->Changed(), [this, &ctx](const bool&, const bool&) { Update(ctx); });
    else
        Update(ctx);
}

void MailBoxNotification::Update(Core::GameContext& ctx) {
    const auto* mailbox = ctx.Find<Game::IMailBoxBadge>();
    showNotify.Value(mailbox != nullptr && mailbox->HasUnread());
}

// Affordability depends on what the player holds, so the badge follows the resources repository.
void GymNotification::Init(Core::GameContext& ctx) {
    Subscribe<void>(ResourcesRepository::Of(ctx), [this, &ctx] { Update(ctx); });
}

void GymNotification::Update(Core::GameContext& ctx) {
    const Game::IGymBadge* gym = ctx.Find<Game::IGymBadge>();
    showNotify.Value(gym != nullptr && gym->AnyUpgradeAffordable(ctx));
}

void BossesNotification::Init(Core::GameContext& ctx) {
    // Kept like the others, so a disposed badge no longer hears the map.
    Subscribe<bool>(ctx.Get<BossesMap::BossesMapModel>()->refresh,
                    [this, &ctx](const bool&, const bool&) { Update(ctx); });
}

// Off only when every boss is both killed and claimed, or when the list is empty. With two bosses
// claimed and a third killed but unclaimed, it is on.
void BossesNotification::Update(Core::GameContext& ctx) {
    bool waiting = false;
    for (const auto& boss : ctx.Get<BossesMap::BossesMapModel>()->bossMapModels)
        waiting |= !boss->killed || !boss->claimed;
    showNotify.Value(waiting);
}

void QuestsNotification::Init(Core::GameContext&) {
    showNotify.Value(true);
}

}  // namespace Orvane::Features::Notifications
