#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/Mounts/MountData.h"
#include "Features/Mounts/MountModel.h"
#include "Game/IMountState.h"

namespace Orvane::Features::Mounts {

// Its save node under "main".
inline constexpr std::string_view MountDataKey = "mount_data";

// An upgrade's level in a timeline snapshot.
struct SimulationMountUpgradeData {
    std::string key;
    int32_t level = 0;
};

// The bike: one record and its model.
class MountRepository final : public Core::IModelRepository<MountModel>, public Game::IMountState {
public:
    MountData* data = nullptr;
    std::unique_ptr<MountModel> model;
    // The published config; an empty one when the context has none.
    MountConfig* mountConfig = nullptr;

    MountRepository();
    ~MountRepository() override;
    MountRepository(const MountRepository&) = delete;
    MountRepository& operator=(const MountRepository&) = delete;

    void Setup(Core::DataModel& root) override;
    // Builds the model over the save, the published config and a new balance, then its stats.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // Each entry's level goes to the first upgrade of its key; entries of no upgrade are skipped. The next
    // read of the tier progress sees the new levels.
    void Set(std::span<const SimulationMountUpgradeData> simulationMountData);

    bool IsGarageRenovated() const override { return data != nullptr && data->isBuildingUnlocked->Value(); }
    int32_t MountTier() const override { return data != nullptr ? data->tier->Value() : 0; }
    void MarkGotFromOffer() override;

private:
    std::unique_ptr<MountBalance> balance_;
    std::unique_ptr<MountConfig> emptyConfig_;
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Mounts
