#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/StatsigAB/StatSigAbConfig.h"
#include "Features/StatsigAB/StatSigAbDataModel.h"
#include "Features/StatsigAB/StatSigAbModel.h"

namespace Orvane::Features::StatsigAB {

// The stored key of the experiment entries under the game node "main".
inline constexpr std::string_view StatSigAbItemsKey = "stat_sig_ab_items";

// Experiment entries: one saved entry and one model per config of the context's key bin. Nothing fills
// or reads them yet; Init adds a placeholder config "key", so every save holds at least that entry.
class StatSigAbRepository final : public Core::IModelRepository<StatSigAbModel> {
public:
    Core::DicDataModel<StatSigAbDataModel>* dataModels = nullptr;
    Core::KeyBin<StatSigAbConfig*>* configs = nullptr;
    Core::KeyBin<StatSigAbModel*>* models = nullptr;

    void Setup(Core::DataModel& root) override;
    // Adds the placeholder config, then builds the model of every config in bin order, each over its
    // saved entry (created when missing), published in the model key bin under the hash of its key.
    void Init(Core::GameContext& ctx) override;
    // Takes what it published out of the context's bins (it does so when it goes, too).
    void Dispose(Core::GameContext&) override;

private:
    // Configs and models live as long as the repository.
    std::vector<std::unique_ptr<StatSigAbConfig>> ownedConfigs_;
    std::vector<std::unique_ptr<StatSigAbModel>> ownedModels_;
    Core::Publications publications_;  // after what it publishes: withdrawn before they go
};

}  // namespace Orvane::Features::StatsigAB
