#pragma once

#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/SpecialOffers/SpecialOffersData.h"
#include "Features/SpecialOffers/SpecialOffersModel.h"

namespace Orvane::Features::SpecialOffers {

// Its save node under "main".
inline constexpr std::string_view SpecialOffersDataKey = "SpecialOffersData";

// The special offers: one model over "SpecialOffersData", each offer a store product.
class SpecialOffersRepository final
    : public Core::SingleRepository<SpecialOffersModel, SpecialOffersData, SpecialOffersConfig,
                                    SpecialOffersBalance> {
public:
    // The model, then every offer in the store-product key bin under the hash of its product id.
    void Init(Core::GameContext& ctx) override;
    // The game's model, or nullptr.
    static SpecialOffersModel* Find(Core::GameContext& ctx);

private:
    Core::Publications products_;
};

}  // namespace Orvane::Features::SpecialOffers
