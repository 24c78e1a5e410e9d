#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/GunSmith/GunSmithData.h"
#include "Features/GunSmith/GunSmithModel.h"

namespace Orvane::Features::GunSmith {

// Its save node under "main".
inline constexpr std::string_view GunSmithDataKey = "GunSmithData";

// The smith's levels in a timeline snapshot.
struct SimulationGunStoreData {
    int32_t tier = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t totalExp = 0;
};

// The gun smith: one record and its model, published as the model's slot too, so that the item drops
// and the badges reach it.
class GunSmithRepository final
    : public Core::SingleRepository<GunSmithModel, GunSmithData, GunSmithConfig, GunSmithBalance> {
public:
    ~GunSmithRepository() override;

    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    void Set(const SimulationGunStoreData& simulationData);

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::GunSmith
