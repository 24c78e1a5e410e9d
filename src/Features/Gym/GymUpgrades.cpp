/*
 * Runs the gym upgrades that are paid for with resources. Each model joins a table entry to its
 * saved level and owns a modifier whose value comes from the upgrade balance. The repository adds
 * these modifiers to stats of the gym or the player and remembers each target so that Dispose can
 * remove them. Dispose must therefore run while those stats still exist.
 */
#include "Features/Gym/GymUpgrades.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatAssets.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gym/GymBalance.h"
#include "Features/Gym/GymModel.h"
#include "Features/Gym/GymStaticData.h"
#include "Features/Inventory/PlayerModel.h"

namespace Orvane::Features::Gym {

GymUpgrade GymUpgrade::Read(const Engine::AssetNode& node) {
    GymUpgrade upgrade;
    upgrade.key = node.String("key");
    upgrade.label = node.String("label");
    upgrade.statType = Core::ReadStatType(node.Field("statType"));
    upgrade.modType = node.Enum("modType", Core::StatModTypeNames);
    upgrade.icon = node.String("icon");
    // The field's presence alone sends the upgrade to the player; statType still selects its value
    // and price.
    if (std::optional<Engine::AssetNode> player = node.OptionalField("playerStat")) {
        upgrade.toPlayer = true;
        upgrade.playerStat = Core::ReadStatType(*player);
    }
    return upgrade;
}

GymUpgradeModel::GymUpgradeModel(GymUpgradeData& upgradeData, const GymUpgrade& config,
                                 const GymUpgradeBalance& upgradeBalance)
    : data(&upgradeData), staticData(&config), balance(&upgradeBalance) {
    const Core::StatType stat = config.statType;
    // The function captures this, so the model must stay at one address; the deleted copy
    // operations ensure that, and the repository holds it by unique_ptr.
    modifier = std::make_unique<Core::StatModifier>(
        "mod", stat, [this, stat](int32_t level) { return balance->GetValue(level, stat); }, config.modType);
    modifier->UpdateValue(Level());
}

// The price of the step from the current level to the next. The caller must release the list to
// the pool.
std::unique_ptr<GameResources::CostList> GymUpgradeModel::GetCost() const {
    return balance->GetCost(Level(), staticData->statType);
}

bool GymUpgradeModel::CanUpgrade(Core::GameContext& ctx) const {
    auto* resources = ctx.Find<GameResources::ResourcesRepository>();
    auto cost = GetCost();
    // Without a resources repository nothing can be bought.
    const bool enough = resources != nullptr && resources->IsEnough(*cost);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return enough;
}

void GymUpgradeModel::Upgrade(Core::GameContext& ctx) {
    auto* resources = ctx.Find<GameResources::ResourcesRepository>();
    // Taken before the level rises, so the player pays the price that was checked, not that of the
    // following level.
    auto cost = GetCost();
    if (resources != nullptr && resources->IsEnough(*cost)) {
        data->level->Value(Level() + 1);
        modifier->UpdateValue(Level());
        GameResources::Remove(*resources, *cost);
    }
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}

void GymUpgradeRepository::Setup(Core::DataModel& root) {
    root.Create(upgradesData, "gym_upgrades_data");
}

void GymUpgradeRepository::Init(Core::GameContext& ctx) {
    auto* gym = ctx.Find<GymModel>();
    auto* balance = ctx.Find<GymUpgradeBalance>();
    const auto* upgrades = ctx.Find<std::vector<GymUpgrade>>();
    if (gym == nullptr || balance == nullptr)
        throw std::logic_error("The gym upgrades need the gym's model and upgrade balance before they start");
    publications_.Slot<GymUpgradeRepository>(ctx, this);
    // Without a list the repository is still published, with no models.
    if (upgrades == nullptr)
        return;
    auto* player = ctx.Find<Inventory::PlayerModel>();
    for (const GymUpgrade& config : *upgrades) {
        auto& model = *models.emplace_back(
            std::make_unique<GymUpgradeModel>(upgradesData->GetOrCreate(config.key), config, *balance));
        // Stays null for a player upgrade when the context has no player; the model then exists
        // and can level up but feeds no stat.
        Core::Stat* target = nullptr;
        if (!config.toPlayer)
            target = &gym->StatOf(config.statType);
        else if (player != nullptr)
            Core::TryGetValue(player->stats, static_cast<int32_t>(config.playerStat), target);
        if (target != nullptr)
            target->AddModifier(model.modifier.get());
        // Null targets are stored too, so that targets_[i] belongs to models[i].
        targets_.push_back(target);
    }
}

void GymUpgradeRepository::Dispose(Core::GameContext&) {
    // The modifiers leave their stats before models.clear() frees them.
    for (size_t i = 0; i < models.size(); ++i)
        if (targets_[i] != nullptr)
            targets_[i]->RemoveModifier(models[i]->modifier.get());
    targets_.clear();
    models.clear();
    publications_.Withdraw();
}

std::vector<GymUpgrade> ShippedGymUpgrades() {
    return Engine::AssetDatabase::Main().Root(GymAsset).List("upgrades", &GymUpgrade::Read);
}

}  // namespace Orvane::Features::Gym
