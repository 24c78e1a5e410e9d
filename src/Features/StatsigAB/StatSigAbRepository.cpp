#include "Features/StatsigAB/StatSigAbRepository.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Features::StatsigAB {

void StatSigAbRepository::Setup(Core::DataModel& root) {
    root.Create(dataModels, StatSigAbItemsKey);
}

void StatSigAbRepository::Init(Core::GameContext& ctx) {
    configs = &ctx.GetKeyBin<StatSigAbConfig*>();
    models = &ctx.GetKeyBin<StatSigAbModel*>();

    // The placeholder's key is "key", but it is filed under the optimizer experiment's hash: a real
    // config of that experiment published earlier keeps its place and the placeholder is left out.
    StatSigAbConfig* placeholder =
        ownedConfigs_.emplace_back(std::make_unique<StatSigAbConfig>(StatSigAbConfig{.key = "key"})).get();
    publications_.ToKeyBin(*configs, Core::StringHash(StatSigAbKeys::UPGRADE_COST_MULTIPLIER_OPTIMIZER),
                           placeholder);

    for (int32_t i = 0; i < configs->iteration.length; ++i) {
        const StatSigAbConfig* config = GetByIndex(*configs, i);
        StatSigAbDataModel& entry = dataModels->GetOrCreate(config->key);
        StatSigAbModel* model =
            ownedModels_.emplace_back(std::make_unique<StatSigAbModel>(entry, *config)).get();
        publications_.ToKeyBin(*models, Core::StringHash(config->key), model);
    }
}

void StatSigAbRepository::Dispose(Core::GameContext&) {
    publications_.Withdraw();
    ownedModels_.clear();
    ownedConfigs_.clear();
    models = nullptr;
    configs = nullptr;
}

}  // namespace Orvane::Features::StatsigAB
