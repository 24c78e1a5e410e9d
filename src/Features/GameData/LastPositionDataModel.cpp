/*
 * Keeps a position as three separately named floats: SetValue writes them one by one without
 * notifying, and GetValue puts the vector together again.
 */
#include "Features/GameData/LastPositionDataModel.h"


namespace Orvane::Features::GameData {

LastPositionDataModel::LastPositionDataModel() {
    Create(x, "x");
    Create(y, "y");
    Create(z, "z");
}

void LastPositionDataModel::SetValue(const Engine::Vector3& position) {
    x->SetWithoutNotify(position.x);
    y->SetWithoutNotify(position.y);
    z->SetWithoutNotify(position.z);
}

Engine::Vector3 LastPositionDataModel::GetValue() const {
    return {x->Value(), y->Value(), z->Value()};
}

}  // namespace Orvane::Features::GameData
