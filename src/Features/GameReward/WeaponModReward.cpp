/*
 * Grants weapon modifications to the player found in the context, and expands a box into several
 * of them. Construct copies the display name and icon from the config, while both ways of applying
 * pass only key, rarity and level to the owner. A box grants nothing itself: GetRewards turns it
 * into ordinary WeaponModReward entries, which then go through the same steps as any other.
 */
#include "Features/GameReward/WeaponModReward.h"

#include <span>
#include <stdexcept>
#include <string_view>

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Random.h"
#include "Engine/Text/Printable.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Game/UI/RewardProcesses.h"
#include "Features/WeaponMods/IWeaponModOwner.h"
#include "Features/WeaponMods/WeaponModConfig.h"

namespace Orvane::Features::GameReward {

namespace {

// Both ways of granting come through here, so without a player they throw before anything is
// created.
WeaponMods::IWeaponModOwner& Owner(Core::GameContext& ctx) {
    WeaponMods::IWeaponModOwner* owner = ctx.Find<WeaponMods::IWeaponModOwner>();
    if (owner == nullptr)
        throw std::logic_error("No player to create weapon modifications for");
    return *owner;
}

}  // namespace

void WeaponModReward::Construct(Core::GameContext& ctx) {
    WeaponMods::WeaponModConfig* config = nullptr;
    // The bin is searched by hash, and two different keys can share one, so the config found must
    // also carry the exact key.
    if (!Core::TryGet(ctx.GetKeyBin<WeaponMods::WeaponModConfig*>(), Core::StringHash(key), config) ||
        config == nullptr || config->key != key)
        throw std::out_of_range("No weapon modification is configured under the key '" +
                                Engine::Printable(key) + "'");
    name = config->name;
    icon = config->iconKey;
}

void WeaponModReward::Apply(Core::GameContext& ctx) {
    WeaponMods::IWeaponModOwner& owner = Owner(ctx);
    WeaponMods::WeaponModModel& mod = owner.CreateWeaponMod(key, rarity, level);
    if (equip)
        owner.EquipWeaponMod(mod);
    Notifications::UpdateNotificationCommand badge;
    badge.key = Notifications::Keys::INVENTORY_NEW;
    Core::Execute(ctx, badge);
}

void WeaponModReward::ApplySilent(Core::GameContext& ctx) {
    // Creates the modification and no more: `equip` is not consulted and the badge stays as it
    // was.
    Owner(ctx).CreateWeaponMod(key, rarity, level);
}

void WeaponModReward::ShowIfUnique(Core::GameContext& ctx) {
    UI::RewardProcess process;
    process.reward = *this;
    Core::ExecuteProcess(ctx, process);
}

void RandomWeaponModReward::Construct(Core::GameContext&) {
    icon = "Attachment_Box";
}

std::unique_ptr<RewardList> RandomWeaponModReward::GetRewards() const {
    const std::span<const std::string_view> keys = WeaponMods::WeaponModKeys::GetNames();
    Engine::Random& random = Engine::Random::Global();
    // With min 2 and max 4 this calls Range(2, 5), which yields 2, 3 or 4.
    const int32_t count = random.Range(min, max + 1);  // the upper bound is exclusive
    std::unique_ptr<RewardList> rewards = Core::ListPool<Reward>::Rent();
    for (int32_t i = 0; i < count; ++i) {
        WeaponModReward mod;
        mod.level = 1;
        mod.equip = false;
        mod.rarity = rarity;
        // Each draw is independent, so one box can hold the same key twice. The entries leave here
        // without Construct having run, so their names are still empty.
        mod.key =
            std::string(keys[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(keys.size())))]);
        Core::Add(*rewards, Reward(std::move(mod)));
    }
    return rewards;
}

}  // namespace Orvane::Features::GameReward
