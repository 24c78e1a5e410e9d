/*
 * Keeps arrows near the camera target that point at places the player cannot see in the middle of
 * the screen. The create and remove runners put pooled views into a bin keyed by the hash of their
 * key and take them out again. TargetPointerSubsystem caches that bin and the camera, target and
 * character bins in OnAwake, then lays out the pointers on each update through LayOutPointers.
 * Positions are set only there, so a new pointer is placed by the layout that follows its
 * creation.
 */
#include "Features/Minimap/Private/TargetPointer.h"

#include <glm/gtc/quaternion.hpp>

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"

namespace Orvane::Features::Minimap {

namespace {
// The middle box's edge in single precision, as the screen test has it.
constexpr float BoxMin = 0.2f;
constexpr float BoxMax = 0.8f;
const Engine::Color PointerColor{1.0f, 0.85f, 0.1f, 1.0f};

// Turned so that its forward runs along `direction`, with the world up as up; none for a zero direction.
Engine::Quaternion LookAlong(const Engine::Vector3& direction) {
    const float length = glm::length(direction);
    // Too short to normalise without dividing by almost nothing, so the identity rotation (w
    // first) is returned.
    if (length <= 1e-5f)
        return {1.0f, 0.0f, 0.0f, 0.0f};
    const Engine::Vector3 forward = direction / length;
    const Engine::Vector3 up{0.0f, 1.0f, 0.0f};
    // Straight up or down there is no heading to keep: tip the forward axis up or down about x.
    if (glm::length(glm::cross(up, forward)) <= 1e-6f)
        return glm::angleAxis(glm::radians(forward.y > 0.0f ? -90.0f : 90.0f),
                              Engine::Vector3(1.0f, 0.0f, 0.0f));
    // Left-handed, so +z is the axis turned onto `forward`. The vertical case has to be gone by
    // now, since a forward parallel to `up` leaves no sideways axis to build from.
    return glm::quatLookAtLH(forward, up);
}
}  // namespace

void BuildTargetPointer(Engine::GameObject& root) {
    root.AddComponent<TargetPointerView>();
    Engine::GameObject* arrow = Engine::GameObject::Create("Arrow", &root.transform());
    auto* shape = arrow->AddComponent<Engine::ShapeRenderer>();
    shape->shape = Engine::ShapeRenderer::Shape::Box;
    shape->color = PointerColor;
    // Longest along z, the axis LookAlong turns towards the target.
    shape->size = {0.3f, 0.08f, 0.9f};
}

void TargetPointerCreateCommandRunner::Run(TargetPointerCreateCommand command, Core::GameContext& ctx) {
    TargetPointerView* pointer = Core::CreatePooled<TargetPointerView>(ctx);
    // Filled in before it enters the bin, so whoever iterates the bin finds the target already
    // set.
    pointer->Init(command.target, command.dungeonPointer);
    Core::Add(ctx.GetKeyBin<TargetPointerView*>(), Core::StringHash(command.key), pointer);
}

void TargetPointerRemoveCommandRunner::Run(TargetPointerRemoveCommand command, Core::GameContext& ctx) {
    Core::KeyBin<TargetPointerView*>& pointers = ctx.GetKeyBin<TargetPointerView*>();
    const int32_t key = Core::StringHash(command.key);
    TargetPointerView* pointer = nullptr;
    if (!Core::TryGet(pointers, key, pointer))
        return;
    // Taken out of the bin before it goes back to the pool, so the layout cannot move a view that
    // has been reclaimed. The key goes even when its entry is null.
    Core::Remove(pointers, key);
    if (pointer != nullptr)
        Core::ReclaimPooled(ctx, pointer, true);
}

bool InsidePointerBox(const Engine::Vector3& s, float width, float height) {
    // On a 1000 by 500 screen the box runs from about 200 to 800 across and 100 to 400 up; a point
    // on its edge counts as outside.
    return s.z > 0.0f && BoxMin * width < s.x && s.x < BoxMax * width && BoxMin * height < s.y &&
           s.y < BoxMax * height;
}

void LayOutPointers(Core::KeyBin<TargetPointerView*>& pointers, const Engine::Camera& camera,
                    const Engine::Vector3& centre, bool inDungeon) {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    for (int32_t i = 0; i < pointers.iteration.length; ++i) {
        TargetPointerView& pointer = *Core::GetByIndex(pointers, i);
        Engine::Transform& tr = pointer.Transform();
        if (InsidePointerBox(camera.WorldToScreenPoint(pointer.target), width, height) ||
            (inDungeon && !pointer.dungeonPointer)) {
            tr.SetPosition(PointerHidden);
            continue;
        }
        // Measured from the centre, not from the arrow's own raised spot. With the centre at the
        // origin and the target at (10, 0, 0), the arrow stands at (2, 1, 0) facing +x. A target
        // on the centre gives a zero `dir`, which leaves the arrow one unit above it, unrotated.
        const Engine::Vector3 d = pointer.target - centre;
        const float length = glm::length(d);
        const Engine::Vector3 dir = length > 1e-5f ? d / length : Engine::Vector3(0.0f);
        tr.SetPositionAndRotation(centre + 2.0f * dir + Engine::Vector3(0.0f, 1.0f, 0.0f), LookAlong(d));
    }
}

bool PlayerInDungeon(Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    // Only the first character in the bin is asked; a missing character, model or record counts as
    // not being in a run.
    const Character::CharacterCore* character = characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
    return character != nullptr && character->model != nullptr && character->model->data != nullptr &&
           character->model->data->inDungeon->Value();
}

void TargetPointerSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    pointers = &ctx.GetKeyBin<TargetPointerView*>();
    targets = &ctx.GetBin<::Orvane::Camera::ICameraTarget*>();
    cameras = &ctx.GetBin<::Orvane::Camera::CameraCore*>();
    characters = &ctx.GetBin<Character::CharacterCore*>();
}

void TargetPointerSubsystem::OnUpdate(const Core::UpdateVars&) {
    const ::Orvane::Camera::CameraCore* rig = Core::Instance(*cameras);
    // Without a camera there is no screen test, so pointers stay where the last layout left them.
    if (rig == nullptr || rig->cam == nullptr)
        return;
    if (targets->elems.length == 0 || characters->elems.length == 0) {
        LayOutPointers(*pointers, *rig->cam, PointerStandby, false);
        return;
    }
    const bool inDungeon = PlayerInDungeon(*gameContext);
    // Each pass places all pointers afresh, so with several targets the last one decides where
    // they stand.
    for (int32_t i = 0; i < targets->elems.length; ++i)
        LayOutPointers(*pointers, *rig->cam, targets->elems.data[i]->Position(), inDungeon);
}

void TargetPointerSubsystem::Dispose() {
    // Still null if OnAwake has not run.
    if (pointers != nullptr)
        Core::Dispose(*pointers);
}

}  // namespace Orvane::Features::Minimap
