/*
 * Builds the player model over the saved record and is then the route by which items and weapon
 * modifications are created, equipped and removed. Setup comes first, because it creates the
 * record that Init reads, and Init also takes its key bins and balances from the context. Inside
 * Init the base stats precede items and modifications, since equipped pieces add their modifiers
 * to stats already in the map. Publication follows once the model is complete. Dispose withdraws
 * what was published but keeps the model, which lives until the next Init or the destructor.
 */
#include "Features/Inventory/PlayerRepository.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/Analytics/PlayTimeCounters.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerAnalyticsData.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/Private/PlayerConsoleCommands.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/ItemRecords.h"
#include "Features/WeaponMods/WeaponModBalance.h"
#include "Features/WeaponMods/WeaponModConfig.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::Inventory {

using Core::StatType;

namespace {

// What the player's own code reads straight from the map, so the designer data must hold them.
constexpr StatType RequiredStats[] = {
    StatType::Damage,
    StatType::Health,
    StatType::Regen,
    StatType::AttackRange,
    StatType::AttackRate,
    StatType::AdditionalAttackSpeed,
    StatType::Speed,
    StatType::Ammunition,
    StatType::RechargeSpeed,
    StatType::DoubleShot,
    StatType::CritChance,
    StatType::CritMult,
    StatType::EvasionChance,
    StatType::BonusSequentialShotChance,
    StatType::AdditionalBarrelsCount,
};

// The list only decides the hide mark. Ammunition, for one, is both hidden here and required
// above, so a hidden stat still sits in the map and counts.
constexpr StatType HiddenPlayerStats[] = {
    StatType::Ammunition, StatType::BulletSpeed, StatType::RechargeSpeed, StatType::DoubleShot,
    StatType::Spread,     StatType::Recruitment, StatType::Jackpot,       StatType::AidKit,
};

// Init compares each skin's key with this one and overwrites the saved equipped mark, so the worn
// skin does not depend on the save. If no skin has the key, none is worn.
constexpr std::string_view WornSkin = "Pavel";

StatType StatByName(const Engine::AssetNode& node, const std::string& name) {
    if (const std::optional<StatType> type = Core::StatTypeFromName(name))
        return *type;
    // No return follows, so this relies on Fail never coming back.
    node.Fail("names no stat kind: " + name);
}

// Such a piece stays owned and saved as it is, but counts for nothing until the designer data has the stat.
std::string NamesAStatThePlayerLacks(std::string_view what, const std::string& uid) {
    std::string line = "The equipped ";
    line += what;
    line += ' ';
    // The uid comes from the save, so it goes through Printable before it reaches the log.
    line += Engine::Printable(uid);
    line += " names a stat the player lacks; it counts for nothing";
    return line;
}

}  // namespace

void PlayerStaticDataProvider::ReadData(const Engine::AssetNode& node) {
    // Reading again replaces the earlier stats instead of adding to them.
    data.baseStats.clear();
    const Engine::AssetNode stats = node.Object("baseStats");
    for (const auto& [name, value] : stats.Members())
        data.baseStats.emplace_back(StatByName(value, name), value.AsDouble());
    // Checked after the whole list is read, so the designer's order is free. Stats beyond the
    // required ones are accepted; a missing one is reported on the baseStats node, as it has no
    // entry of its own.
    for (StatType required : RequiredStats)
        if (std::none_of(data.baseStats.begin(), data.baseStats.end(),
                         [required](const auto& entry) { return entry.first == required; }))
            stats.Fail("lacks " + Core::GetName(required) + ", which the player reads");
}

Engine::Task<void> PlayerStaticDataProvider::Provide(Core::GameContext& ctx) {
    // The context receives the address of a member, so this provider must outlive everyone who
    // reads the data.
    ctx.Set<PlayerStaticData>(&data);
    return Engine::CompletedTask();
}

