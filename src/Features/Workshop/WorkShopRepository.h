#pragma once

#include <memory>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/Workshop/WorkshopData.h"
#include "Features/Workshop/WorkshopModel.h"

namespace Orvane::Features::Workshop {

// Its save node under "main".
inline constexpr std::string_view WorkshopDataKey = "WorkshopData";

// The workshop: one record.
class WorkShopRepository final
    : public Core::SingleRepository<WorkshopModel, WorkshopData, WorkshopConfig, WorkshopBalance> {};

// Publishes the workshop's config and balance before its repository starts.
class WorkshopConfigProvider final : public Core::DataProvider {
public:
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    std::unique_ptr<WorkshopConfig> config_;
    std::unique_ptr<WorkshopBalance> balance_;
    Core::Publications publications_;  // after what it publishes: withdrawn first
};

}  // namespace Orvane::Features::Workshop
