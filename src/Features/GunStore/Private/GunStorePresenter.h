#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::GunStore {

class GunStoreModel;

// The "GunStoreView" window: the weapons with their opening prices, one roll and ten rolls with their
// prices, and the rolls since the last refresh with the time to the next.
class GunStorePresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "GunStoreView";
    static constexpr const char* WindowTemplate = "GunStore/GunStoreView";
    static constexpr const char* CellKey = "GunStore/GunStoreItem";

    GunStoreModel* model = nullptr;

    void SetData(GunStoreModel* storeModel) { model = storeModel; }
    void SetModel(GunStoreModel* storeModel) { model = storeModel; }
    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

void BuildGunStoreWindow(Engine::GameObject& root);
// A weapon cell: image Icon, texts Title and UpgradeCost, button Upgrade; states Active and Inactive.
void BuildGunStoreItem(Engine::GameObject& root);

}  // namespace Orvane::Features::GunStore
