/*
 * Runs a destructible prop: its saved health, what happens when it is hit or broken, its wobble
 * and its looks. Health lives in the model, while being hittable is simply whether the collider is
 * enabled. A hit goes through ApplyDamage, which starts the wobble and, at 0 health, sends the
 * drop and the quest trigger, turns the collider off, stamps the time and shows the broken look.
 * Create builds the object without a model, which must be set before health is read or damage
 * applied.
 */
#include "Features/PlayableResources/ResourceCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/Commands/Command.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/PlayableResources/PlayableResourceModel.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"
#include "Features/Views/UnitView.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::PlayableResources {

namespace {
// Also the collider's size in Create, whichever look is built.
const Engine::Vector3 WholeSize{1.2f, 1.0f, 1.2f};
const Engine::Vector3 BrokenSize{1.2f, 0.2f, 1.2f};
const Engine::Color WholeColor{0.62f, 0.42f, 0.2f, 1.0f};
const Engine::Color BrokenColor{0.3f, 0.26f, 0.22f, 1.0f};
}  // namespace

double ResourceCore::Health() const {
    return model->data->health->Value();
}

// Writes straight to the saved value, with no clamping to 0 or to the configured hit points.
void ResourceCore::Health(double health) {
    model->data->health->Value(health);
}

void ResourceCore::ApplyDamage(Core::GameContext& ctx) {
    Character::UnitCore::ApplyDamage(ctx);
    StartWobble();
    // Nothing below remembers an earlier break: another call at 0 health would pay the drop again.
    // Turning the collider off is what keeps hits away.
    if (Health() > 0.0)
        return;
    const PlayableResources::PlayableResourceConfig& config = *model->staticData;
    ResourceDrops::ResourceDropCommand drop;
    drop.position = transform().position();
    drop.drop = ResourceDrops::ResourceDropCommand::RentDrop();
    for (const GameResources::ResourceData& entry : config.drop)
        Core::Add(*drop.drop, GameReward::Reward(entry));
    Core::Execute(ctx, drop);
    // Uses the same hash of the type under which the object is filed by kind, and counts one
    // broken object.
    Core::Execute(ctx, Quests::QuestTriggerCommand{{}, Core::StringHash(config.type), 1.0});
    SetHittable(false);
    // The cooldown runs from this stamp. With the old one still in place, it could already have
    // passed and the object would be whole again on the next update.
    model->data->destroyedTime->Value(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()));
    ShowState(DestroyedState);
}

// The prop jumps to a tilt and springs back with an elastic ease over 0.3 s, stepped by the frames rather
// than a task, since props are hit all through a fight. A hit during a wobble starts a new one from the
// tilt it finds, springing back to where the prop rested, so that it never stays crooked.
void ResourceCore::StartWobble() {
    Engine::Transform& at = transform();
    // Only a prop at rest gives the rest rotation; in mid-wobble the current one is tilted.
    if (!wobbling_)
        wobbleRest_ = at.localRotation();
    // The tilt is multiplied on the right, so it turns about the prop's own z axis whatever way it
    // faces.
    wobbleTilt_ = at.localRotation() * glm::angleAxis(glm::radians(WobbleDegrees), Engine::Vector3(0.0f, 0.0f, 1.0f));
    wobbleTime_ = 0.0f;
    wobbling_ = true;
    StepWobble(Engine::Time::deltaTime());
}

void ResourceCore::StepWobble(float dt) {
    wobbleTime_ += dt;
    const float u = wobbleTime_ / WobbleSeconds;
    // At u = 0 the sine is -1, so w = 0 and the full tilt shows. w first reaches 1 near u = 0.08,
    // passes it, and swings back to about 0.88 near u = 0.31. From u = 1 on, the power is at most
    // 1/1024, so even one very long frame ends next to the rest rotation.
    const float w = std::exp2(-10.0f * u) * std::sin(-20.420353f * (u + 1.0f)) + 1.0f;
    // The clamp cuts the swings past 1, because glm::lerp accepts only 0 to 1 for quaternions. The
    // blend of two unit quaternions is shorter than one, hence the normalize.
    transform().SetLocalRotation(glm::normalize(glm::lerp(wobbleTilt_, wobbleRest_, std::clamp(w, 0.0f, 1.0f))));
    if (wobbleTime_ >= WobbleSeconds)
        wobbling_ = false;
}

void ResourceCore::Update() {
    UnitCore::Update();
    if (wobbling_)
        StepWobble(Engine::Time::deltaTime());
}

// Changes looks only; health and collider are set by the callers. An object from Create has either
// a unitView (tree, target) or a view (crate), so one of the two parts below applies.
void ResourceCore::ShowState(int32_t state) {
    viewState_ = state;
    const bool whole = state == WholeState;
    if (Views::UnitView* looks = unitView.Get())
        looks->SetState(whole);
    if (view == nullptr)
        return;
    view->color = whole ? WholeColor : BrokenColor;
    // The box is centred on its transform, so it is raised by half its height: 0.5 when whole, 0.1
    // when broken.
    view->size = whole ? WholeSize : BrokenSize;
    // The flattened box rests on the ground as the whole one did.
    view->transform().SetLocalPosition({0.0f, (whole ? WholeSize.y : BrokenSize.y) * 0.5f, 0.0f});
}