// Constructor and destructor are defined here because the header only forward-declares types held
// by unique_ptr, and destroying those needs the full types.
PlayerRepository::PlayerRepository() = default;
PlayerRepository::~PlayerRepository() {
    // Repeats the call in Dispose, so that a repository destroyed without Dispose leaves no
    // command pointing at it.
    PlayerConsoleCommands::Remove(*this);
}

void PlayerRepository::Setup(Core::DataModel& root) {
    root.Create(playerData, SaveKey);
}

// The answer follows the debug switch at the moment of the call. Init copies it into each stat's
// hide mark, so flipping the switch later does not by itself change stats already built.
bool PlayerRepository::IsHidden(StatType stat) {
    if (CheatVariables::Current().showDebugStats)
        return false;
    return std::find(std::begin(HiddenPlayerStats), std::end(HiddenPlayerStats), stat) !=
           std::end(HiddenPlayerStats);
}

void PlayerRepository::Init(Core::GameContext& ctx) {
    // A repeated Init destroys the earlier model here, so Dispose must have withdrawn the pointers
    // to it first.
    ownedModel_ = std::make_unique<PlayerModel>();
    model = ownedModel_.get();
    // May be null. The stats map then gets no base stats, and an equipped piece with modifiers
    // ends in the error log below.
    const PlayerStaticData* statics = ctx.Find<PlayerStaticData>();
    model->Init(*playerData, statics);
    // The bins are kept by pointer, since ItemData and CreateWeaponMod look keys up long after
    // Init; they must outlive that use.
    itemStaticData_ = &ctx.GetKeyBin<Items::ItemStaticData*>();
    modsStaticData_ = &ctx.GetKeyBin<WeaponMods::WeaponModConfig*>();
    itemBalance_ = ctx.Get<Items::ItemBalance>();
    modBalance_ = ctx.Get<WeaponMods::WeaponModBalance>();

    if (statics != nullptr) {
        model->ownedStats.reserve(statics->baseStats.size());
        for (const auto& [type, value] : statics->baseStats) {
            // The map holds plain pointers to these stats. Each one is its own heap object, so the
            // pointers stay valid even if the vector moves its elements.
            auto& stat =
                model->ownedStats.emplace_back(std::make_unique<Core::Stat>(Core::GetName(type), value));
            stat->type = static_cast<int32_t>(type);
            stat->hide = IsHidden(type);
            int32_t slot = 0;
            Core::Set(model->stats, static_cast<int32_t>(type), stat.get(), slot);
        }
    }

    if (auto* slots = ctx.Find<SlotStaticDataProvider>())
        for (ItemSlotStaticData& slotData : slots->slots) {
            GameData::ItemSlotDataModel& record = playerData->itemsSlots->GetOrCreate(slotData.key);
            // This only ever unlocks. A slot locked by default keeps its saved state, so one the
            // player has already opened stays open.
            if (!slotData.lockedByDefault)
                record.unlocked->Value(true);
            auto& slot = model->slotModels.emplace_back(std::make_unique<ItemSlotModel>());
            slot->Init(&record, &slotData, nullptr);
        }

    for (int32_t i = 0; i < playerData->itemsData->values.length; ++i) {
        std::unique_ptr<Items::ItemModel> item = Items::ItemModel::TryCreate(
            *playerData->itemsData->values.data[i], *itemStaticData_, *itemBalance_);
        if (item == nullptr)
            continue;
        if (item->equipped)
            try {
                // A throw leaves the stats untouched, so the item can still join the model below
                // with its equipped mark kept.
                model->AddStatModifiers(*item);
            } catch (const std::logic_error&) {
                Engine::Log::Error(NamesAStatThePlayerLacks("item", item->uid));
            }
        model->itemModels.push_back(std::move(item));
    }
    // Waits for the full list, because the weapon whose type every equipped item receives may be
    // loaded last.
    model->UpdateEquipperInfo();

    const Core::KeyBin<SkinStaticData*>& skins = ctx.GetKeyBin<SkinStaticData*>();
    model->skinModels.reserve(static_cast<std::size_t>(skins.iteration.length));
    for (int32_t i = 0; i < skins.iteration.length; ++i) {
        const SkinStaticData* skin = skins.elems.data[skins.iteration.data[i]];
        // The record is found by position, not by key, so a change in the skins' order pairs saved
        // records with other skins.
        GameData::SkinDataModel& record = playerData->skinsData->GetOrCreate(i);
        record.equipped->Value(skin->key == WornSkin);
        model->skinModels.push_back(SkinModel{&record, skin});
    }

    if (!playerData->firstSession->Value())
        playerData->firstSession->Value(true);

    for (int32_t i = 0; i < playerData->modsData->values.length; ++i) {
        std::unique_ptr<WeaponMods::WeaponModModel> mod = WeaponMods::WeaponModModel::TryCreate(
            *playerData->modsData->values.data[i], *modsStaticData_, *modBalance_);
        if (mod == nullptr)
            continue;
        if (mod->equipped)
            try {
                model->AddStatModifiers(*mod);
            } catch (const std::logic_error&) {
                Engine::Log::Error(NamesAStatThePlayerLacks("weapon modification", mod->uid));
            }
        model->weaponModModels.push_back(std::move(mod));
    }

    const Core::KeyBin<WeaponMods::WeaponModSlotConfig*>& modSlots =
        ctx.GetKeyBin<WeaponMods::WeaponModSlotConfig*>();
    for (int32_t i = 0; i < modSlots.iteration.length; ++i) {
        WeaponMods::WeaponModSlotConfig* config = modSlots.elems.data[modSlots.iteration.data[i]];
        auto& slot =
            model->weaponModSlotModels.emplace_back(std::make_unique<WeaponMods::WeaponModSlotModel>());
        // Unlike the skins, these records go by key, so the order of the slots may change freely.
        slot->Init(&playerData->modSlots->GetOrCreate(config->key), config, nullptr);
    }

    model->crew.Build(ctx, *playerData->companions, *playerData->companionSlots);

    // The view refers to both record and model, so it is rebuilt with each new model. Its member
    // is declared after the model's and is therefore destroyed before it.
    analytics_ = std::make_unique<PlayerAnalyticsData>(*playerData, *model);
    publications_.Slot<PlayerRepository>(ctx, this);
    publications_.Slot<GameData::PlayerDataModel>(ctx, playerData);
    publications_.Slot<PlayerModel>(ctx, model);
    publications_.Slot<Companions::CompanionCrew>(ctx, &model->crew);
    publications_.Slot<WeaponMods::IWeaponModOwner>(ctx, this);
    publications_.Slot<Analytics::IAnalyticsPlayerData>(ctx, analytics_.get());
    publications_.ToBin(ctx.GetBin<PlayerModel*>(), model);
    // The counters point straight at fields of the model, which must stay alive and in place until
    // they are withdrawn.
    publications_.ToBin(ctx.GetBin<Analytics::PlayTimeCounters>(),
                        {playerData->playTime, playerData->playTimeAfk, &model->nextMinute,
                         &model->nextAfkMinute, &model->afkSeconds});
    PlayerConsoleCommands::Add(*this, ctx);
}

