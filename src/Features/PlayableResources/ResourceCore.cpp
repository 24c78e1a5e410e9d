#include "Features/PlayableResources/ResourceCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "Core/Commands/Command.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/FrameDriver.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"
#include "Features/PlayableResources/PlayableResourceModel.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::PlayableResources {

namespace {
const Engine::Vector3 WholeSize{1.2f, 1.0f, 1.2f};
const Engine::Vector3 BrokenSize{1.2f, 0.2f, 1.2f};
const Engine::Color WholeColor{0.62f, 0.42f, 0.2f, 1.0f};
const Engine::Color BrokenColor{0.3f, 0.26f, 0.22f, 1.0f};
}  // namespace

double ResourceCore::Health() const {
    return model->data->health->Value();
}

void ResourceCore::Health(double health) {
    model->data->health->Value(health);
}

void ResourceCore::ApplyDamage(Core::GameContext& ctx) {
    Character::UnitCore::ApplyDamage(ctx);
    Engine::Forget(Wobble(this, cts.Token()));
    if (Health() > 0.0)
        return;
    const PlayableResources::PlayableResourceConfig& config = *model->staticData;
    ResourceDrops::ResourceDropCommand drop;
    drop.position = transform().position();
    drop.drop = ResourceDrops::ResourceDropCommand::RentDrop();
    for (const GameResources::ResourceData& entry : config.drop)
        Core::Add(*drop.drop, GameReward::Reward(entry));
    Core::Execute(ctx, drop);
    Core::Execute(ctx, Quests::QuestTriggerCommand{{}, Core::StringHash(config.type), 1.0});
    SetHittable(false);
    model->data->destroyedTime->Value(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()));
    ShowState(DestroyedState);
}

// The prop jumps to a tilt and springs back with an elastic ease over 0.3 s. A hit during a wobble starts
// a new one from the tilt it finds, springing back to where the prop rested, so that it never stays
// crooked; the older one stops.
Engine::Task<void> ResourceCore::Wobble(Engine::Handle<ResourceCore> prop, Engine::CancellationToken token) {
    ResourceCore* self = prop.Get();
    if (self == nullptr)
        co_return;
    Engine::Transform& at = self->transform();
    if (!self->wobbling_)
        self->wobbleRest_ = at.localRotation();
    self->wobbling_ = true;
    const int32_t id = ++self->wobbleId_;
    const Engine::Quaternion initial = self->wobbleRest_;
    const Engine::Quaternion tilted =
        at.localRotation() * glm::angleAxis(glm::radians(WobbleDegrees), Engine::Vector3(0.0f, 0.0f, 1.0f));
    float t = 0.0f;
    while (t < WobbleSeconds) {
        t += Engine::Time::deltaTime();
        const float u = t / WobbleSeconds;
        const float w = std::exp2(-10.0f * u) * std::sin(-20.420353f * (u + 1.0f)) + 1.0f;
        self = prop.Get();
        if (self == nullptr || token.IsCancellationRequested() || self->wobbleId_ != id)
            co_return;
        self->transform().SetLocalRotation(glm::normalize(glm::lerp(tilted, initial, std::clamp(w, 0.0f, 1.0f))));
        // Without frames (a bare test scene) there is nothing to spring back over: it rests at once.
        if (Engine::FrameDriver::Current() == nullptr) {
            self->transform().SetLocalRotation(initial);
            self->wobbling_ = false;
            co_return;
        }
        co_await Engine::NextFrame(token);
    }
    if (ResourceCore* last = prop.Get(); last != nullptr && last->wobbleId_ == id)
        last->wobbling_ = false;
}

void ResourceCore::ShowState(int32_t state) {
    viewState_ = state;
    if (view == nullptr)
        return;
    const bool whole = state == WholeState;
    view->color = whole ? WholeColor : BrokenColor;
    view->size = whole ? WholeSize : BrokenSize;
    // The flattened box rests on the ground as the whole one did.
    view->transform().SetLocalPosition({0.0f, (whole ? WholeSize.y : BrokenSize.y) * 0.5f, 0.0f});
}

void ResourceCore::SetHittable(bool hittable) {
    if (col != nullptr)
        col->SetEnabled(hittable);
}

bool ResourceCore::Hittable() const {
    return col != nullptr && col->enabled();
}

ResourceCore* ResourceCore::Create(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->size = WholeSize;
    box->center = {0.0f, WholeSize.y * 0.5f, 0.0f};
    Engine::GameObject* looks = Engine::GameObject::Create("View", &object->transform());
    auto* renderer = looks->AddComponent<Engine::ShapeRenderer>();
    renderer->shape = Engine::ShapeRenderer::Shape::Box;
    auto* core = object->AddComponent<ResourceCore>();
    core->col = box;
    core->view = renderer;
    core->ShowState(WholeState);
    return core;
}

}  // namespace Orvane::Features::PlayableResources
