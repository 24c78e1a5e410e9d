#pragma once

#include <memory>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Engine/Assets/AssetJson.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/ItemsMerge/ItemsMergeData.h"
#include "Features/ItemsMerge/ItemsMergeModel.h"

namespace Orvane::Features::ItemsMerge {

// Its save node under "main".
inline constexpr std::string_view ItemsMergeDataKey = "ItemsMergeData";

// The merge building: one record.
class ItemsMergeRepository final
    : public Core::SingleRepository<ItemsMergeModel, ItemsMergeData, ItemsMergeConfig, ItemsMergeBalance> {
public:
    ~ItemsMergeRepository() override;

    // The model, then the console's merge commands.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

// Publishes the merge building's config and balance before its repository starts.
class ItemsMergeConfigProvider final : public Core::DataProvider {
public:
    // The tier at which items stop merging.
    int32_t maxRarity = DefaultMaxRarity;

    // {"maxRarity"?}: a tier from 1 up.
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    std::unique_ptr<ItemsMergeConfig> config_;
    std::unique_ptr<ItemsMergeBalance> balance_;
    Core::Publications publications_;  // after what it publishes: withdrawn first
};

}  // namespace Orvane::Features::ItemsMerge
