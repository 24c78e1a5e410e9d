#pragma once

#include <string_view>

#include "Core/Repositories/SingleRepository.h"
#include "Features/Ads/AdsConfig.h"
#include "Features/Ads/AdsData.h"
#include "Features/Ads/AdsModel.h"
#include "Features/Ads/IAdsModel.h"
#include "Features/Store/StoreAds.h"

namespace Orvane::Features::Ads {

// Its save node under "main".
inline constexpr std::string_view AdsDataKey = "AdsData";

// The rewarded ads: one model over "AdsData", in its bin.
class AdsRepository final : public Core::SingleRepository<AdsModel, AdsData, AdsConfig, AdsBalance> {
public:
    // The game's model, or nullptr.
    static AdsModel* Find(Core::GameContext& ctx);

    // Also lets the store's ad packs watch through the model.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    // The store's view of the ads: one pack is watched at a time, as one ad plays at a time.
    class StoreAds final : public Store::IStoreAds, public IAdsModel {
    public:
        bool CanWatch(Core::GameContext& ctx) override;
        void Watch(Core::GameContext& ctx, Store::IAdPack& pack) override;
        std::string_view Key() const override;
        void GiveRewards(Core::GameContext& ctx) override;

    private:
        Store::IAdPack* pack_ = nullptr;
    };
    StoreAds storeAds_;
    bool published_ = false;
};

}  // namespace Orvane::Features::Ads