void ResourceCore::SetHittable(bool hittable) {
    if (col != nullptr)
        col->SetEnabled(hittable);
}

// An object without a collider counts as not hittable, and the console lists it as broken.
bool ResourceCore::Hittable() const {
    return col != nullptr && col->enabled();
}

// The match is exact and case-sensitive: "tree" or an empty type gives a crate.
ResourceCore::Look ResourceCore::LookOf(const std::string& type) {
    if (type == "Tree")
        return Look::Tree;
    if (type == "Target")
        return Look::Target;
    return Look::Crate;
}

namespace {

using Shape = Engine::ShapeRenderer::Shape;

const Engine::Color Bark{0.4f, 0.27f, 0.15f, 1.0f};
const Engine::Color Leaves{0.2f, 0.5f, 0.18f, 1.0f};
const Engine::Color Apple{0.85f, 0.12f, 0.1f, 1.0f};
const Engine::Color Board{0.95f, 0.95f, 0.9f, 1.0f};
const Engine::Color Bullseye{0.85f, 0.1f, 0.1f, 1.0f};

// A trunk under a round crown with apples hanging round it.
Views::UnitView& BuildTree(Engine::GameObject& object) {
    Engine::GameObject* looks = Engine::GameObject::Create("View", &object.transform());
    Engine::ShapeRenderer::CreatePart(*looks, "Trunk", Shape::Box, {0.0f, 0.8f, 0.0f}, {0.3f, 1.6f, 0.3f},
                                      Bark);
    Engine::ShapeRenderer::CreatePart(*looks, "Crown", Shape::Sphere, {0.0f, 2.0f, 0.0f},
                                      Engine::Vector3(1.6f), Leaves);
    auto* tree = looks->AddComponent<Views::TreeView>();
    constexpr int Apples = 5;
    for (int i = 0; i < Apples; ++i) {
        // The five apples stand 72 degrees apart at radius 0.8, half the crown's size. Their
        // heights alternate between 1.8 and 1.95, so the last and the first, side by side, are
        // both at 1.8.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / Apples;
        Engine::ShapeRenderer& apple = Engine::ShapeRenderer::CreatePart(
            *looks, "Apple", Shape::Sphere,
            {0.8f * std::cos(angle), 1.8f + 0.15f * static_cast<float>(i % 2), 0.8f * std::sin(angle)},
            Engine::Vector3(0.25f), Apple);
        tree->apples.push_back(&apple.transform());
    }
    return *tree;
}

// A post with a square board on a hinge at its foot, which falls back when the target is shot down.
Views::UnitView& BuildTarget(Engine::GameObject& object) {
    Engine::GameObject* looks = Engine::GameObject::Create("View", &object.transform());
    Engine::ShapeRenderer::CreatePart(*looks, "Post", Shape::Box, {0.0f, 0.25f, 0.0f}, {0.12f, 0.5f, 0.12f},
                                      Bark);
    Engine::GameObject* hinge = Engine::GameObject::Create("Hinge", &looks->transform());
    // This is the top of the post (0.25 + 0.25). The board's centre lies 0.5 above the hinge and
    // the board is 1 high, so its lower edge meets the hinge and turning the hinge tips it about
    // that edge.
    hinge->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    Engine::ShapeRenderer::CreatePart(*hinge, "Board", Shape::Box, {0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.06f},
                                      Board);
    // At 0.1 deep against the board's 0.06, it stands out 0.02 on both faces.
    Engine::ShapeRenderer::CreatePart(*hinge, "Bullseye", Shape::Sphere, {0.0f, 0.5f, 0.0f},
                                      {0.4f, 0.4f, 0.1f}, Bullseye);
    auto* target = looks->AddComponent<Views::TargetView>();
    target->target = &hinge->transform();
    return *target;
}

}  // namespace

// Collider and component sit on the root and the looks on a child "View". The wobble therefore
// turns both, while flattening a broken crate leaves the collider's size alone.
ResourceCore* ResourceCore::Create(const std::string& name, Engine::Transform* parent, Look look) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->size = WholeSize;
    box->center = {0.0f, WholeSize.y * 0.5f, 0.0f};
    auto* core = object->AddComponent<ResourceCore>();
    core->col = box;
    if (look == Look::Crate) {
        Engine::GameObject* looks = Engine::GameObject::Create("View", &object->transform());
        auto* renderer = looks->AddComponent<Engine::ShapeRenderer>();
        renderer->shape = Engine::ShapeRenderer::Shape::Box;
        core->view = renderer;
    } else {
        core->unitView = look == Look::Tree ? &BuildTree(*object) : &BuildTarget(*object);
    }
    // Comes after the looks are built, as it acts through view or unitView. It needs no model,
    // which is still unset here.
    core->ShowState(WholeState);
    return core;
}

}  // namespace Orvane::Features::PlayableResources
