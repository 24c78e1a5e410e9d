#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Core/Context/Bin.h"
#include "Core/Context/Publications.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/House/HouseData.h"
#include "Features/House/HouseModel.h"

namespace Orvane::Features::House {

// Its save node under "main".
inline constexpr std::string_view HouseDataKey = "house_data";

// The house configurations the location's house names: {"data": [{"key", "rollMaxLevel", "maxLevel"}]}.
class HouseConfigProvider final : public Core::StaticDataProvider<HouseConfig> {};

// One house as the timeline records it.
struct SimulationHouse {
    int32_t tier = 0;
    int32_t level = 1;
    int32_t exp = 0;
};

// The house: one record, and a model over it when the location places a house.
class HouseRepository final : public Core::IModelRepository<HouseModel> {
public:
    HouseRepository();
    ~HouseRepository() override;

    HouseData* data = nullptr;
    HouseModel* model = nullptr;
    Core::Bin<HouseModel*>* houseModels = nullptr;

    void Setup(Core::DataModel& root) override;
    // Builds the model for the configuration the location's house names; refuses a configuration that
    // lets the house roll a rarity the companion table lacks.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
    HouseModel* Create(HouseConfig& config, Core::GameContext& ctx);
    void Set(const SimulationHouse& simulationData);

private:
    std::unique_ptr<HouseModel> owned_;
    std::unique_ptr<HouseBalance> balance_;
    Core::Publications publications_;  // last: withdrawn before the model goes
};

}  // namespace Orvane::Features::House
