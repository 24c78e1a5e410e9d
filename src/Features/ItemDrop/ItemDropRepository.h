#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/ItemDrop/ItemDropDataModel.h"

namespace Orvane::Features::ItemDrop {

class ItemDropModel;
class ItemDropBalance;

// Its save node under "main".
inline constexpr std::string_view ItemDropsKey = "itemDrops";

// The item drop sources: one saved record and one model per designer source, by source key, in the
// designer order. A locked source waits for its quest event.
class ItemDropRepository final : public Core::IModelRepository<ItemDropModel> {
public:
    Core::DicDataModel<ItemDropDataModel>* data = nullptr;
    // By the string hash of the source key.
    Core::KeyBin<ItemDropModel*>* models = nullptr;

    ItemDropRepository();
    ~ItemDropRepository() override;
    ItemDropRepository(const ItemDropRepository&) = delete;
    ItemDropRepository& operator=(const ItemDropRepository&) = delete;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    std::unique_ptr<ItemDropBalance> balance_;
    std::vector<std::unique_ptr<ItemDropModel>> owned_;
    // The locked sources waiting for their quest events, taken out of the handlers again on Dispose.
    std::vector<ItemDropModel*> handlers_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

}  // namespace Orvane::Features::ItemDrop
