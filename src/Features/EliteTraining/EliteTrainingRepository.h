#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/EliteTraining/EliteTrainingModel.h"

namespace Orvane::Features::EliteTraining {

// Its save node under "main": the short name of EliteTrainingData.
inline constexpr std::string_view EliteTrainingDataKey = "EliteTrainingData";

// One upgrade's level in a step of the progression timeline, in the shop's table order.
struct SimulationEliteTrainingData {
    std::string currency;
    Core::StatType statType = Core::StatType::Damage;
    int32_t level = 0;
};

// The coffee shop's one model, published in the context with the repository itself.
class EliteTrainingRepository final
    : public Core::SingleRepository<EliteTrainingModel, EliteTrainingData, EliteTrainingConfig,
                                    EliteTrainingBalance> {
public:
    ~EliteTrainingRepository() override;

    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The debug time jump: upgrade i takes the level of entry i, through its variable, and is
    // refreshed. Fewer entries than upgrades change nothing and throw std::invalid_argument.
    void Set(std::span<const SimulationEliteTrainingData> simulationData);

private:
    Core::Publications self_;
};

}  // namespace Orvane::Features::EliteTraining
