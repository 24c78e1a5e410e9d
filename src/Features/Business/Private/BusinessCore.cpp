#include "Features/Business/Private/BusinessCore.h"

#include <memory>

#include "Features/Business/BusinessModel.h"

namespace Orvane::Features::Business {

void BusinessCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Business, this, context, "");
}

Core::DataVar<bool>& BusinessCore::GetState() {
    return *model->data->isUnlocked;
}

bool BusinessCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

}  // namespace Orvane::Features::Business
