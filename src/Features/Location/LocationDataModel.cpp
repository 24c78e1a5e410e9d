/*
 * Builds a location's save node by attaching each child under a string name equal to its field's
 * name.
 */
#include "Features/Location/LocationDataModel.h"

namespace Orvane::Features::Location {

LocationDataModel::LocationDataModel() {
    Create(businesses, "businesses");
    Create(trainings, "trainings");
    Create(quests, "quests");
    Create(spawns, "spawns");
    Create(last_startup_date, "last_startup_date");
    Create(weaponDrops, "weaponDrops");
}

}  // namespace Orvane::Features::Location
