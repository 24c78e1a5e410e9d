/*
 * Grants duplicates of a companion as an amount of that companion's currency. The companion key
 * leads through the key bin to the designer data, from which Construct takes the icon and rarity
 * and Apply the currency key. Apply looks the data up itself, so granting does not depend on an
 * earlier Construct.
 */
#include "Features/GameReward/CompanionReward.h"

#include <stdexcept>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/Companions/CompanionModel.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Inventory/InventoryModel.h"
#include "Game/UI/RewardProcesses.h"

namespace Orvane::Features::GameReward {

namespace {

const Companions::CompanionStaticData& StaticDataOf(Core::GameContext& ctx, const std::string& key) {
    Companions::CompanionModel* model = nullptr;
    // A missing key, a null model and a model without designer data end in the same exception, so
    // the returned reference needs no check.
    if (!Core::TryGet(ctx.GetKeyBin<Companions::CompanionModel*>(), Core::StringHash(key), model) ||
        model == nullptr || model->staticData == nullptr)
        throw std::out_of_range("No companion is configured under the key '" + Engine::Printable(key) + "'");
    return *model->staticData;
}

}  // namespace

void CompanionReward::Construct(Core::GameContext& ctx) {
    const Companions::CompanionStaticData& data = StaticDataOf(ctx, companionKey);
    icon = data.icon;
    rarity = data.rarity;
}

void CompanionReward::Apply(Core::GameContext& ctx) {
    GameResources::Add(GameResources::ResourcesRepository::Of(ctx),
                       GameResources::ResourceData(StaticDataOf(ctx, companionKey).currencyKey, amount));
}

void CompanionReward::ShowIfUnique(Core::GameContext& ctx) {
    // Companions are asked about under the number 0, where item rewards pass the one computed by
    // GetNum.
    if (!ctx.Get<Inventory::InventoryModel>()->IsUniqueItem(0, companionKey))
        return;
    UI::RewardProcess process;
    process.reward = *this;
    Core::ExecuteProcess(ctx, process);
}

}  // namespace Orvane::Features::GameReward
