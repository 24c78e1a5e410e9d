/*
 * Builds the advanced training from its fixed line table and its saved record, and publishes it by
 * key. Setup must come first, as it binds the saved dictionary, then Init, which finds the key bin
 * and the balance and calls Create. The repository owns the model together with the configs and
 * line balances it points to, while the bin holds a plain pointer. Set later overwrites line
 * levels from a snapshot.
 */
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Features::ExpensiveTraining {

using Core::StatModType;
using Core::StatType;

// The position in this table is the key of a line's saved record, so reordering or inserting lines
// would hand saved levels to other lines. A line lists one maximum for each tier from its
// requiredTier to 5: four entries when it opens at 2, one when it opens at 5.
ExpensiveTrainingRepository::ExpensiveTrainingRepository()
    : upgrades{{"expensive_training_damage", "Damage", "50,150,300,500,750", StatType::Damage,
                StatModType::Flat, 1},
               {"expensive_training_health", "Health", "50,150,300,500,750", StatType::Health,
                StatModType::Flat, 1},
               {"expensive_training_regen", "Health_Regen", "50,150,300,500", StatType::Regen,
                StatModType::Flat, 2},
               {"expensive_training_defense", "InvDefenseStat", "50,150,300,500", StatType::Defense,
                StatModType::Flat, 2},
               {"expensive_training_dropmult", "StatAddDrop", "50,150,300",
                StatType::AdditionalDropMultiplier, StatModType::Flat, 3},
               {"expensive_training_evasion", "StatEvasion", "50,150", StatType::EvasionChance,
                StatModType::PercentAdd, 4},
               {"expensive_training_doubleshot", "StatDoubleShot", "50", StatType::DoubleShot,
                StatModType::PercentAdd, 5}} {}

ExpensiveTrainingRepository::~ExpensiveTrainingRepository() = default;

void ExpensiveTrainingRepository::Setup(Core::DataModel& root) {
    root.Create(dataModels, ExpensiveTrainingsKey);
}

void ExpensiveTrainingRepository::Init(Core::GameContext& ctx) {
    models = &ctx.GetKeyBin<ExpensiveTrainingModel*>();
    // Dereferenced below, so the balance provider must have published before this runs.
    auto* balance = ctx.Get<ExpensiveTrainingBalance>();
    Create(ExpensiveTrainingKey, *balance);
}

void ExpensiveTrainingRepository::Dispose(Core::GameContext& ctx) {
    // Disposes the bin only; the model itself stays in owned_.
    Core::Dispose(ctx.GetKeyBin<ExpensiveTrainingModel*>());
}

ExpensiveTrainingModel& ExpensiveTrainingRepository::Create(std::string_view key,
                                                            ExpensiveTrainingBalance& balance) {
    if (models == nullptr || dataModels == nullptr)
        throw std::logic_error("The advanced training repository is used before its set-up");
    ExpensiveTrainingDataModel& record = dataModels->GetOrCreate(key);
    auto model = std::make_unique<ExpensiveTrainingModel>();
    // Lines are added before model->Init, which sums their levels and maxima. They keep pointers
    // into `upgrades`, so that vector must not grow or shrink afterwards.
    for (int32_t i = 0; i < static_cast<int32_t>(upgrades.size()); ++i) {
        auto& lineBalance =
            lineBalances_.emplace_back(std::make_unique<ExpensiveTrainingUpgradeBalance>(balance));
        auto line = std::make_unique<TieredUpgradeModel>();
        line->Init(&record.upgrades->GetOrCreate(i), &upgrades[static_cast<size_t>(i)], lineBalance.get());
        model->upgrades.push_back(std::move(line));
    }
    auto& config = configs_.emplace_back(std::make_unique<ExpensiveTrainingConfig>());
    config->key = std::string(key);
    config->upgrades = &upgrades;
    config->maxTier = 5;
    model->Init(&record, config.get(), &balance);
    // The reference stays valid if owned_ grows, because the vector moves the unique_ptr and not
    // the model.
    ExpensiveTrainingModel& kept = *owned_.emplace_back(std::move(model));
    publications_.ToKeyBin(*models, Core::StringHash(key), &kept);
    return kept;
}

ExpensiveTrainingModel* ExpensiveTrainingRepository::Model() const {
    return models != nullptr && models->iteration.length > 0 ? Core::GetByIndex(*models, 0) : nullptr;
}

void ExpensiveTrainingRepository::Set(std::span<const SimulationTieredData> simulationData) {
    ExpensiveTrainingModel* model = Model();
    if (model == nullptr)
        return;
    if (simulationData.size() < model->upgrades.size())
        throw std::invalid_argument("The snapshot lists " + std::to_string(simulationData.size()) +
                                    " advanced training lines, the training has " +
                                    std::to_string(model->upgrades.size()));
    // Entries are matched by position, without a look at their statType, and levels are stored
    // unclamped. Entries beyond the line count are ignored: of nine, the first seven are used.
    // Refresh is needed because writing the level doesn't itself update the modifier here.
    for (size_t i = 0; i < model->upgrades.size(); ++i) {
        model->upgrades[i]->data->lvl->Value(simulationData[i].level);
        model->upgrades[i]->Refresh();
    }
}

}  // namespace Orvane::Features::ExpensiveTraining
