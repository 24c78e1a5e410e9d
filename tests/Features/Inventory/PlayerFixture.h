/*
 * Builds a player from a small handmade data set, without booting the game. The constructor fills
 * the context and leaves a repository over a fresh save; a test may then change base stats or the
 * saved record, and Start runs Init and hands out the model. The context holds plain pointers to
 * members of the fixture, so the repository and providers are disposed while those members still
 * exist.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/PlayerSkins.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/WeaponMods/WeaponModSlotConfigProvider.h"
#include "Support/MainSaveTree.h"

namespace Orvane::Tests {

// The designer data a player is built from: a few weapons and apparel, base stats holding every stat
// their modifiers name, two weapon slots, a gloves slot, a helmet slot locked by default, two skins and
// the weapon modification configs. The repository is set up over a save tree and started with Start.
struct PlayerFixture {
    Core::GameContext ctx;
    Engine::ManualUtcClock clock;
    // Installs the manual clock as a side effect of initialization and keeps the earlier one for
    // the destructor. It must stay declared after clock, which has to be constructed first.
    const Engine::IUtcClock* previousClock = Engine::Clock::SetUtc(&clock);
    Features::Items::ItemBalance balance;
    // Held by pointer so that the addresses given to the context and returned by Kind survive
    // growth of the vector.
    std::vector<std::unique_ptr<Features::Items::ItemStaticData>> kinds;
    Features::Inventory::PlayerStaticData statics;
    Features::Inventory::SlotStaticDataProvider slots;
    Features::Inventory::SkinStaticDataProvider skins;
    Features::WeaponMods::WeaponModSlotConfigProvider mods;
    MainSaveTree tree;
    std::unique_ptr<Features::Inventory::PlayerRepository> players;

    PlayerFixture() {
        using Features::Items::ItemType;
        using Features::Items::WeaponType;
        Kind("New_Pistol", ItemType::Weapon, WeaponType::Pistol);
        Kind("New_Shotgun", ItemType::Weapon, WeaponType::Shotgun);
        Kind("New_Uzi", ItemType::Weapon, WeaponType::Uzi);
        // The gloves have no weapon type of their own; their modifiers are aimed at pistol
        // holders, which the perk tests rely on.
        Kind("Gloves2", ItemType::Gloves, WeaponType::None).modifiersTargetWeaponType = WeaponType::Pistol;
        Kind("Hat", ItemType::Helmet, WeaponType::None);
        for (const auto& kind : kinds)
            Core::Add(ctx.GetKeyBin<Features::Items::ItemStaticData*>(), Core::StringHash(kind->key),
                      kind.get());
        ctx.Set<Features::Items::ItemBalance>(&balance);
        // Gives each stat an entry first, because Base only overwrites entries that are already
        // there.
        for (int32_t i = 0; i < Core::statTypeCount; ++i) {
            const auto type = static_cast<Core::StatType>(i);
            statics.baseStats.emplace_back(type, OneBased(type) ? 1.0 : 0.0);
        }
        Base(Core::StatType::Health, 100.0);
        Base(Core::StatType::AttackRate, 1.0);
        ctx.Set<Features::Inventory::PlayerStaticData>(&statics);
        // Tests address these by position: 0 and 1 are the weapon slots, 2 is the gloves slot.
        // Keep the order when adding more.
        slots.slots = {Slot("Weapon", ItemType::Weapon, false), Slot("Weapon2", ItemType::Weapon, false),
                       Slot("Gloves", ItemType::Gloves, false), Slot("Helmet", ItemType::Helmet, true)};
        slots.Provide(ctx).GetResult();
        skins.skins = {{"SWAT"}, {"Pavel"}};
        skins.Provide(ctx).GetResult();
        mods.Provide(ctx).GetResult();
        Reload({});
    }

    ~PlayerFixture() {
        // A repository that was never started has no model and is not disposed. The providers then
        // go in the reverse order of their setup, and the clock is put back last.
        if (players != nullptr && players->model != nullptr)
            players->Dispose(ctx);
        mods.Dispose(ctx);
        skins.Dispose(ctx);
        slots.Dispose(ctx);
        Engine::Clock::SetUtc(previousClock);
    }

    // Stats whose neutral value is 1.0 rather than 0.0. A 4 percent bonus to
    // AdditionalAttackSpeed, for example, reads as 1.04.
    static bool OneBased(Core::StatType type) {
        using Core::StatType;
        for (StatType t : {StatType::EvasionChance, StatType::LifeStealPercent, StatType::ResistancePercent,
                           StatType::SpinDamagePercent, StatType::BonusSequentialShotChance,
                           StatType::InstantAttackAfterKillChance, StatType::DamagePercentByDistance,
                           StatType::AdditionalAttackSpeed, StatType::ProjectilesPerShot})
            if (t == type)
                return true;
        return false;
    }

    // Changes the static data, not the stats of a running model, so call it before Start. A type
    // without an entry is silently ignored.
    void Base(Core::StatType type, double value) {
        for (auto& entry : statics.baseStats)
            if (entry.first == type)
                entry.second = value;
    }

    // Only the kinds made in the constructor reach the context, since the loop that registers them
    // runs once there.
    Features::Items::ItemStaticData& Kind(std::string key, Features::Items::ItemType type,
                                          Features::Items::WeaponType weapon) {
        auto& kind = *kinds.emplace_back(std::make_unique<Features::Items::ItemStaticData>());
        kind.key = std::move(key);
        kind.type = type;
        kind.weaponType = weapon;
        return kind;
    }

    // Derives the remaining names from the key: "Gloves" gives "GlovesSlot" and "Gloves_icon".
    static Features::Inventory::ItemSlotStaticData Slot(std::string key, Features::Items::ItemType type,
                                                        bool locked) {
        return {key, type, key + "Slot", key + "_icon", locked};
    }

    // A new repository over a tree that holds `saved` (a fresh record when empty), not yet started.
    void Reload(const std::vector<uint8_t>& saved) {
        if (players != nullptr && players->model != nullptr)
            players->Dispose(ctx);
        // Destroys the earlier repository, so references obtained through it must not be used
        // afterwards.
        players = std::make_unique<Features::Inventory::PlayerRepository>();
        tree.Build(*players, saved);
    }
    Features::Inventory::PlayerModel& Start() {
        players->Init(ctx);
        return *players->model;
    }
    // Available before Start, which lets a test plant saved values for Init to read.
    Features::GameData::PlayerDataModel& Record() { return *players->playerData; }

    // The current value with modifiers applied, so it needs a started model; BaseOf reads the
    // static data instead.
    double Stat(Core::StatType type) { return Core::Detail::StatOf(players->model->stats, type).Value(); }
    // A missing entry also gives 0.0 and cannot be told from a stat based at zero.
    double BaseOf(Core::StatType type) const {
        for (const auto& entry : statics.baseStats)
            if (entry.first == type)
                return entry.second;
        return 0.0;
    }
};

}  // namespace Orvane::Tests
