#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/KeyedModelRepository.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/GangHire/GangHireModels.h"

namespace Orvane::Features::GangHire {

// The hire queue, saved under "GangHireData": its record, and one queue model per queued hire in the
// bin of GangHireQueueModel. The game registers no gang repository: the hire is built but never started.
class GangHireRepository final
    : public Core::SingleRepository<GangHireModel, GangHireData, GangHireConfig, GangHireBalance> {
public:
    Core::BaseBalance queueBalance;
    Core::Bin<GangHireQueueModel*>* queueModels = nullptr;
    Core::KeyBin<GangUnitConfig*>* queueConfig = nullptr;

    GangHireRepository();
    ~GangHireRepository() override;
    GangHireRepository(const GangHireRepository&) = delete;
    GangHireRepository& operator=(const GangHireRepository&) = delete;

    // Rebuilds the saved queue. A saved hire of a unit no config has is dropped, with a logged error.
    void Init(Core::GameContext& ctx) override;

    // The queue's clock starts at `now` when the hire enters an empty queue. Throws std::out_of_range
    // for a unit key without a config.
    GangHireQueueModel& AddToQueue(std::string_view key, int64_t now);
    // Nothing when `model` is not queued. Taking the head out restarts the clock for the next at `now`
    // when `shouldRewrite`; the hire step itself moves the clock on by whole production times instead.
    void RemoveAt(const GangHireQueueModel& model, bool shouldRewrite, int64_t now);

private:
    GangHireQueueModel& Queue(GangHireQueueElem& elem, GangUnitConfig& config);

    std::vector<std::unique_ptr<GangHireQueueModel>> owned_;
    Core::Publications publications_;
};

// The unit types, saved under "GangUnitData": one model per configured unit.
class GangUnitsRepository final
    : public Core::KeyedModelRepository<GangUnitModel, GangUnitData, GangUnitConfig, GangUnitBalance> {
public:
    void Init(Core::GameContext& ctx) override;
};

// The units the player may hire, in the key bin of GangUnitConfig. The game has none.
class GangUnitsProvider final : public Core::DataProvider {
public:
    std::vector<GangUnitConfig> configs;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::GangHire