void PlayerRepository::Dispose(Core::GameContext&) {
    PlayerConsoleCommands::Remove(*this);
    publications_.Withdraw();
    // The crew withdraws separately from publications_. The model is null when Init never ran.
    if (model != nullptr)
        model->crew.Withdraw();
}

const Items::ItemStaticData& PlayerRepository::ItemData(std::string_view key) const {
    Items::ItemStaticData* found = nullptr;
    // The bin is searched by hash, and two keys can share one, so the full key is compared as
    // well.
    if (itemStaticData_ == nullptr || !Core::TryGet(*itemStaticData_, Core::StringHash(key), found) ||
        found == nullptr || found->key != key)
        throw std::out_of_range("No item is configured under the key '" + Engine::Printable(key) + "'");
    return *found;
}

Items::ItemModel& PlayerRepository::CreateItem(std::string_view key, Rarity rarity, int32_t level,
                                               int32_t district, bool newItem) {
    if (model == nullptr)
        throw std::logic_error("The player repository has no player to create the item " +
                               Engine::Printable(key) + " for");
    // Comes before the record is created, so an unknown key throws with nothing added to the save.
    const Items::ItemStaticData& itemData = ItemData(key);
    ItemDataModel& record = Items::Create(*playerData->itemsData, key);
    record.rarity->Value(static_cast<int32_t>(rarity));
    record.level->Value(level);
    record.newItem->Value(newItem);
    record.tier->SetWithoutNotify(district);
    // Each model is a separate heap object, so the returned reference survives later growth of the
    // list.
    auto& item = *model->itemModels.emplace_back(std::make_unique<Items::ItemModel>());
    item.Init(record, itemData, *itemBalance_);
    return item;
}

