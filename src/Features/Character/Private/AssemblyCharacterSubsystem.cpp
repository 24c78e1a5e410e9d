/*
 * Builds the player's character from the saved record and then gives it a body and a weapon, each
 * in a separate command. The runners create the object, link it to the player model and publish it
 * in the bins; the view and weapon commands find it through the bin of CharacterCore and do
 * nothing while that is empty. The body and the weapon view are pooled, so replacing either means
 * detaching it from the character before it goes back. Body and weapon may be updated in either
 * order: a weapon already held moves to the new body, and a weapon taken without a body still sets
 * the numbers.
 */
#include "Features/Character/Private/AssemblyCharacterSubsystem.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Stats/StatType.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/CharacterWeapon.h"
#include "Features/Character/IRespawn.h"
#include "Features/Character/UnitFigure.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameData/SkinDataModel.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Items/ItemModel.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Features::Character {

namespace {

Inventory::PlayerModel& Player(Core::GameContext& ctx) {
    Inventory::PlayerModel* player = ctx.Find<Inventory::PlayerModel>();
    // Both the model and its record are checked here, so callers use player.data without testing
    // it again.
    if (player == nullptr || player->data == nullptr)
        throw std::logic_error("The character is assembled from the player model, and there is none");
    return *player;
}

// The open spawn point nearest to `from` on the ground (height does not count; of two as near, the first
// in the bin); nullptr when none is open.
const IRespawn* NearestRespawn(Core::GameContext& ctx, const Engine::Vector3& from) {
    const Core::Bin<IRespawn*>& respawns = ctx.GetBin<IRespawn*>();
    const IRespawn* best = nullptr;
    float bestDistance = 0.0f;
    for (int32_t i = 0; i < respawns.elems.length; ++i) {
        const IRespawn* respawn = respawns.elems.data[i];
        if (respawn->IsLocked())
            continue;
        const Engine::Vector3 offset = respawn->Position() - from;
        // The squared distance is enough for comparing and needs no root: an offset of (3, 50, 4)
        // counts as 25.
        const float distance = offset.x * offset.x + offset.z * offset.z;
        if (best == nullptr || distance < bestDistance) {
            best = respawn;
            bestDistance = distance;
        }
    }
    return best;
}

// The location's initial spawn point; the first open point when the location has none.
const IRespawn* InitialSpawn(Core::GameContext& ctx) {
    const Core::Bin<IRespawn*>& respawns = ctx.GetBin<IRespawn*>();
    const IRespawn* open = nullptr;
    for (int32_t i = 0; i < respawns.elems.length; ++i) {
        const IRespawn* respawn = respawns.elems.data[i];
        // The initial point wins wherever it stands in the bin, even after an open point has been
        // noted. Its lock is not asked, as it is always open.
        if (dynamic_cast<const InitialRespawn*>(respawn) != nullptr)
            return respawn;
        if (open == nullptr && !respawn->IsLocked())
            open = respawn;
    }
    return open;
}

// The saved last position; after a death the spawn point nearest to it; the location's initial spawn
// point while nothing was saved (a new record holds the origin).
Engine::Vector3 SavedPosition(Core::GameContext& ctx, const GameData::PlayerDataModel& data) {
    Engine::Vector3 saved = data.lastPosition->GetValue();
    // A position off every map (written by hand, or by a fault) is as good as none.
    if (!std::isfinite(saved.x) || !std::isfinite(saved.y) || !std::isfinite(saved.z)) {
        Engine::Log::Warning(
            fmt::format("The saved last position ({}, {}, {}) is not finite: the character "
                        "starts at the initial spawn point",
                        saved.x, saved.y, saved.z));
        saved = Engine::Vector3{0.0f};
    }
    // The death flag is tested before the origin, so a character that died with nothing saved goes
    // to the open point nearest to the origin rather than to the initial one.
    if (data.dead->Value())
        return AssemblyCharacterSubsystem::GetClosestSpawnPosition(ctx, saved);
    // The limit applies to the squared length, so a position within 0.00001 of the origin counts
    // as not saved. If the location has no usable spawn point either, the saved position is used
    // as it is.
    const IRespawn* initial = glm::dot(saved, saved) < 1e-10f ? InitialSpawn(ctx) : nullptr;
    return initial != nullptr ? initial->Position() : saved;
}

// A saved health that is not a number or infinite, or that is used up, is made whole again; a death in the
// city costs nine tenths of it, a death inside a run nothing.
void RestoreHealth(Inventory::PlayerModel& player) {
    Core::Stat* maximum = nullptr;
    // Without a Health stat there is no maximum to restore to, and the record stays as it was.
    if (!Core::TryGetValue(player.stats, static_cast<int32_t>(Core::StatType::Health), maximum) ||
        maximum == nullptr)
        return;
    GameData::PlayerDataModel& data = *player.data;
    const double health = data.health->Value();
    // NaN needs its own test because it fails every comparison and would slip past the check for
    // used-up health. Negative infinity falls to the branch below. A finite health above the
    // maximum is kept.
    if (std::isnan(health) || health > std::numeric_limits<double>::max())
        data.health->Value(maximum->Value());
    else if (health <= 0.0)
        data.health->Value(data.dead->Value() && !data.inDungeon->Value() ? maximum->Value() * 0.1
                                                                          : maximum->Value());
}

// Takes everything that must outlive the body off it before it returns to its pool. A weapon still
// parented to the body would go along with it, and the hand IK would keep handles of a weapon it
// no longer holds. Does nothing when there is no body.
void TakeOffBody(Core::GameContext& ctx, CharacterCore& character) {
    Views::UnitView* body = character.unitView.Get();
    if (body == nullptr)
        return;
    if (Engine::HandIK* ik = body->weaponIK.Get())
        ik->ResetHandles();
    // The weapon waits on the character until the new body takes it.
    if (Views::WeaponView* weapon = character.weaponView.Get())
        weapon->transform().SetParent(&character.transform(), false);
    // The clip comes from the controller of this body's animator, so it is forgotten together with
    // the body.
    character.hasClip = false;
    character.clip = nullptr;
    character.unitView.Reset();
    character.view.Reset();
    Core::ReclaimPooled(ctx, body);
}

}  // namespace

