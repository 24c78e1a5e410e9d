#pragma once

#include <string_view>
#include <vector>

#include "Core/Pools/BaseView.h"
#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Features/Shooting/CollisionMap.h"

namespace Orvane::Engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Mounts {

class MountCore;

// A zone at the front of the bike: a unit whose own collider comes into it is queued as run into.
class MountHitBox final : public Engine::Component, public Engine::ITriggerListener {
public:
    Core::GameContext* gameContext = nullptr;
    Shooting::CollisionMap* collisionMap = nullptr;
    MountCore* mountCore = nullptr;

    void Init(Core::GameContext& ctx, MountCore& bike);
    void OnTriggerEnter(Engine::Collider& other) override;
};

// The bike's look: the main view holds one child view per tier, each with its own grips, seat, steered
// wheel, exhaust, engine sound and hit box.
class MountView final : public Core::BaseView {
public:
    Engine::Transform* leftHandle = nullptr;
    Engine::Transform* rightHandle = nullptr;
    Engine::Transform* playerSeat = nullptr;
    Engine::Transform* wheel = nullptr;
    // The back wheel, which turns with the distance ridden.
    Engine::Transform* rearWheel = nullptr;
    Engine::Transform* pipes = nullptr;
    Engine::AudioSource* audioSource = nullptr;
    MountHitBox* mountHitBox = nullptr;
    std::vector<MountView*> childViews;
};

// A bike look by key: {"key", "asset": template, "warmUp", "amount"}.
class MountViewData final : public Core::StaticData<MountView> {
public:
    static MountViewData Read(const Engine::AssetNode& node) {
        MountViewData data;
        static_cast<Core::StaticData<MountView>&>(data) = Core::StaticData<MountView>::Read(node);
        return data;
    }
};

// The keyed pools of the bike looks.
class MountsViewDataProvider final : public Core::StaticDataProvider<MountView, MountViewData> {};

// The shipped look: three tiers, each a bigger and brighter bike.
inline constexpr std::string_view BikeViewTemplate = "Bike/View";
inline constexpr int32_t BikeViewTiers = 3;
void BuildBikeView(Engine::GameObject& root);

}  // namespace Orvane::Features::Mounts
