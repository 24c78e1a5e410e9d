#pragma once

#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/Store/StoreData.h"
#include "Features/Store/StoreModel.h"
#include "Features/Store/StoreProducts.h"

namespace Orvane::Features::Store {

// Its save node under "main".
inline constexpr std::string_view StoreDataKey = "StoreData";

// The store: one record, its packs' model (which also answers the store badge), and the gem packs and
// loot-case offers it sells for money.
class StoreRepository final
    : public Core::SingleRepository<StoreModel, StoreData, StoreConfig, StoreBalance> {
public:
    StoreProducts products;

    ~StoreRepository() override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
    // The game's repository; nullptr before the save is loaded.
    static StoreRepository* Find(Core::GameContext& ctx);

private:
    Core::Publications self_;
};

}  // namespace Orvane::Features::Store
