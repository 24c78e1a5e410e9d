/*
 * Places the player's unlocked bike in the city and moves the player on and off it. Placing
 * happens at start-up or on a later unlock, and queues a ride command when the saved data says the
 * player was mounted. Mounting ties the character to the seat and swaps the camera target, map
 * marker and display action; dismounting reverses this. The two share the saved mounted flag, the
 * bike's isPlayer and unitCore, and the bin of ridden bikes, which have to change together. The
 * display button and the rider's removal from play both queue the dismount command that mounting
 * filled in.
 */
#include "Features/Mounts/Private/MountRunners.h"

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/CharacterWeapon.h"
#include "Features/Character/IRespawn.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"
#include "Features/Mounts/MountData.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Mounts/Private/MountRideConsoleCommands.h"
#include "Features/Mounts/Private/MountDriving.h"
#include "Features/Mounts/Private/MountView.h"
#include "Game/Keys/SoundKeys.h"
#include "Game/PlaySoundCommand.h"

namespace Orvane::Features::Mounts {

namespace {

using Character::CharacterCore;
using ::Orvane::Camera::ICameraTarget;

// How far round the bike a free spot on the ground is looked for on getting off.
constexpr float DismountReach = 3.0f;

// Null both without a player model and while the model has no data yet; callers then do nothing.
GameData::PlayerDataModel* PlayerData(Core::GameContext& ctx) {
    Inventory::PlayerModel* player = ctx.Find<Inventory::PlayerModel>();
    return player != nullptr ? player->data : nullptr;
}

// The first character in the bin counts as the player's; an empty bin gives null.
CharacterCore* TheCharacter(Core::GameContext& ctx) {
    const Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
}

void PlaySound(Core::GameContext& ctx, std::string_view key) {
    Core::Execute(ctx, Game::PlaySoundCommand{{}, std::string(key), 0});
}

// Each parameter is tested first, so an animator lacking some of them is still usable. Getting off
// clears only the mounted flag: the weapon pose is left to the weapon update that the dismount
// runs afterwards.
void SetAnimator(Engine::Animator* animator, bool mounted) {
    if (animator == nullptr)
        return;
    static const int32_t weaponType = Engine::Animator::StringToId("weaponType");
    static const int32_t mountedId = Engine::Animator::StringToId("Mounted");
    static const int32_t changeWeapon = Engine::Animator::StringToId("changeWeapon");
    static const int32_t running = Engine::Animator::StringToId("running");
    if (mounted && animator->HasParameter(weaponType))
        animator->SetInteger(weaponType, 0);
    if (animator->HasParameter(mountedId))
        animator->SetBool(mountedId, mounted);
    if (mounted && animator->HasParameter(changeWeapon))
        animator->SetTrigger(changeWeapon);
    if (mounted && animator->HasParameter(running))
        animator->SetBool(running, false);
}

// Falls back to the world origin when there is no city or it has no spawn point.
Engine::Vector3 Spawn(Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    return city != nullptr && city->spawnPosition != nullptr ? city->spawnPosition->position : Engine::Vector3{0.0f};
}

// The walkable ground nearest `at` within `reach`, if any (anywhere while the city has no mesh).
bool Ground(const Engine::Vector3& at, float reach, Engine::Vector3& ground) {
    if (!Engine::NavMesh::HasData()) {
        ground = at;
        return true;
    }
    return Engine::NavMesh::SamplePosition(at, reach, ground);
}

// Getting off: the rider stays where the bike stood, which was on the ground it drove on, and the bike
// moves one unit to its left, or to its right when a wall stands on the left. The rider is never put
// into a wall or off the ground.
void MakeRoom(MountCore& bike, Engine::Vector3& rider, Engine::Vector3& parked) {
    const Engine::Vector3 at = bike.Position();
    if (!Ground(at, DismountReach, rider))
        rider = at;
    const Engine::Vector3 right = bike.Transform().right();
    // Stands when neither side has ground: the bike then stays where it is.
    parked = at;
    // Left is tried first. A bike at (10, 0, 5) facing along +z has right = (1, 0, 0), so it tries
    // (9, 0, 5) and then (11, 0, 5).
    for (const Engine::Vector3& side : {at - right, at + right}) {
        Engine::Vector3 ground;
        // The reach is far below the one-unit step, so a blocked side fails instead of snapping
        // back to the ground under the bike, where the rider is put.
        if (Ground(side, 0.25f, ground)) {
            parked = ground;
            return;
        }
    }
}

}  // namespace

void MountsInitializeCommandRunner::OnAwake(Core::GameContext& ctx) {
    CommandRunnerSubsystem::OnAwake(ctx);
    MountRideConsoleCommands::Add(*this, ctx);
}

void MountsInitializeCommandRunner::Run(MountsInitializeCommand, Core::GameContext& ctx) {
    Place(ctx);
    auto* repository = ctx.Find<MountRepository>();
    if (repository == nullptr || repository->data == nullptr)
        return;
    // Drops the subscription of an earlier run, so running the command again does not leave two.
    unlocked_.Dispose();
    // The callback holds this runner and the context by reference, so Dispose has to end the
    // subscription before either goes away. Repeated notices do no harm, as Place returns the bike
    // already standing.
    unlocked_ = repository->data->unlocked->Subscribe([this, &ctx](const bool&, const bool& owned) {
        if (owned)
            Place(ctx);
    });
}

// Returns the standing bike if there is one, and null while the bike is locked or its model, data
// or pool is absent. Nothing is changed before those tests pass, so a failed call can simply be
// repeated later.
MountCore* MountsInitializeCommandRunner::Place(Core::GameContext& ctx) {
    if (MountCore* placed = Bike())
        return placed;
    auto* repository = ctx.Find<MountRepository>();
    MountModel* model = repository != nullptr ? repository->model.get() : nullptr;
    auto* pool = ctx.Get<Core::ComponentPool<MountCore>>();
    if (model == nullptr || model->data == nullptr || !model->IsUnlocked() || pool == nullptr)
        return nullptr;
    Engine::Vector3 position = model->LastPosition();
    if (Driving::IsUnset(position))
        position = Spawn(ctx);
    const Engine::Quaternion rotation = Engine::QuaternionFromEuler(model->LastRotation());
    MountCore& bike = *Core::Get(*pool, position, rotation, ctx);
    bike_ = &bike;
    bike.Init(*model, ctx);
    const std::string key = model->staticData != nullptr ? model->staticData->view : std::string();
    // Without a pool for this key the bike is placed with no view, which is why riding and
    // dismounting test mountView for null.
    if (auto* views = ctx.Get<Core::CompositePool<MountView>>(); views != nullptr && views->pools.contains(key)) {
        MountView& view = *Core::Get(*views, key, &bike.Transform(), ctx);
        view.Transform().SetLocalPosition(Engine::Vector3{0.0f});
        view.Transform().SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        bike.mainView = &view;
        bike.mountView = &view;
        bike.mountViews = view.childViews;
        // The child views' hit boxes are set up only when the main view has one too; all of them
        // report to the same bike.
        if (view.mountHitBox != nullptr) {
            view.mountHitBox->Init(ctx, bike);
            for (MountView* child : view.childViews)
                if (child != nullptr && child->mountHitBox != nullptr)
                    child->mountHitBox->Init(ctx, bike);
        }
    }
    Minimap::CreateMountMapElement(ctx, bike);
    // The saved flag is already true here, so the command carries fromLoad = true; without it the
    // ride runner would take the player as seated and return.
    if (GameData::PlayerDataModel* player = PlayerData(ctx); player != nullptr && player->mounted->Value())
        Core::Execute(ctx, MountRideCommand{{}, &bike, true});
    // Published only after the view and hit boxes are attached, so whoever looks the bike up by
    // key gets it complete.
    published_.ToKeyBin(ctx.GetKeyBin<MountCore*>(), Core::StringHash(model->staticData != nullptr ? model->staticData->Key : key), &bike);
    return &bike;
}

// The unlock subscription ends first, so no bike can be placed during the teardown. The marker is
// removed and the bike told to forget while the handle still leads to it, and the base class is
// disposed after the last use of gameContext.
void MountsInitializeCommandRunner::Dispose() {
    unlocked_.Dispose();
    MountRideConsoleCommands::Remove(*this);
    published_.Withdraw();
    if (MountCore* bike = Bike()) {
        if (gameContext != nullptr)
            Minimap::RemoveMapElement(*gameContext, *bike);
        bike->Forget();
    }
    bike_.Reset();
    CommandRunnerSubsystem::Dispose();
}

void MountRideCommandRunner::OnAwake(Core::GameContext& ctx) {
    CommandRunnerSubsystem::OnAwake(ctx);
    hudAction = std::make_unique<Hud::HUDAction>(Game::UI::HUDActionType::Drive, this, ctx, "");
    Core::SubOnRemove(ctx.GetBin<CharacterCore*>(), static_cast<Core::IOnBinRemoveElem<CharacterCore*>*>(this));
}

// Reacts only when the character leaving is the rider of the ridden bike; other removals change
// nothing. The way off is taken from the display here, because the dismount itself does not do so.
void MountRideCommandRunner::OnBinRemoveElem(CharacterCore* const& character, int32_t) {
    MountCore* bike = Ridden();
    if (bike == nullptr || gameContext == nullptr || bike->unitCore.Get() != character)
        return;
    // Queued, not run at once: a rider leaving with the game itself finds the minimap and the bins gone,
    // and a queue that never runs again.
    Core::Remove(gameContext->GetBin<Hud::HUDAction*>(), hudAction.get());
    // The character may be gone when this runs. The dismount then finds no rider in unitCore and
    // just parks the bike.
    Core::Execute(*gameContext, dismountCommand);
}

// The handle alone is not enough: dismounting leaves ridden_ set and only clears isPlayer, so both
// are tested.
MountCore* MountRideCommandRunner::Ridden() const {
    MountCore* bike = ridden_.Get();
    return bike != nullptr && bike->isPlayer ? bike : nullptr;
}

bool MountRideCommandRunner::Offered() const {
    return gameContext != nullptr && Core::IndexOf(gameContext->GetBin<Hud::HUDAction*>(), hudAction.get()) >= 0;
}

// Does nothing without a bike, a character or player data. The mounted flag is set only after the
// tests, so a refused command leaves no trace.
void MountRideCommandRunner::Run(MountRideCommand command, Core::GameContext& ctx) {
    MountCore* bike = command.mountCore;
    CharacterCore* c = TheCharacter(ctx);
    GameData::PlayerDataModel* player = PlayerData(ctx);
    if (bike == nullptr || c == nullptr || player == nullptr)
        return;
    // With mounted already true, an ordinary command is refused as a repeat, while one from a load
    // goes on, since there the flag comes from the save and nobody is seated yet.
    if (!command.fromLoad && player->mounted->Value())
        return;
    player->mounted->Value(true);
    // An enabled agent would go on moving the character's transform and pull it off the seat.
    if (Engine::NavMeshAgent* walker = c->agent.Get())
        walker->SetEnabled(false);
    Character::DestroyWeaponIfNeeded(ctx, *c);
    // Read before the character is parented to the seat, which changes its world position.
    const Engine::Vector3 noted = c->Position();
    Engine::Transform& body = c->viewRoot != nullptr ? *c->viewRoot : c->Transform();
    // The bike takes over the character's facing, so this has to come before the body's rotation
    // is reset below.
    bike->Transform().SetLocalRotation(body.rotation());
    SetAnimator(c->animator.Get(), true);
    MountView* view = bike->mountView;
    if (view != nullptr && view->playerSeat != nullptr) {
        c->Transform().SetParent(view->playerSeat, false);
        c->Transform().SetLocalPosition(Engine::Vector3{0.0f});
    }
    c->Transform().SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    body.SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    if (Engine::HandIK* ik = c->weaponIK.Get(); ik != nullptr && view != nullptr) {
        ik->SetHandles(view->leftHandle, view->rightHandle);
        ik->useIK = true;
    }
    // The bike comes to the character, at height 0: a character at (4, 1.2, 7) brings it to (4, 0,
    // 7). On a load it stays at its saved place.
    if (!command.fromLoad && bike->agent != nullptr)
        bike->agent->Warp({noted.x, 0.0f, noted.z});
    Core::Remove(ctx.GetBin<ICameraTarget*>(), static_cast<ICameraTarget*>(c));
    Core::Add(ctx.GetBin<MountCore*>(), bike);
    Core::Add(ctx.GetBin<ICameraTarget*>(), static_cast<ICameraTarget*>(bike));
    // A ride from a load can meet an action that is already on display; it must not be added
    // twice.
    if (!Offered())
        Core::Add(ctx.GetBin<Hud::HUDAction*>(), hudAction.get());
    // The character's own marker rides along with it: the bike's parked marker goes meanwhile.
    Minimap::RemoveMapElement(ctx, *bike);
    bike->isPlayer = true;
    // Both ways off, the button and the rider's removal, send this stored command, so it has to
    // name the bike from here on.
    dismountCommand.mountCore = bike;
    ridden_ = bike;
    if (bike->model != nullptr)
        bike->model->SetMounted(true);
    bike->ShowHudAction(false);
    // Names the rider, so that the dismount moves this character and OnBinRemoveElem can tell it
    // from others.
    bike->unitCore = c;
    bike->lastRidden = Engine::Vector3{0.0f};
    PlaySound(ctx, Keys::SoundKeys::MOUNTRIDE);
}

// The action leaves the display at once, while the dismount is only queued, so the button is gone
// before the player is off. With nobody riding, a press only removes the action.
void MountRideCommandRunner::OnHudAction(Core::GameContext& ctx) {
    Core::Remove(ctx.GetBin<Hud::HUDAction*>(), hudAction.get());
    if (Ridden() != nullptr)
        Core::Execute(ctx, dismountCommand);
}

// The bin holds a plain pointer to hudAction, which this runner owns, so the action has to leave
// the bin before the runner is destroyed.
void MountRideCommandRunner::Dispose() {
    if (gameContext != nullptr)
        Core::UnSubOnRemove(gameContext->GetBin<CharacterCore*>(),
                            static_cast<Core::IOnBinRemoveElem<CharacterCore*>*>(this));
    if (gameContext != nullptr && hudAction != nullptr)
        Core::Remove(gameContext->GetBin<Hud::HUDAction*>(), hudAction.get());
    dismountCommand.mountCore = nullptr;
    ridden_.Reset();
    CommandRunnerSubsystem::Dispose();
}

void DismountCommandRunner::Run(DismountCommand command, Core::GameContext& ctx) {
    MountCore* bike = command.mountCore;
    GameData::PlayerDataModel* player = PlayerData(ctx);
    // Makes a second dismount harmless. If a button press and the rider's removal each queue one,
    // the first clears the flag and the other returns here.
    if (bike == nullptr || player == nullptr || !player->mounted->Value())
        return;
    player->mounted->Value(false);
    // Only the rider: a character assembled since (after a death) stays where it stands.
    CharacterCore* c = bike->unitCore.Get();
    Engine::Vector3 spot;
    Engine::Vector3 parked;
    // Both spots are worked out from the bike's position, so this comes before anything is moved.
    MakeRoom(*bike, spot, parked);
    if (c != nullptr) {
        c->Transform().SetParent(nullptr, true);
        c->Transform().SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        c->Transform().SetPosition(spot);
    }
    // An agent is warped so that its own position on the mesh moves along with the transform.
    if (bike->agent != nullptr)
        bike->agent->Warp(parked);
    else
        bike->Transform().SetPosition(parked);
    if (c != nullptr) {
        if (Engine::NavMeshAgent* walker = c->agent.Get()) {
            // The agent has to be enabled before the warp, which has no effect on a disabled one.
            // The character already stands on the spot by then.
            walker->SetEnabled(true);
            walker->Warp(spot);
        }
        SetAnimator(c->animator.Get(), false);
    }
    Core::Remove(ctx.GetBin<MountCore*>(), bike);
    // From here Ridden() returns null, although the ride runner still holds its handle.
    bike->isPlayer = false;
    if (bike->model != nullptr)
        bike->model->currentSpeed = 0.0f;
    if (bike->agent != nullptr)
        bike->agent->SetVelocity(Engine::Vector3{0.0f});
    Core::Remove(ctx.GetBin<ICameraTarget*>(), static_cast<ICameraTarget*>(bike));
    // The rider may already be a camera target, so it is added only when absent; without a rider
    // the bike is removed and nothing takes its place.
    if (c != nullptr && Core::IndexOf(ctx.GetBin<ICameraTarget*>(), static_cast<ICameraTarget*>(c)) < 0)
        Core::Add(ctx.GetBin<ICameraTarget*>(), static_cast<ICameraTarget*>(c));
    if (bike->model != nullptr)
        bike->model->SetMounted(false);
    bike->unitCore.Reset();
    Core::ExecuteImmediate(ctx, Character::UpdateCharacterWeaponCommand{});
    // Made after the bike was moved, so the marker starts from the parked place.
    Minimap::CreateMountMapElement(ctx, *bike);
    bike->ShowHudAction(true);
    if (bike->mountView != nullptr && bike->mountView->audioSource != nullptr)
        bike->mountView->audioSource->Stop();
    PlaySound(ctx, Keys::SoundKeys::MOUNTOFF);
}

// Runners are listed by the command they take, so the cast picks the one of the wanted class. Null
// when none is listed.
template <class Runner, class Command>
Runner* FindRunner(Core::GameContext& ctx) {
    const auto& runners = ctx.GetBin<Core::ICommandRunner<Command>*>();
    for (int32_t i = 0; i < runners.elems.length; ++i)
        if (auto* runner = dynamic_cast<Runner*>(runners.elems.data[i]))
            return runner;
    return nullptr;
}

MountsInitializeCommandRunner* InitializeRunner(Core::GameContext& ctx) {
    return FindRunner<MountsInitializeCommandRunner, MountsInitializeCommand>(ctx);
}

MountRideCommandRunner* RideRunner(Core::GameContext& ctx) {
    return FindRunner<MountRideCommandRunner, MountRideCommand>(ctx);
}

}  // namespace Orvane::Features::Mounts