CharacterCore* CharacterRunner::Current() const {
    Engine::GameObject* object = object_.Get();
    return object != nullptr ? object->GetComponent<CharacterCore>() : nullptr;
}

CharacterCore& CharacterRunner::Assemble(Core::GameContext& ctx, const Engine::Vector3& position) {
    Inventory::PlayerModel& player = Player(ctx);
    if (CharacterCore* previous = Current()) {
        // Its body and weapon go back to their pools rather than down with it.
        DestroyWeaponIfNeeded(ctx, *previous);
        // This has to follow the weapon's removal: DestroyWeaponIfNeeded reaches the aim arms
        // through unitView, which is cleared here.
        TakeOffBody(ctx, *previous);
        // The old character leaves the bins before the new one enters them, because
        // UpdateCharacterViewSubsystem dresses only the first entry.
        previous->published.Withdraw();
    }
    Engine::Destroy(object_.Get());
    Engine::GameObject* object = Engine::GameObject::Create(std::string(CharacterObjectName));
    object->transform().SetPosition(position);
    object_ = object;
    // What the zones of buildings and quest points notice: the player's tag on a solid body.
    object->SetTag("Player");
    auto* body = object->AddComponent<Engine::SphereCollider>();
    // The sphere's centre is 0.9 above the object's origin, so with a radius of 0.4 it spans
    // heights from 0.5 to 1.3.
    body->center = {0.0f, UpdateCharacterViewSubsystem::BodyHeight / 2.0f, 0.0f};
    body->radius = UpdateCharacterViewSubsystem::ZoneRadius;
    auto* core = object->AddComponent<CharacterCore>();
    core->root = &object->transform();
    // The body hangs under this child, so a change of skin leaves the character's own object and
    // its components in place.
    core->viewRoot = &Engine::GameObject::Create("ViewRoot", &object->transform())->transform();
    // The stats are the player's own and not a copy: a change to them reaches the character at
    // once, and the player model must outlive it.
    core->stats = &player.stats;
    core->model = &player;
    // Publishing comes last, when position, roots, stats and model are set, so whoever finds the
    // character in a bin can use them. It still has no body or weapon at this point.
    core->published.ToBin(ctx.GetBin<CharacterCore*>(), core);
    core->published.ToBin(ctx.GetBin<::Orvane::Camera::ICameraTarget*>(), core);
    return *core;
}

