/*
 * Attaches a skin's level and equipped flag to its save node.
 */
#include "Features/GameData/SkinDataModel.h"

namespace Orvane::Features::GameData {

SkinDataModel::SkinDataModel() {
    Create(level, "level");
    Create(equipped, "equipped");
}

}  // namespace Orvane::Features::GameData
