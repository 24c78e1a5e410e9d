#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingDataModel.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingModel.h"

namespace Orvane::Features::ExpensiveTraining {

// Its save node under "main".
inline constexpr std::string_view ExpensiveTrainingsKey = "expensive_trainings";
// The one record of that node, and the model's key.
inline constexpr std::string_view ExpensiveTrainingKey = "expensive_training";

// A tiered line's level in a timeline snapshot.
struct SimulationTieredData {
    Core::StatType statType = Core::StatType::Damage;
    int32_t level = 0;
};

// The advanced training, kept in a dictionary of one entry.
class ExpensiveTrainingRepository final : public Core::IModelRepository<ExpensiveTrainingModel> {
public:
    Core::DicDataModel<ExpensiveTrainingDataModel>* dataModels = nullptr;
    Core::KeyBin<ExpensiveTrainingModel*>* models = nullptr;
    // The seven lines in save order.
    std::vector<TieredUpgradeStaticData> upgrades;

    ExpensiveTrainingRepository();
    ~ExpensiveTrainingRepository() override;
    ExpensiveTrainingRepository(const ExpensiveTrainingRepository&) = delete;
    ExpensiveTrainingRepository& operator=(const ExpensiveTrainingRepository&) = delete;

    void Setup(Core::DataModel& root) override;
    // Creates the one model over the published balance.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    ExpensiveTrainingModel& Create(std::string_view key, ExpensiveTrainingBalance& balance);
    // The model, or nullptr before Init.
    ExpensiveTrainingModel* Model() const;

    // Overwrites the line levels (not the tier or flags) with a snapshot listing the lines in line order.
    // Throws std::invalid_argument, changing nothing, when it is shorter than the line list.
    void Set(std::span<const SimulationTieredData> simulationData);

private:
    std::vector<std::unique_ptr<ExpensiveTrainingUpgradeBalance>> lineBalances_;
    std::vector<std::unique_ptr<ExpensiveTrainingConfig>> configs_;
    std::vector<std::unique_ptr<ExpensiveTrainingModel>> owned_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

}  // namespace Orvane::Features::ExpensiveTraining
