/*
 * Creates the saved record in Setup, builds the model over it in Init and withdraws the model in
 * Dispose; Setup comes first, because Init passes its record on.
 */
#include "Features/Inventory/InventoryRepository.h"

#include "Core/SaveTree/DataModel.h"

namespace Orvane::Features::Inventory {

void InventoryRepository::Setup(Core::DataModel& root) {
    root.Create(data, InventoryDataKey);
}

void InventoryRepository::Init(Core::GameContext& ctx) {
    model = std::make_unique<InventoryModel>();
    model->Init(data);
    publications_.Slot<InventoryModel>(ctx, model.get());
}

void InventoryRepository::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Inventory