void CharacterRunner::Dispose() {
    // The bins hold plain pointers, so the character is withdrawn before its object is destroyed.
    if (CharacterCore* character = Current())
        character->published.Withdraw();
    Engine::Destroy(object_.Get());
    object_.Reset();
    CommandRunnerSubsystem::Dispose();
}

void AssemblyCharacterSubsystem::Run(AssemblyCharacterCommand command, Core::GameContext& ctx) {
    Inventory::PlayerModel& player = Player(ctx);
    GameData::PlayerDataModel& data = *player.data;
    // Whole again before the character is published: its health bar shows what it comes back with.
    RestoreHealth(player);
    Assemble(ctx, SavedPosition(ctx, data)).hitMask = PlayerHitMask;
    // Cleared only now, because RestoreHealth and SavedPosition above both choose by this flag.
    // Clearing it earlier would give full health and the place of death instead.
    data.dead->Value(false);
    // RestoreHealth has already read this flag as well. For an assembly inside a run it keeps its
    // saved value.
    if (!command.inDungeon)
        data.inDungeon->Value(false);
}

Engine::Vector3 AssemblyCharacterSubsystem::GetClosestSpawnPosition(Core::GameContext& ctx,
                                                                    const Engine::Vector3& lastPosition) {
    const Core::Bin<IGymRespawn*>& gyms = ctx.GetBin<IGymRespawn*>();
    // Only the first gym in the bin is asked, and distance plays no part. While it is locked, the
    // search falls back to the nearest open spawn point.
    if (gyms.elems.length > 0 && !gyms.elems.data[0]->IsLocked())
        return gyms.elems.data[0]->Position();
    const IRespawn* respawn = NearestRespawn(ctx, lastPosition);
    return respawn != nullptr ? respawn->Position() : lastPosition;
}

void ReviveCharacterSubsystem::Run(AssemblyCharacterCommand, Core::GameContext& ctx) {
    // Health and flags stay as saved here, unlike in the assembly. SavedPosition still honours the
    // death flag, so a record marked dead leads to a spawn point and not to the last position.
    Assemble(ctx, SavedPosition(ctx, *Player(ctx).data));
}

bool GetCurrentAnimationClip(const Engine::Animator& animator, std::string_view stateName,
                             const Engine::AnimationClip*& clip) {
    // Cleared first, so that a false result always comes with a null clip and never with one from
    // an earlier call.
    clip = nullptr;
    const Engine::AnimatorController* controller = animator.runtimeAnimatorController();
    if (controller == nullptr)
        return false;
    // The name is compared with that of the clip, not of the state, and states without a clip are
    // passed over.
    for (const Engine::AnimatorController::State& state : controller->states())
        if (state.clip != nullptr && state.clip->name() == stateName) {
            // The pointer is borrowed from the controller's state, which keeps the ownership; it
            // must not be used once that clip is gone.
            clip = state.clip.get();
            return true;
        }
    return false;
}

