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
    Add(*configs, Core::StringHash(StatSigAbKeys::UPGRADE_COST_MULTIPLIER_OPTIMIZER), placeholder);

    for (int32_t i = 0; i < configs->iteration.length; ++i) {
        const StatSigAbConfig* config = GetByIndex(*configs, i);
        StatSigAbDataModel& entry = dataModels->GetOrCreate(config->key);
        StatSigAbModel* model =
            ownedModels_.emplace_back(std::make_unique<StatSigAbModel>(entry, *config)).get();
        Add(*models, Core::StringHash(config->key), model);
    }
}

void StatSigAbRepository::Unpublish() {
    // Only entries that are still ours: a later publisher may have taken a key meanwhile.
    if (models) {
        for (const auto& model : ownedModels_) {
            const int32_t key = Core::StringHash(model->Key());
            if (Get(*models, key) == model.get())
                Remove(*models, key);
        }
    }
    if (configs) {
        const int32_t key = Core::StringHash(StatSigAbKeys::UPGRADE_COST_MULTIPLIER_OPTIMIZER);
        for (const auto& config : ownedConfigs_)
            if (Get(*configs, key) == config.get())
                Remove(*configs, key);
    }
    ownedModels_.clear();
    ownedConfigs_.clear();
    models = nullptr;
    configs = nullptr;
}

}  // namespace Orvane::Features::StatsigAB
