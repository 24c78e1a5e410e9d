#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Core/Context/IDisposable.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Scene/Component.h"
#include "Game/UI/WorldBarElement.h"

namespace Orvane::Features::FreshBusiness {
class FreshBusinessModel;
}

namespace Orvane::Engine {
class Button;
class GameObject;
class Image;
}  // namespace Orvane::Engine

namespace Orvane::Features::UI {

// World position of a building bar waiting in its pool.
inline constexpr float ParkedBuildingBarPosition = 99999.0f;

// The bar over a business's building: its icon and batch progress. The buildings of both kinds of
// business ask the world canvas for one while they are on screen.
class BusinessBarView final : public Engine::Component, public Core::IPoolable, public WorldBarElement {
public:
    Engine::Image* icon = nullptr;
    Engine::GameObject* locked = nullptr;
    Engine::GameObject* normal = nullptr;
    Engine::Button* button = nullptr;
    Engine::Image* fill = nullptr;
    std::unique_ptr<Core::IDisposable> sub;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext&) override {}
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;

    // The business's icon from the icon registry; an unknown key leaves the template's icon.
    void Init(const FreshBusiness::FreshBusinessModel& model, Core::GameContext& ctx);
    // value of d done: the fill shows what remains.
    void UpdateProgress(int64_t value, double d);

protected:
    void OnDestroy() override { DisposeSub(); }

private:
    void DisposeSub();
};

class BusinessBarDataProvider final : public Core::SingleStaticDataProvider<BusinessBarView> {};

inline constexpr std::string_view BusinessBarTemplate = "UI/BusinessBar";

}  // namespace Orvane::Features::UI
