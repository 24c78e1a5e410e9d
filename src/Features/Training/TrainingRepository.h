#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Training/TrainingDataModel.h"
#include "Features/Training/TrainingModel.h"
#include "Game/IGymBadge.h"

namespace Orvane::Features::Training {

// Its save node under "main".
inline constexpr std::string_view TrainingsKey = "trainings";

// A level of one line in a timeline snapshot.
struct SimulationTrainingData {
    Core::StatType statType = Core::StatType::Damage;
    int32_t level = 0;
};

// The basic training buildings, by training key: one saved record and one model per placed gym.
class TrainingRepository final : public Core::IModelRepository<TrainingModel>, public Game::IGymBadge {
public:
    Core::DicDataModel<TrainingDataModel>* dataModels = nullptr;
    // By the string hash of the training key.
    Core::KeyBin<TrainingModel*>* models = nullptr;
    TrainingBalance* balance = nullptr;
    // The six lines, in save order: damage, health, regeneration, speed, critical chance and multiplier.
    std::vector<UpgradeStaticData> statData;

    TrainingRepository();
    ~TrainingRepository() override;
    TrainingRepository(const TrainingRepository&) = delete;
    TrainingRepository& operator=(const TrainingRepository&) = delete;

    void Setup(Core::DataModel& root) override;
    // Creates the model of the location's gym, when the location places one, and drives the console.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // A model over the record of `key` (created empty when missing) with one line per saved entry
    // position, published in the key bin; extra saved entries are kept untouched.
    TrainingModel& Create(std::string_view key, const TrainingConfig& config);
    // Any unlocked gym, wherever it stands in the key bin, with a line below its maximum whose next
    // level the resources cover (no store window opens).
    bool AnyUpgradeAffordable(Core::GameContext& ctx) const override;
    // The first gym, or nullptr.
    TrainingModel* First() const;

    // Overwrites the first gym's levels with a snapshot listing the lines in line order. Throws
    // std::invalid_argument, changing nothing, when the snapshot is shorter than the line list.
    void Set(std::span<const SimulationTrainingData> simulationData);

private:
    std::vector<std::unique_ptr<TrainingConfig>> configs_;
    std::vector<std::unique_ptr<TrainingModel>> owned_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

}  // namespace Orvane::Features::Training