void PlayerRepository::RemoveItem(const Items::ItemModel& item) {
    // The line is put together before the removal, because item may refer to the very model that
    // is deleted.
    std::string line = "Removing item - ";
    if (item.staticData != nullptr) {
        line += Items::GetItemTypeName(item.staticData->type);
        line += ' ';
        line += item.staticData->key;
        line += ' ';
    }
    line += Engine::Printable(item.uid);
    Engine::Log::Info(line);
    if (model != nullptr)
        model->RemoveItem(item);
}

WeaponMods::WeaponModModel& PlayerRepository::CreateWeaponMod(std::string_view key, Rarity rarity,
                                                              int32_t level) {
    WeaponMods::WeaponModConfig* config = nullptr;
    // All checks precede Create, so a failed call leaves no record behind.
    if (model == nullptr || modsStaticData_ == nullptr ||
        !Core::TryGet(*modsStaticData_, Core::StringHash(key), config) || config == nullptr ||
        config->key != key)
        throw std::out_of_range("No weapon modification is configured under the key '" +
                                Engine::Printable(key) + "'");
    WeaponMods::WeaponModData& record = WeaponMods::Create(*playerData->modsData, key);
    record.level->Value(level);
    record.rarity->Value(static_cast<int32_t>(rarity));
    auto& mod = *model->weaponModModels.emplace_back(std::make_unique<WeaponMods::WeaponModModel>());
    mod.Init(&record, config, modBalance_);
    return mod;
}

void PlayerRepository::EquipWeaponMod(WeaponMods::WeaponModModel& mod) {
    model->EquipMod(mod);
}

void PlayerRepository::EquipItem(Items::ItemModel& item) {
    model->EquipItem(item);
    // Equipping may have changed the weapon, so its type is handed out again.
    model->UpdateEquipperInfo();
}

void PlayerRepository::UnequipItem(Items::ItemModel& item) {
    model->UnequipItem(item);
    model->UpdateEquipperInfo();
}

void PlayerRepository::Set(std::span<const SimulationItem> simulationItems) {
    for (const SimulationItem& entry : simulationItems)
        ItemData(entry.key);  // every key known before the loadout goes
    while (!model->itemModels.empty()) {
        Items::ItemModel& last = *model->itemModels.back();
        // RemoveItem leaves the stats alone; without unequipping first, the old item's modifiers
        // would stay in them.
        if (last.equipped)
            model->UnequipItem(last);
        model->RemoveItem(last);
    }
    for (const SimulationItem& entry : simulationItems) {
        // The tier is the rarity's number plus one: a rarity numbered 2 gives tier 3.
        Items::ItemModel& item =
            CreateItem(entry.key, entry.rarity, entry.level, static_cast<int32_t>(entry.rarity) + 1, false);
        // Calls the model directly, so the weapon type is handed out once after the loop, not once
        // per item.
        model->EquipItem(item);
    }
    model->UpdateEquipperInfo();
}

void PlayerRepository::Set(const std::vector<Companions::SimulationCompanion>& simulationCompanions) {
    model->crew.Set(simulationCompanions);
}

}  // namespace Orvane::Features::Inventory
