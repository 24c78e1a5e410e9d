#include "Features/GameData/LastPositionDataModel.h"

#include "Core/DataVarStore.h"

namespace Orvane::Features::GameData {

LastPositionDataModel::LastPositionDataModel() {
    Create(x, "x");
    Create(y, "y");
    Create(z, "z");
}

void LastPositionDataModel::SetValue(const Engine::Vector3& position) {
    Core::StoreWithoutNotifying(*x, position.x);
    Core::StoreWithoutNotifying(*y, position.y);
    Core::StoreWithoutNotifying(*z, position.z);
}

Engine::Vector3 LastPositionDataModel::GetValue() const {
    return {x->Value(), y->Value(), z->Value()};
}

}  // namespace Orvane::Features::GameData
