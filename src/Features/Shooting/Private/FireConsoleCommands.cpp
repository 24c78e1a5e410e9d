/*
 * Adds console commands that fire a weapon at the nearest live enemy, report the shots in flight
 * and their hits, and set or print the aim. The handlers share one record in a runtime slot,
 * holding the game context and the hit total taken at the last fire, which the shot report
 * subtracts. Registering fills that slot, and removal with the same context empties it and must
 * come before the context dies, since the slot keeps a bare pointer. Requests that cannot be met
 * end in a ConsoleError.
 */
#include "Features/Shooting/Private/FireConsoleCommands.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/KeyNames.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/CharacterWeapon.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Input/InputSubsystem.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Shooting/Private/BulletSystems.h"
#include "Features/Views/WeaponView.h"
#include "Features/Weapons/WeaponBehaviour.h"

namespace Orvane::Features::Shooting {

using Character::CharacterCore;
using Character::UnitCore;
using Engine::Console;
using Engine::ConsoleError;

namespace {

// The names to unregister, which must match those passed to AddCommand below. A command left out
// here would outlive its context and then dereference the null pointer of the emptied slot.
constexpr const char* FireCommands[] = {"fire", "print shots", "aim", "print aim"};

// State kept between commands. The context is borrowed, not owned, and hitsAtFire is a snapshot of
// the running total in ShotLog, so no counter there has to be reset.
struct FireDriven {
    Core::GameContext* ctx = nullptr;
    int64_t hitsAtFire = 0;
};

// The first character in the bin is the one all these commands act on. An empty bin or a null
// first entry throws, so callers can use the reference without checking.
CharacterCore& FiringCharacter(Core::GameContext& ctx) {
    const Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    if (characters.elems.length == 0 || characters.elems.data[0] == nullptr)
        throw ConsoleError("no character to fire");
    return *characters.elems.data[0];
}

// Compares squared distances on the ground plane, which order the same as real ones without a
// square root. An offset of (3, 10, 4) counts as 9 + 16 = 25, its height ignored. The strict
// comparison keeps the earlier enemy on a tie, and null comes back when no enemy is alive.
UnitCore* Nearest(Core::GameContext& ctx, const UnitCore& from) {
    UnitCore* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Enemies::EnemyCore* enemy : ctx.GetBin<Enemies::EnemyCore*>()) {
        // Written as a negation so that a NaN health is skipped as well as zero or less.
        if (enemy == nullptr || !(enemy->Health() > 0.0))
            continue;
        const Engine::Vector3 d = enemy->Position() - from.Position();
        const float distance = d.x * d.x + d.z * d.z;
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

// Works in a fixed order: check the key, equip if needed, find a target, ready the weapon, turn,
// then fire. The equipping comes before the search for a target, so a run that ends with no live
// enemy has still changed the weapon in hand.
void Fire(FireDriven& driven, Console& console, const std::string& key) {
    Core::GameContext& ctx = *driven.ctx;
    Items::ItemStaticData* item = nullptr;
    // An unknown key, a null entry and an item that is not a weapon share one error. TryGet has to
    // come first, because it fills the item that the later tests read.
    if (!Core::TryGet(ctx.GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(key), item) ||
        item == nullptr || item->type != Game::ItemType::Weapon)
        throw ConsoleError(fmt::format("'{}' is no weapon (the items: {})", Engine::Printable(key),
                                       Core::KeyNames(ctx.GetKeyBin<Items::ItemStaticData*>())));
    CharacterCore& character = FiringCharacter(ctx);
    // Firing the same weapon again skips this block, so repeated commands do not create another
    // item each time. The bullet key is compared too, since two weapons may share a type and
    // differ in what they shoot.
    if (character.Weapon.type != item->weaponType || character.Weapon.bulletKey != item->bulletKey) {
        Inventory::PlayerRepository* players = ctx.Find<Inventory::PlayerRepository>();
        if (players == nullptr)
            throw ConsoleError("no player to give the weapon to");
        try {
            Items::ItemModel& given = players->CreateItem(key, Game::Rarity::Common, 1, 1, false);
            players->EquipItem(given);
        } catch (const std::exception& e) {
            // Rethrown as a ConsoleError that keeps the cause and adds the weapon's key.
            throw ConsoleError(fmt::format("cannot equip {}: {}", key, e.what()));
        }
        // The character takes the weapon in hand once the equipment is assembled; arm it now.
        if (character.Weapon.type != item->weaponType)
            Character::CreateWeapon(item->viewKey, *item, character, ctx, false);
    }
    UnitCore* target = Nearest(ctx, character);
    if (target == nullptr)
        throw ConsoleError("no live enemy to fire at (spawn dummy X Z)");
    // Fired by hand: ready at once, whatever the cadence, the magazine or the spin-up.
    character.lastShot = -std::numeric_limits<double>::infinity();
    character.isReload = false;
    // A weapon that overheats starts from 0. Any other gets its ammunition stat cut to a whole
    // number but at least 1: 30.9 gives 30, and 0.6 is cut to 0 and raised to 1.
    character.bullets =
        character.Weapon.overheat
            ? 0
            : std::max(1, static_cast<int32_t>(character.GetStatValueSafe(Core::StatType::Ammunition)));
    character.spin = 1.0f;
    character.TriggerDoubleMeleeAttack = false;
    Engine::Transform& view = character.viewRoot != nullptr ? *character.viewRoot : character.Transform();
    const Engine::Vector3 to = target->Position() - character.Position();
    // The height is dropped so that the view turns level, even towards a target above or below.
    view.SetRotation(LookRotation(Engine::Vector3(to.x, 0.0f, to.z)));
    // Taken before the shot, so a hit resolved inside FireWeapon still counts as coming after this
    // fire.
    driven.hitsAtFire = ctx.Get<ShotLog>()->hits;
    const bool fired = Weapons::FireWeapon(character, ctx, target);
    // This distance includes height, unlike the one that chose the target: an offset of (3, 10, 4)
    // prints as 11.2 m.
    console.Print(fmt::format("fire {}: {} at {:.1f} m", key, fired ? "fired" : "held", glm::length(to)));
}

// Hits since the last fire are a difference of totals: 12 at the fire and 15 now print 3. Before
// the first fire the snapshot is 0, so the whole total is shown.
void PrintShots(const FireDriven& driven, Console& console) {
    Core::GameContext& ctx = *driven.ctx;
    const ShotLog& log = *ctx.Get<ShotLog>();
    // The log's per-frame count belongs to the frame stored beside it. If that is not the current
    // frame the count is stale, and 0 is printed instead.
    const int32_t thisFrame = log.frame == Engine::Time::frameCount() ? log.hitsThisFrame : 0;
    console.Print(
        fmt::format("shots: {} in flight, {} landed missiles, {} hits this frame, {} since the last fire",
                    ctx.GetBin<BulletView*>().elems.length, ctx.GetBin<BulletMissileData>().elems.length,
                    thisFrame, log.hits - driven.hitsAtFire));
}

// Null when there is no input provider or it has no aim stick; callers must handle both.
Engine::Joystick* AimStick(Core::GameContext& ctx) {
    const Core::Bin<Input::InputProvider*>& providers = ctx.GetBin<Input::InputProvider*>();
    return providers.elems.length > 0 && providers.elems.data[0] != nullptr ? providers.elems.data[0]->aimJoystick
                                                                            : nullptr;
}

std::string AimName(Character::AimType type) {
    return type == Character::AimType::Manual ? "manual" : "auto";
}

// The aim type, and with manual aim where the aim stick points (x and z, cut to length 1).
void SetAim(FireDriven& driven, Console& console, const Console::Arguments& arguments) {
    CharacterCore& character = FiringCharacter(*driven.ctx);
    const std::string& mode = arguments.words[0];
    if (mode != "auto" && mode != "manual")
        throw ConsoleError(fmt::format("the aim is auto or manual, not '{}'", Engine::Printable(mode)));
    // The command accepts one to three words, so a lone X gets through the console's own count and
    // is refused here.
    if (arguments.words.size() == 2)
        throw ConsoleError("the aim stick needs both X and Z");
    // Stays zero when no coordinates are given, so a plain "auto" or "manual" also releases a
    // stick held by an earlier command.
    Engine::Vector2 stick{0.0f};
    if (arguments.words.size() == 3) {
        if (mode != "manual")
            throw ConsoleError("only manual aim follows the aim stick");
        stick = {Engine::ReadCoordinate(arguments.words[1]), Engine::ReadCoordinate(arguments.words[2])};
    }
    Engine::Joystick* aim = AimStick(*driven.ctx);
    // The last check before anything changes: a refused command leaves both the aim type and the
    // stick as they were.
    if (aim == nullptr && arguments.words.size() == 3)
        throw ConsoleError("there are no touch controls to hold the aim stick");
    character.aimType = mode == "manual" ? Character::AimType::Manual : Character::AimType::Auto;
    if (aim != nullptr)
        aim->SetInput(stick);
    // Read back from the stick, so the output shows the direction it really holds, not the numbers
    // typed.
    const Engine::Vector2 held = aim != nullptr ? aim->Direction() : Engine::Vector2(0.0f);
    console.Print(fmt::format("aim {}, stick ({:.2f}, {:.2f})", mode, held.x, held.y));
}

void PrintAim(FireDriven& driven, Console& console) {
    CharacterCore& character = FiringCharacter(*driven.ctx);
    const Engine::Transform& view =
        character.viewRoot != nullptr ? *character.viewRoot : character.Transform();
    const Engine::Vector3 forward = view.forward();
    // With x as the first argument, 0 degrees is along +z and 90 along +x. The result lies between
    // -180 and 180, so facing -x gives -90, which becomes 270 below.
    double facing = glm::degrees(std::atan2(forward.x, forward.z));
    if (facing < 0.0)
        facing += 360.0;
    // The closest enemy is read only while hasTarget is set, and may still be null, which also
    // prints as no target.
    const UnitCore* target = character.hasTarget ? character.closestEnemy.Get() : nullptr;
    const std::string locked =
        target != nullptr ? fmt::format("target at {:.1f} m", glm::length(target->Position() - character.Position()))
                          : std::string("no target");
    const Views::WeaponView* weapon = character.weaponView.Get();
    // Stays null without a weapon view or a spray, and the report then leaves the spray out
    // altogether.
    const Engine::ParticleSystem* spray = weapon != nullptr ? weapon->SprayParticleSystem() : nullptr;
    console.Print(fmt::format("aim: {}, facing {:.0f} degrees, {}{}", AimName(character.aimType), facing, locked,
                              spray == nullptr         ? ""
                              : spray->isEmitting()    ? ", spraying"
                                                       : ", spray off"));
}

}  // namespace

void AddFireConsoleCommands(Core::GameContext& ctx) {
    // Set before the commands exist, as their lambdas capture nothing and look the slot up on each
    // call. Registering again points them at the new context and resets the snapshot to 0.
    Engine::Runtime::Slot<FireDriven>() = FireDriven{&ctx, 0};
    Console& console = Console::Current();
    console.AddCommand("fire", "WEAPON_KEY: equips the weapon and fires it at the nearest enemy", 1, 1,
                       [](Console& c, const Console::Arguments& a) {
                           Fire(Engine::Runtime::Slot<FireDriven>(), c, a.words[0]);
                       });
    console.AddCommand(
        "print shots", ": projectiles in flight and the hits resolved this frame and since the last fire", 0,
        0, [](Console& c, const Console::Arguments&) { PrintShots(Engine::Runtime::Slot<FireDriven>(), c); });
    console.AddCommand("aim", "auto|manual [X Z]: the aim type; manual aim turns to the aim stick held at X Z", 1,
                       3, [](Console& c, const Console::Arguments& a) {
                           SetAim(Engine::Runtime::Slot<FireDriven>(), c, a);
                       });
    console.AddCommand("print aim", ": the aim type, where the character faces and its target", 0, 0,
                       [](Console& c, const Console::Arguments&) {
                           PrintAim(Engine::Runtime::Slot<FireDriven>(), c);
                       });
}

void RemoveFireConsoleCommands(const Core::GameContext& ctx) {
    // The runtime is tested first because the slot is reached through it. A context that no longer
    // owns the slot returns here, leaving the commands of the one that replaced it in place.
    if (Engine::Runtime::TryCurrent() == nullptr || Engine::Runtime::Slot<FireDriven>().ctx != &ctx)
        return;
    Engine::Runtime::Slot<FireDriven>() = FireDriven{};
    for (const char* name : FireCommands)
        Console::Current().RemoveCommand(name);
}

}  // namespace Orvane::Features::Shooting
