#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Repositories/ModelRepositoryProvider.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/GameProperties/GamePropertyConfig.h"
#include "Features/GameProperties/GamePropertyData.h"
#include "Features/GameProperties/GamePropertyModel.h"
#include "Features/GameProperties/GamePropertyName.h"

namespace Orvane::Features::GameProperties {

// The key of the properties' dictionary under the game node "main". Chosen here once: it must differ
// from every other child of "main" (a second node under one key replaces the first, and one of the
// two would never be saved). It is the stored key; changing it loses every saved property.
inline constexpr std::string_view GamePropertiesDataKey = "GamePropertiesData";

// Named counters and flags, one model per name, created on first use and saved from then on. It builds
// its models itself (it is no keyed repository: a property has no designer data).
class GamePropertiesRepository final : public Core::IModelRepository<GamePropertyModel> {
public:
    Core::DicDataModel<GamePropertyData>* gamePropertiesData = nullptr;
    Core::KeyBin<GamePropertyModel*>* gameProperties = nullptr;
    // Tells the quest system to read the counters again; true at first, so it reads them once at start.
    bool Dirty = true;

    void Setup(Core::DataModel& root) override;
    // Builds the model of every saved property, in the saved order.
    void Init(Core::GameContext& ctx) override;
    // Takes its models out of the key bin (it does so when it goes, too).
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

    // The model of `key` over its saved entry (created when missing), published in the key bin; the
    // published model when the key has one already.
    GamePropertyModel* GetOrCreate(std::string_view key);

    // The model of the name, created on first use. Throws std::logic_error when another name with the
    // same hash holds the slot: handing out its model would mix two counters.
    GamePropertyModel* Get(const IntGamePropertyName& name);
    GamePropertyModel* Get(const BoolGamePropertyName& name);

    int32_t GetValue(const IntGamePropertyName& name);
    bool GetValue(const BoolGamePropertyName& name);

private:
    GamePropertyModel* Get(std::string_view name);

    struct Owned {
        std::unique_ptr<GamePropertyConfig> config;
        std::unique_ptr<GamePropertyModel> model;
    };
    std::vector<Owned> owned_;
    // Properties have no balance; one empty object serves them all.
    Core::BaseBalance balance_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

using GamePropertyRepositoryProvider =
    Core::ModelRepositoryProvider<GamePropertiesRepository, GamePropertyModel>;

}  // namespace Orvane::Features::GameProperties
