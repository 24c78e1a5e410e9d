#include "Features/PlayableResources/ResourceCore.h"

#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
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
