#include "Features/Inventory/PlayerRepository.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Log.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerAnalyticsData.h"
#include "Features/Inventory/PlayerModel.h"

namespace Orvane::Features::Inventory {

namespace {
Core::StatType StatByName(const Engine::AssetNode& node, const std::string& name) {
    for (int32_t i = 0; i < Core::statTypeCount; ++i)
        if (Core::GetName(static_cast<Core::StatType>(i)) == name)
            return static_cast<Core::StatType>(i);
    node.Fail("names no stat kind: " + name);
}
}  // namespace

void PlayerStaticDataProvider::ReadData(const Engine::AssetNode& node) {
    data.baseStats.clear();
    const Engine::AssetNode stats = node.Object("baseStats");
    for (const auto& [name, value] : stats.Members())
        data.baseStats.emplace_back(StatByName(value, name), value.AsDouble());
}

Engine::Task<void> PlayerStaticDataProvider::Provide(Core::GameContext& ctx) {
    ctx.Set<PlayerStaticData>(&data);
    return Engine::CompletedTask();
}

PlayerRepository::PlayerRepository() = default;
PlayerRepository::~PlayerRepository() = default;

void PlayerRepository::Setup(Core::DataModel& root) {
    root.Create(playerData, SaveKey);
}

void PlayerRepository::Init(Core::GameContext& ctx) {
    ownedModel_ = std::make_unique<PlayerModel>();
    model = ownedModel_.get();
    model->data = playerData;
    if (const PlayerStaticData* statics = ctx.Find<PlayerStaticData>())
        for (const auto& [type, value] : statics->baseStats) {
            auto& stat =
                model->ownedStats.emplace_back(std::make_unique<Core::Stat>(Core::GetName(type), value));
            stat->type = static_cast<int32_t>(type);
            int32_t slot = 0;
            Core::Set(model->stats, static_cast<int32_t>(type), stat.get(), slot);
        }
    if (!playerData->firstSession->Value())
        playerData->firstSession->Value(true);
    analytics_ = std::make_unique<PlayerAnalyticsData>(*playerData, *model);
    publications_.Slot<PlayerRepository>(ctx, this);
    publications_.Slot<GameData::PlayerDataModel>(ctx, playerData);
    publications_.Slot<PlayerModel>(ctx, model);
    publications_.Slot<Analytics::IAnalyticsPlayerData>(ctx, analytics_.get());
    publications_.ToBin(ctx.GetBin<PlayerModel*>(), model);
}

void PlayerRepository::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

ItemDataModel& PlayerRepository::CreateItem(std::string_view key, Rarity rarity, int32_t level,
                                            int32_t district, bool newItem) {
    if (playerData == nullptr)
        throw std::logic_error("The player repository has no player record to create the item " +
                               std::string(key) + " in");
    ItemDataModel& item = playerData->itemsData->Add(std::make_unique<ItemDataModel>());
    item.key->SetWithoutNotify(std::string(key));
    item.rarity->Value(static_cast<int32_t>(rarity));
    item.level->Value(level);
    item.newItem->Value(newItem);
    item.tier->SetWithoutNotify(district);
    return item;
}

void PlayerRepository::RemoveItem(const Items::ItemModel& item) {
    Engine::Log::Info("Removing item - " + item.uid);
    if (playerData != nullptr && playerData->itemsData != nullptr)
        for (int32_t i = 0; i < playerData->itemsData->values.length; ++i)
            if (playerData->itemsData->values.data[i]->uid->Value() == item.uid) {
                playerData->itemsData->RemoveAt(i);
                break;
            }
    if (model == nullptr)
        return;
    auto& items = model->itemModels;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->get() == &item) {
            items.erase(it);
            return;
        }
}

}  // namespace Orvane::Features::Inventory