void UpdateCharacterViewSubsystem::Run(UpdateCharacterViewCommand, Core::GameContext& ctx) {
    Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    // No character (in a car, dying): nothing to dress; the next assembly queues a body again.
    if (characters.elems.length == 0) {
        Engine::Log::Info("The character is not ready: no body to put on");
        return;
    }
    CharacterCore& character = *characters.elems.data[0];
    const Inventory::SkinModel* skin = WornSkin(ctx);
    if (skin == nullptr || skin->staticData == nullptr) {
        Engine::Log::Warning("The player wears no skin: the character keeps its body");
        return;
    }
    // The old body comes off only after the skin has been found, so every early return above
    // leaves the character dressed as it was.
    TakeOffBody(ctx, character);
    Engine::Transform* parent = character.viewRoot != nullptr ? character.viewRoot : &character.transform();
    auto* body =
        Core::CreatePooled<Views::UnitView>(ctx, skin->staticData->key, Engine::Vector3(0.0f),
                                            Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), parent, true);
    DressFigure(body->gameObject(),
                FigureColors{skin->staticData->skin, skin->staticData->shirt, skin->staticData->trousers});
    // The character's animator and hand IK are replaced along with the body, since CreateWeapon
    // and SetUnarmedState reach them through the unit and would otherwise drive the body that went
    // back to the pool.
    character.unitView = body;
    character.view = &body->gameObject();
    character.animator = body->animator;
    character.weaponIK = body->weaponIK;
    // TakeOffBody parked the weapon on the character. It now moves to the new body, whose hand IK
    // has yet to learn the weapon's handles.
    if (Views::WeaponView* weapon = character.weaponView.Get()) {
        Engine::Transform* attachment =
            body->weaponAttachment != nullptr ? body->weaponAttachment : &body->transform();
        weapon->transform().SetParent(attachment, false);
        if (Engine::HandIK* ik = body->weaponIK.Get())
            ik->SetHandles(weapon->leftHandle, weapon->rightHandle);
        // No offset and no turn: the same local pose in which CreateWeapon places a new view.
        weapon->transform().SetLocalPosition(Engine::Vector3(0.0f));
        weapon->transform().SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (Engine::Animator* animator = body->animator.Get()) {
        // A reused body may still carry the flag from an earlier death.
        animator->SetBool("dead", false);
        // Without an animator or a clip of this name, hasClip stays false and clip null.
        character.hasClip = GetCurrentAnimationClip(*animator, "Running", character.clip);
    }
    character.hasView = true;
}

// The first equipped skin wins, and entries without data are skipped. The result points into the
// player's own list, so it is good only while that list is unchanged.
const Inventory::SkinModel* UpdateCharacterViewSubsystem::WornSkin(Core::GameContext& ctx) {
    const Inventory::PlayerModel* player = ctx.Find<Inventory::PlayerModel>();
    if (player == nullptr)
        return nullptr;
    for (const Inventory::SkinModel& skin : player->skinModels)
        if (skin.data != nullptr && skin.data->equipped->Value())
            return &skin;
    return nullptr;
}

void UpdateCharacterWeaponSubsystem::Run(UpdateCharacterWeaponCommand, Core::GameContext& ctx) {
    Inventory::PlayerModel* player = ctx.Find<Inventory::PlayerModel>();
    Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    if (player == nullptr || characters.elems.length == 0) {
        Engine::Log::Info("The character is not ready: no hands to arm");
        return;
    }
    for (int32_t i = 0; i < characters.elems.length; ++i) {
        // On the bike the hands hold the handlebars; the weapon comes back when the player gets off.
        if (player->data != nullptr && player->data->mounted->Value())
            return;
        CharacterCore& character = *characters.elems.data[i];
        Inventory::ItemSlotModel* slot = player->GetSlot(Items::ItemType::Weapon);
        // Needed on both paths: CreateWeapon would overwrite the handle of the old view, and
        // SetUnarmedState would leave the old weapon in the hands. The riding check comes earlier,
        // so a mounted character's weapon state is not touched.
        DestroyWeaponIfNeeded(ctx, character);
        // A missing slot and an empty one are treated alike and end in bare hands.
        if (slot != nullptr && slot->IsEquipped()) {
            const Items::ItemModel& item = player->GetItem(slot->ItemId());
            CreateWeapon(player->GetItemView(slot->ItemId()), *item.staticData, character, ctx,
                         item.AbilityUnlocked());
        } else {
            SetUnarmedState(character);
        }
    }
}

}  // namespace Orvane::Features::Character
