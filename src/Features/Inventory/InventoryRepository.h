#pragma once

#include <memory>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/Inventory/InventoryData.h"
#include "Features/Inventory/InventoryModel.h"

namespace Orvane::Features::Inventory {

// Its save node under "main".
inline constexpr std::string_view InventoryDataKey = "InventoryData";

// The inventory: one record and its model, published in the context's slots.
class InventoryRepository final : public Core::IModelRepository<InventoryModel> {
public:
    InventoryData* data = nullptr;
    std::unique_ptr<InventoryModel> model;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Inventory
