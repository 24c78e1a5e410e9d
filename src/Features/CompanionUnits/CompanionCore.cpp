/*
 * Ties a companion's world unit to its model. Damage comes from the model's Damage stat, and
 * health is read from and written to the model's saved record, so the unit keeps no copy that
 * could drift. The provider lists its core for the AI after the base registration.
 */
#include "Features/CompanionUnits/CompanionCore.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatType.h"
#include "Features/AI/Companions.h"
#include "Features/Companions/CompanionModel.h"

namespace Orvane::Features::Companions {

double CompanionCore::Damage() const {
    Core::Stat* stat = nullptr;
    if (model == nullptr ||
        !Core::TryGetValue(model->stats, static_cast<int32_t>(Core::StatType::Damage), stat) ||
        stat == nullptr)
        return 0.0;
    return stat->Value();
}

double CompanionCore::Health() const {
    return model != nullptr ? model->data->health->Value() : 0.0;
}

void CompanionCore::Health(double health) {
    if (model != nullptr)
        model->data->health->Value(health);
}

void CompanionProvider::Register(Core::GameContext& ctx) {
    if (core == nullptr)
        return;
    SceneProvider::Register(ctx);
    Core::Add(AI::Companions(ctx), static_cast<Character::AiUnitCore*>(core));
}

void CompanionProvider::Dispose(Core::GameContext& ctx) {
    if (core == nullptr)
        return;
    SceneProvider::Dispose(ctx);
    Core::Bin<Character::AiUnitCore*>& companions = AI::Companions(ctx);
    // The bin is asked to drop the core only while it still holds something; an emptied one is
    // left alone.
    if (companions.elems.length > 0)
        Core::Remove(companions, static_cast<Character::AiUnitCore*>(core));
}

}  // namespace Orvane::Features::Companions
