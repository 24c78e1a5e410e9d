#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Providers/DataProvider.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/CrimeGoals/CrimeGoalsData.h"

namespace Orvane::Features::CrimeGoals {

class CrimeDistrictGoalConfig final : public Core::IConfig {
public:
    std::string description;
    std::string_view Key() const override { return {}; }
};

class CrimeDistrictGoalsConfig final : public Core::IConfig {
public:
    std::vector<CrimeDistrictGoalConfig> goals;
    std::string_view Key() const override { return {}; }
};

class CrimeGoalsConfig final : public Core::IConfig {
public:
    std::vector<CrimeDistrictGoalsConfig> districtGoals;
    std::string_view Key() const override { return {}; }
};

class CrimeDistrictGoalModel final
    : public Core::BaseModel<CrimeDistrictGoalData, CrimeDistrictGoalConfig, Core::BaseBalance> {};

class CrimeDistrictGoalsModel final
    : public Core::BaseModel<CrimeDistrictGoalsData, CrimeDistrictGoalsConfig, Core::BaseBalance> {
public:
    std::vector<std::unique_ptr<CrimeDistrictGoalModel>> goalModels;

    // One goal model per configured goal, over the goal list's element of the same index.
    void Init(CrimeDistrictGoalsData* data, CrimeDistrictGoalsConfig* config,
              Core::BaseBalance* balance) override;
};

class CrimeGoalsModel final : public Core::BaseModel<CrimeGoalsData, CrimeGoalsConfig, Core::BaseBalance> {
public:
    std::vector<std::unique_ptr<CrimeDistrictGoalsModel>> districtGoalModels;

    // One group model per configured group, over the group list's element of the same index.
    void Init(CrimeGoalsData* data, CrimeGoalsConfig* config, Core::BaseBalance* balance) override;
};

class CrimeGoalsRepository final
    : public Core::SingleRepository<CrimeGoalsModel, CrimeGoalsData, CrimeGoalsConfig, Core::BaseBalance> {};

// The goal table built in code: three district groups of seven goals each.
class CrimeGoalsConfigProvider final : public Core::DataProvider {
public:
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    CrimeGoalsConfig config_;
};

}  // namespace Orvane::Features::CrimeGoals
