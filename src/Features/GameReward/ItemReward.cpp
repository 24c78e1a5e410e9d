/*
 * Grants one inventory item and presents it when it is met for the first time. Apply shows the
 * item unless automatic showing is off, creates it, updates the inventory badge and records it for
 * analytics, in that order; ApplySilent just creates it. The item data come from a key bin and the
 * player repository from the context, and a lookup that fails throws.
 */
#include "Features/GameReward/ItemReward.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/ItemAnalyticsUpdateData.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Game/UI/RewardProcesses.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::GameReward {

namespace {

const Items::ItemStaticData& StaticDataOf(Core::GameContext& ctx, std::string_view itemKey) {
    Items::ItemStaticData* data = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(itemKey), data) ||
        data == nullptr)
        throw std::out_of_range("No item is configured under the key '" + Engine::Printable(itemKey) + "'");
    return *data;
}

Inventory::PlayerRepository& Players(Core::GameContext& ctx) {
    Inventory::PlayerRepository* players = ctx.Find<Inventory::PlayerRepository>();
    if (players == nullptr)
        throw std::logic_error("No player repository to create items in");
    return *players;
}

}  // namespace

std::string ItemReward::VisualName() const {
    // An item key of sword asks for the phrase ITEM_sword_NAME.
    return StatefulUI::LocalizationUtils::GetPhrase("ITEM_" + itemKey + "_NAME", "ITEM");
}

void ItemReward::Construct(Core::GameContext& ctx) {
    icon = StaticDataOf(ctx, itemKey).icon;
}

int32_t ItemReward::GetNum(Core::GameContext& ctx, int32_t district, std::string_view itemKey) {
    const Items::ItemStaticData& data = StaticDataOf(ctx, itemKey);
    // Packs three values into one decimal number: district 3, num 12 and variance 4 give 30000 +
    // 1200 + 4 = 31204. Results stay distinct as long as num and variance each lie between 0 and
    // 99.
    return district * 10000 + data.num * 100 + data.variance;
}

void ItemReward::ShowIfUnique(Core::GameContext& ctx) {
    // Remembered even when nothing is shown, so a later reward of the item is no longer the first.
    const bool unique =
        ctx.Get<Inventory::InventoryModel>()->IsUniqueItem(GetNum(ctx, district, itemKey), itemKey);
    if (!unique || SkipUniqueShowing)
        return;
    UI::RewardProcess process;
    process.reward = *this;
    process.force = force;
    // A delay of zero or less keeps the process's own default.
    if (presentDelay > 0.0f)
        process.presentDelay = presentDelay;
    Core::ExecuteProcess(ctx, process);
}

void ItemReward::Apply(Core::GameContext& ctx) {
    // With disableAutoShow the question whether the item is new is not asked here either, so
    // ShowIfUnique can still be called separately to ask it and present the item.
    if (!disableAutoShow)
        ShowIfUnique(ctx);
    Players(ctx).CreateItem(itemKey, rarity, level, district, true);
    Notifications::UpdateNotificationCommand badge;
    badge.key = Notifications::Keys::INVENTORY_NEW;
    Core::Execute(ctx, badge);
    Core::Add(ctx.GetBin<Inventory::ItemAnalyticsUpdateData>(),
              Inventory::ItemAnalyticsUpdateData{district, sourceKey, itemKey});
}

void ItemReward::ApplySilent(Core::GameContext& ctx) {
    // The district is raised to at least MIN_TIER_DISTRICT, and a higher one is kept. No window,
    // badge or analytics entry comes from here.
    Players(ctx).CreateItem(itemKey, rarity, level, std::max(MIN_TIER_DISTRICT, district), true);
}

}  // namespace Orvane::Features::GameReward
