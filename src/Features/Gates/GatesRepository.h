#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Gates/GatesDataModel.h"
#include "Features/Gates/GatesModel.h"
#include "Features/Simulation/SimulationRecords.h"

namespace Orvane::Features::Gates {

// Its save node under "main".
inline constexpr std::string_view GatesKey = "gates";

// The district gates, by gate key; an entry is made when its gate is first asked for.
class GatesRepository final : public Core::IModelRepository<GatesModel> {
public:
    Core::DicDataModel<GatesDataModel>* dataModels = nullptr;
    // By the string hash of the gate key.
    Core::KeyBin<GatesModel*>* gatesModels = nullptr;
    Core::KeyBin<GatesConfig*>* configs = nullptr;
    GatesBalance* balance = nullptr;

    GatesRepository() = default;
    ~GatesRepository() override;
    GatesRepository(const GatesRepository&) = delete;
    GatesRepository& operator=(const GatesRepository&) = delete;

    void Setup(Core::DataModel& root) override;
    // Publishes the 21 gate configs, takes the key bins and the balance, and drives the console's commands.
    void Init(Core::GameContext& ctx) override;
    // Empties the key bins of models and configs, telling nobody.
    void Dispose(Core::GameContext& ctx) override;

    // The model of `key` (made over its save entry, created when missing); nullptr, logging the key as an
    // error, when no gate has that key.
    GatesModel* GetOrCreate(std::string_view key);
    // The model of a gate asked for already, or nullptr.
    GatesModel* Find(std::string_view key) const;
    // Whether any saved gate is open.
    bool AnyOpened() const;
    // The timeline's gate states, in order, each through the gate's saved flag, so that its handlers run
    // (a gate closed again gets its obstacle back). An unknown key is logged and skipped.
    void Set(std::span<const Simulation::SimulationGateData> simulationData);

private:
    std::vector<std::unique_ptr<GatesConfig>> ownedConfigs_;
    std::vector<std::unique_ptr<GatesModel>> owned_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

}  // namespace Orvane::Features::Gates
