#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Store/StoreData.h"
#include "Features/Store/StoreProducts.h"

namespace Orvane::Features::Store {

// Its save node under "main".
inline constexpr std::string_view StoreDataKey = "StoreData";

// The store: one record, and the gem packs and loot-case offers it sells.
class StoreRepository final : public Core::SaveNodeRepository<StoreData, StoreDataKey> {
public:
    StoreProducts products;

    void Init(Core::GameContext& ctx) override { products.Init(*data, ctx); }
    void Dispose(Core::GameContext& ctx) override { products.Dispose(ctx); }
};

}  // namespace Orvane::Features::Store
