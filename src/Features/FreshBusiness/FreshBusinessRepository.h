#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Repositories/KeyedModelRepository.h"
#include "Features/FreshBusiness/BusinessDataModel.h"
#include "Features/FreshBusiness/FreshBusinessBalance.h"
#include "Features/FreshBusiness/FreshBusinessConfig.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"

namespace Orvane::Features::FreshBusiness {

// Its save node under "main".
inline constexpr std::string_view BusinessDataModelKey = "BusinessDataModel";

// One business as the balancing simulation's jump hands it: the level of each upgrade line, in order.
struct FreshBusinessSimulationData {
    std::string key;
    std::vector<int32_t> levels;
};

// The production businesses, one saved entry and one model per business key.
class FreshBusinessRepository final
    : public Core::KeyedModelRepository<FreshBusinessModel, BusinessDataModel, FreshBusinessConfig,
                                        FreshBusinessBalance> {
public:
    FreshBusinessRepository() = default;
    FreshBusinessRepository(const FreshBusinessRepository&) = delete;
    FreshBusinessRepository& operator=(const FreshBusinessRepository&) = delete;
    ~FreshBusinessRepository() override;

    // Also drives the console's business commands.
    void Init(Core::GameContext& ctx) override;

    // The model of a created business; throws std::out_of_range naming the key when there is none.
    FreshBusinessModel& ModelOf(std::string_view key) const;

    // Sets the upgrade levels the records give, paying nothing and reporting nothing. Throws
    // std::out_of_range for a key without a business or a record shorter than the business's lines.
    void Set(std::span<const FreshBusinessSimulationData> simulationData);
};

}  // namespace Orvane::Features::FreshBusiness
