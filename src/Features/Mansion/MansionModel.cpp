/*
 * Keeps the crew's capacity in step with the saved mansion level, which Init subscribes to, and
 * checks the crew count against it whenever recruits join.
 */
#include "Features/Mansion/MansionModel.h"

#include <algorithm>

namespace Orvane::Features::Mansion {

int32_t MansionBalance::GetCapacity(int32_t level) {
    constexpr int32_t ByLevel[] = {0, 10, 30, 60, 90, 120, 150, 180, 200};
    if (level <= 0)
        return 0;
    if (level < static_cast<int32_t>(std::size(ByLevel)))
        return ByLevel[level];
    return 50 * level - 250;
}

void MansionModel::Init(MansionData* saved, MansionConfig* config, MansionBalance* numbers) {
    BaseModel::Init(saved, config, numbers);
    // Drops the subscription of an earlier Init, so that a repeated call leaves one handler.
    levelSub_.Dispose();
    // Fires at once, so the capacity is right before anyone recruits.
    levelSub_ = data->mainData->level->Subscribe(
        [this](const int32_t&, const int32_t& level) { capacity.Value(MansionBalance::GetCapacity(level)); });
}

void MansionModel::Recruit() {
    if (CanRecruit())
        data->amount->Value(Amount() + 1);
}

void MansionModel::AddRecruits(int32_t count) {
    // With 8 of 10 places taken, adding 5 stores 10, not 13.
    data->amount->Value(std::min(Amount() + count, capacity.Value()));
}

}  // namespace Orvane::Features::Mansion
