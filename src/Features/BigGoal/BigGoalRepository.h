#pragma once

#include <memory>
#include <string_view>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/BigGoal/BigGoalData.h"
#include "Features/BigGoal/BigGoalOfferModel.h"

namespace Orvane::Features::BigGoal {

inline constexpr std::string_view BigGoalDataKey = "big_goal_data";

class BigGoalConfig final : public Core::IConfig {
public:
    BigGoalOfferConfig bigGoalOfferConfig;
    BikeTierUpOfferConfig bikeTierUpOfferConfig1{Store::ProductIds::BIKER_TIER_UP_OFFER_1};
    BikeTierUpOfferConfig bikeTierUpOfferConfig2{Store::ProductIds::BIKER_TIER_UP_OFFER_2};

    std::string_view Key() const override { return {}; }
};

class BigGoalModel final : public Core::BaseModel<BigGoalData, BigGoalConfig, Core::BaseBalance> {
public:
    std::unique_ptr<BigGoalOfferModel> bigGoalOfferModel;
};

// The biker goal's saved state and its one model.
class BigGoalRepository final : public Core::IModelRepository<BigGoalModel> {
public:
    BigGoalData* data = nullptr;
    std::unique_ptr<BigGoalModel> model;
    BigGoalConfig* config = nullptr;

    void Setup(Core::DataModel& root) override { root.Create(data, BigGoalDataKey); }
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override {}
};

// Sets up the biker and his goal in the city.
struct BigGoalCommand : Core::ICommand {};

// The biker is not in this city yet: the command has nothing to set up.
class BigGoalInitCommandRunner final : public Core::CommandRunnerSubsystem<BigGoalCommand> {
public:
    void Run(BigGoalCommand, Core::GameContext&) override {}
};

}  // namespace Orvane::Features::BigGoal
