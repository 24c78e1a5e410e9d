#pragma once

#include <cstdint>
#include <string>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Mansion/MansionData.h"

namespace Orvane::Features::Mansion {

// The mansion's designer data; its rooms are not in this game yet.
struct MansionConfig {
    std::string key;
    const std::string& Key() const { return key; }
};

// The mansion's numbers.
class MansionBalance : public Core::BaseBalance {
public:
    // Crew the mansion houses at a mansion level: none before it is built, then 10, 30, 60, 90, 120, 150,
    // 180 and 200 for levels 1 to 8, and 50 more a level from level 9 (200 at 9, 250 at 10).
    static int32_t GetCapacity(int32_t level);
};

// The mansion's crew: its saved count and the capacity of the mansion level.
class MansionModel final : public Core::BaseModel<MansionData, MansionConfig, MansionBalance> {
public:
    // Not saved: follows the mansion level.
    Core::Var<int32_t> capacity;

    ~MansionModel() override { levelSub_.Dispose(); }
    void Init(MansionData* data, MansionConfig* staticData, MansionBalance* balance) override;

    int32_t Amount() const { return data->amount->Value(); }
    int32_t Level() const { return data->mainData->level->Value(); }
    bool CanRecruit() const { return Amount() < capacity.Value(); }
    // One more crew member while there is room; at capacity nothing happens.
    void Recruit();
    // The crew count plus `count`, cut at the capacity; a negative count lowers it.
    void AddRecruits(int32_t count);

private:
    Core::Subscription<int32_t> levelSub_;
};

}  // namespace Orvane::Features::Mansion
