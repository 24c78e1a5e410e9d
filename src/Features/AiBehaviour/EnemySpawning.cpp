/*
 * Brings enemies into the world and takes them out again, depending on how far the camera is from
 * their spawners. Each frame the track system measures that distance, raises the live count of a
 * spawner that is due, turns its config into a command and runs it at once. The command fills a
 * pooled core and gives it body, weapon, bars, brain and map marker; the destroy command takes
 * these off and returns the core. Because cores are reused, a field added to the core must be set
 * on spawn or cleared on destroy, or the next enemy inherits it.
 */
#include "Features/AiBehaviour/EnemySpawning.h"

#include <cmath>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Log.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/AI/AiBrain.h"
#include "Features/AiBehaviour/EnemyTimeline.h"
#include "Features/AiBehaviour/Private/EnemyLooks.h"
#include "Features/AiBehaviour/Private/SpawnTimerBar.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/CharacterWeapon.h"
#include "Features/Enemies/EnemyArchetype.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnCommands.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Minimap/PlayerMapElement.h"
#include "Features/StatusEffects/StatusEffectCommands.h"
#include "Features/UI/DummyBar.h"
#include "Features/UI/HpBarView.h"
#include "Features/Views/UnitView.h"
#include "Game/CameraCore.h"
#include "Game/UI/StyleProvider.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::AiBehaviour {

using Enemies::EnemyCore;
using Enemies::EnemySpawnModel;

namespace {
// Over the head.
const Engine::Vector3 BarOffset{0.0f, 2.0f, 0.0f};
// Compared with squared lengths, so a vector shorter than about 0.00001 counts as zero, for scales
// and look directions alike.
constexpr float ZeroScaleEpsilon = 1e-10f;
// Masks of the layers an enemy's hits land on.
constexpr int32_t EnemyHitMask = 1025;
constexpr float RangedChaseMultiplier = 1.07f;
// Squared units either side of the spawn distance in which nothing changes.
constexpr float SpawnHysteresis = 100.0f;
// No push, however hard, throws an enemy faster.
constexpr float MaxEnemySpeed = 20.0f;

// Turns a look direction into a rotation. With no direction, or one of almost no length, it gives
// the identity, since normalizing such a vector would divide by nearly zero.
Engine::Quaternion Facing(const std::optional<Engine::Vector3>& look) {
    if (!look || glm::dot(*look, *look) < ZeroScaleEpsilon)
        return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::quatLookAtLH(glm::normalize(*look), Engine::Vector3(0.0f, 1.0f, 0.0f));
}

// Only the first character's multiplier counts. With no character in the world the factor is 1, so
// money is shown unscaled.
double DropFactor(Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    return characters.elems.length > 0 ? characters.elems.data[0]->DropMultiplier() : 1.0;
}

// Rebuilds the bar's list of rewards from the spawn's drops and the first special drop. Both
// sources are optional, and with neither the list stays empty.
void ShowCosts(Core::GameContext& ctx, UI::HpBarView& bar, const Enemies::SpawnEnemyCommand& command) {
    bar.ClearCostCurrencies(ctx);
    if (command.spawn != nullptr) {
        // Money alone is scaled: 50 at a factor of 1.5 shows as 75, while the drops below show
        // their plain value.
        const double money = DropFactor(ctx) * command.spawn->GetMoney();
        if (money > 0.0)
            bar.SetCost("Money", "Money", money, ctx);
        // Money is skipped in this list because the scaled amount is already on the bar; item
        // tokens and drops of zero or less are left out too.
        if (const auto* drops = command.spawn->GetDrops())
            for (const GameResources::ResourceData& drop : *drops)
                if (drop.value > 0.0 && drop.key != "ItemToken" && drop.key != "Money")
                    bar.SetCost(drop.key, drop.key, drop.value, ctx);
    }
    if (command.specialDrop != nullptr) {
        GameReward::RewardList specials;
        command.specialDrop->GetSpecialDrops(ctx, specials);
        if (specials.length > 0 && specials.data[0]) {
            GameReward::IReward& first = *specials.data[0];
            // Construct runs before the key, icon and amount are read from the reward.
            first.Construct(ctx);
            bar.SetCost(first.Key(), first.Icon(), first.Amount(), ctx);
        }
    }
}

// Gives null when no style is filed under the key. Callers must check: the bar then keeps the
// style it has, and the map marker gets no colour.
const Game::UI::HpBarStyle* StyleOf(Core::GameContext& ctx, bool boss) {
    Game::UI::HpBarStyle* style = nullptr;
    Core::TryGet(ctx.GetKeyBin<Game::UI::HpBarStyle*>(), Core::StringHash(boss ? "boss" : "enemy"), style);
    return style;
}

// The body of view `key` from its pool under the enemy's view root, alive; a key without a pool is a
// content fault that leaves the enemy unseen rather than stopping the frame.
void PutOnBody(Core::GameContext& ctx, EnemyCore& enemy, const std::string& key) {
    auto* pools = ctx.Find<Core::CompositePool<Views::UnitView>>();
    if (enemy.viewRoot == nullptr || pools == nullptr)
        return;
    if (pools->pools.find(key) == pools->pools.end()) {
        Engine::Log::Warning("No body \"" + key + "\" for an enemy of " + enemy.spawnKey +
                             ": it walks unseen");
        return;
    }
    auto* body = Core::CreatePooled<Views::UnitView>(
        ctx, key, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), enemy.viewRoot, true);
    // The body's own scale goes back to one, so the scale given to the enemy's root sets its size.
    body->transform().SetLocalScale(Engine::Vector3(1.0f));
    // The core keeps direct references into the body. TakeOffBody has to drop all of them, or a
    // pooled core would still point at a view that another enemy may be wearing.
    enemy.unitView = body;
    enemy.animator = body->animator;
    enemy.weaponIK = body->weaponIK;
    enemy.hasView = body->hasSkinnedMesh;
    body->SetAliveVisibles(true);
}

// Cleans the body while the core still refers to it, gives it back, and only then drops the
// references. An enemy that never got a body passes through unharmed, as each part is checked.
void TakeOffBody(Core::GameContext& ctx, EnemyCore& enemy) {
    if (Engine::Animator* animator = enemy.animator.Get()) {
        // The flags live in the body's animator, so they are cleared before the body is reused;
        // otherwise the next wearer would begin dead or stunned.
        animator->SetBool("dead", false);
        animator->SetBool("inStun", false);
    }
    if (Views::UnitView* body = enemy.unitView.Get()) {
        if (Engine::HandIK* ik = body->weaponIK.Get())
            ik->ResetHandles();
        Core::ReclaimPooled(ctx, body);
    }
    enemy.unitView.Reset();
    enemy.animator.Reset();
    enemy.weaponIK.Reset();
    enemy.hasView = false;
}

// Releases a meter the core still holds before deciding anything, so a repeated call cannot leave
// two. The indestructible flag is cleared as well as set, which makes a core that once served as a
// dummy killable in its next life.
void GiveDummyBar(Core::GameContext& ctx, EnemyCore& enemy, bool isDummy) {
    if (Engine::Component* old = enemy.dummyBar.Get())
        UI::ReleaseDummyBar(ctx, *old);
    enemy.dummyBar.Reset();
    enemy.isIndestructible = false;
    if (!isDummy)
        return;
    enemy.dummyBar = UI::ShowDummyBar(ctx, enemy);
    enemy.isIndestructible = true;
}

// Pictogram types other than Resource fall back to the enemy sign. Only bosses pass a colour,
// taken from the boss bar style if there is one.
void PutOnMap(Core::GameContext& ctx, EnemyCore& enemy, const Enemies::SpawnEnemyCommand& command) {
    const Minimap::UnitPictogram pictogram =
        command.overridePictogramType == Enemies::EnemyPictogram::Resource ? Minimap::UnitPictogram::Resource
                                                                           : Minimap::UnitPictogram::Enemy;
    const Game::UI::HpBarStyle* style = command.boss ? StyleOf(ctx, true) : nullptr;
    enemy.onMap =
        Minimap::CreateUnitMapElement(ctx, enemy, pictogram, style != nullptr ? &style->color : nullptr);
}

// Without a pool for bars the enemy simply has none: the destroy command reset the reference, so
// no old bar is left behind. Maximum and value both take the command's health, so the bar starts
// full.
void GiveBar(Core::GameContext& ctx, EnemyCore& enemy, const Enemies::SpawnEnemyCommand& command) {
    if (ctx.Find<Core::ComponentPool<UI::HpBarView>>() == nullptr)
        return;
    auto* bar = Game::UI::WorldCanvas::Create<UI::HpBarView>(ctx, &enemy.Transform(), BarOffset);
    bar->SetMaxValue(static_cast<float>(command.health));
    bar->SetValue(static_cast<float>(command.health));
    bar->SetState(false, command.boss);
    if (const Game::UI::HpBarStyle* style = StyleOf(ctx, command.boss))
        bar->SetStyle(*style);
    ShowCosts(ctx, *bar, command);
    enemy.hpBarView = bar;
}
}  // namespace

// With a centre x of 10 and a size x of 6 the offset lies between -3 and 3, so x falls between 7
// and 13. The size's y is ignored, and a size of zero gives the centre itself.
Engine::Vector3 GetFreePoint(const Engine::Vector3& position, const Engine::Vector3& size) {
    Engine::Random& random = Engine::Random::Global();
    const float x = random.Range(-size.x / 2.0f, size.x / 2.0f);
    const float z = random.Range(-size.z / 2.0f, size.z / 2.0f);
    return {position.x + x, position.y, position.z + z};
}

// Needs the spawner's config to be set, and does not raise the live count, which the caller does
// first. The command points at the spawner, its stats and the archetype's weapon rather than
// copying them, and the spawned core keeps several of these pointers, so the spawner must outlive
// the enemy and not just this call.
Enemies::SpawnEnemyCommand BuildSpawnCommand(Core::GameContext& ctx, EnemySpawnModel& spawner) {
    const Enemies::EnemySpawnConfig& config = *spawner.staticData;
    Enemies::SpawnEnemyCommand command;
    command.health = spawner.Health;
    command.position = config.position;
    command.size = config.size;
    command.scale = config.scale;
    command.key = config.view;
    command.damage = spawner.Damage;
    command.attackRange = config.attackRange;
    command.spawnKey = config.key;
    command.stats = &spawner.stats.map;
    command.aggroRange = config.aggroRange;
    command.boss = config.boss;
    command.autoTarget = config.autoTarget;
    command.special = config.special;
    command.isDummy = config.isDummy;
    command.spawn = &spawner;
    command.specialDrop = &spawner;
    if (!config.guardingSpawners.empty())
        command.guardsSpawners = config.guardingSpawners;
    // Speed, brain and weapon come from the archetype. Without one the command keeps its defaults
    // for them.
    if (const Enemies::EnemyArchetype* archetype = config.archetype) {
        command.ms = archetype->ms;
        command.brain = AI::FindBrain(ctx, archetype->brain);
        if (archetype->weapon) {
            command.gun = archetype->weapon->key;
            command.weapon = &*archetype->weapon;
        }
    }
    // The dummy case is tested first, so a dummy that is also stationary faces down negative z and
    // does not get the resource pictogram. Enemies that are neither have no look direction, which
    // Facing turns into the identity.
    if (config.isDummy) {
        command.lookDirection = Engine::Vector3(0.0f, 0.0f, -1.0f);
    } else if (config.isStationary) {
        // A random heading about the vertical axis: 0 degrees gives (0, 0, 1) and 90 degrees gives
        // (1, 0, 0).
        const float angle = glm::radians(Engine::Random::Global().Range(-180.0f, 180.0f));
        command.lookDirection = Engine::Vector3(std::sin(angle), 0.0f, std::cos(angle));
        command.overridePictogramType = Enemies::EnemyPictogram::Resource;
    }
    return command;
}

// The order of steps matters: the weapon decides whether the enemy is ranged before the chase
// multiplier is chosen, the stats are in place before the ammunition is read, and the brain
// receives the unit only once its fields are filled.
void EnemySpawnSubsystem::Run(Enemies::SpawnEnemyCommand command, Core::GameContext& ctx) {
    const Engine::Vector3 point = GetFreePoint(command.position, command.size);
    auto& pool = *ctx.Get<Core::ComponentPool<EnemyCore>>();
    EnemyCore& enemy = *Core::Get(pool, ctx);
    Engine::Transform& root = enemy.Transform();
    root.SetPositionAndRotation(point, Facing(command.lookDirection));
    // A zero scale is read as none given and becomes one, since an enemy scaled to nothing could
    // not be seen.
    const bool zeroScale = glm::dot(command.scale, command.scale) < ZeroScaleEpsilon;
    root.SetLocalScale(zeroScale ? Engine::Vector3(1.0f) : command.scale);
    if (enemy.viewRoot != nullptr)
        enemy.viewRoot->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    enemy.viewKey = command.key;
    enemy.spawnKey = command.spawnKey;
    enemy.hitFlashing = false;
    enemy.lastReceivedDamageTime = -1.0f;
    PutOnBody(ctx, enemy, command.key);
    DressEnemy(enemy, command.key);

    // Set on every spawn: a pooled core still holds the last enemy's numbers.
    enemy.damage = command.damage;
    enemy.isRanged = false;
    if (command.weapon != nullptr) {
        Character::CreateWeapon(command.weapon->viewKey, *command.weapon, enemy, ctx, false);
        enemy.isRanged = !command.weapon->melee;
        // For an armed enemy the damage stat, when present, replaces the command's damage. An
        // unarmed one keeps the command's figure.
        if (command.stats != nullptr) {
            Core::Stat* stat = nullptr;
            if (Core::TryGetValue(*command.stats, static_cast<int32_t>(Core::StatType::Damage), stat))
                enemy.damage = stat->Value();
        }
    } else {
        Character::SetUnarmedState(enemy);
    }
    // Set before the ammunition is read, so the count is asked of this enemy's stats and not the
    // last one's. The cast drops any fraction: 7.9 gives 7 bullets.
    enemy.stats = command.stats;
    enemy.health = command.health;
    enemy.bullets = static_cast<int32_t>(enemy.GetStatValueSafe(Core::StatType::Ammunition));
    enemy.isReload = false;
    enemy.timer = 0.0f;
    enemy.lastShot = 0.0;

    if (!command.withoutHpBar)
        GiveBar(ctx, enemy, command);
    enemy.isDummy = command.isDummy;
    GiveDummyBar(ctx, enemy, command.isDummy);
    enemy.LastAttackDamage = 0.0;

    enemy.withoutHpBar = command.withoutHpBar;
    enemy.shootingDistance = command.attackRange;
    enemy.patrolData = command.patrolData;
    enemy.brain = command.brain;
    enemy.spawnKey = command.spawnKey;
    // Relies on the weapon branch above having settled isRanged; melee and unarmed enemies get a
    // plain 1.
    enemy.chaseShootingDistanceMult = enemy.isRanged ? RangedChaseMultiplier : 1.0f;
    enemy.awareRadius = command.aggroRange;
    enemy.autoTarget = command.autoTarget;
    enemy.isBoss = command.boss;
    enemy.special = command.special;
    enemy.recruit = command.forceRecruit;
    enemy.specialDrop = command.specialDrop;
    enemy.inDeath = false;
    enemy.stunRecoverDuration = 0.0f;
    enemy.WaitForAction = false;
    // Guard state starts afresh with the command's list, not defeated and with a count of zero.
    enemy.guardsSpawners = command.guardsSpawners;
    enemy.GuardsDefeated(false);
    enemy.guardsSpawnerCount = 0;
    if (auto* body = enemy.gameObject().GetComponent<Engine::Rigidbody>())
        body->maxLinearVelocity = MaxEnemySpeed;

    // These hold the centre of the spawn area, not the scattered point the root was placed on.
    // Together with the size they describe the whole area.
    enemy.spawnPoint = command.position;
    enemy.position = command.position;
    enemy.spawnSize = command.size;
    if (command.brain != nullptr)
        command.brain->AddUnit(enemy);

    enemy.hitMask = EnemyHitMask;
    if (enemy.col != nullptr)
        enemy.col->SetEnabled(true);
    if (Engine::NavMeshAgent* agent = enemy.agent.Get()) {
        agent->SetEnabled(true);
        // Onto the mesh where it stands, whether the core is new or came back from the pool.
        agent->Warp(point);
        // A speed of zero or less in the command means none given, and the agent keeps the one it
        // has.
        agent->speed = static_cast<float>(command.ms > 0.0 ? command.ms : agent->speed);
        agent->updateRotation = false;
        // Agents with different priorities can give way to one another where their paths cross.
        agent->avoidancePriority = Engine::Random::Global().Range(1, 100);
    }
    Core::Add(ctx.GetBin<EnemyCore*>(), &enemy);
    enemy.spawn = command.spawn;
    PutOnMap(ctx, enemy, command);
    if (command.spawn != nullptr)
        command.spawn->Track(enemy);
    // The label goes by the spawner, not the single enemy: after one kill today, each later spawn
    // of that group is logged as a respawn. Spawns that come from another kind of source are
    // logged as plain spawns.
    const auto* spawner = dynamic_cast<const EnemySpawnModel*>(command.spawn);
    const bool again = spawner != nullptr && spawner->data != nullptr && spawner->data->dayKillCount->Value() > 0;
    Record(ctx, again ? EnemyEvent::Respawned : EnemyEvent::Spawned, enemy);
}

// Reverses the spawn command; a null enemy is ignored. The enemy leaves its brain and the live
// list first, so whatever the later steps set off no longer finds it there.
void EnemyDestroySubsystem::Run(Enemies::DestroyEnemyCommand command, Core::GameContext& ctx) {
    EnemyCore* enemy = command.enemyCore;
    if (enemy == nullptr)
        return;
    if (enemy->brain != nullptr)
        enemy->brain->RemoveUnit(*enemy);
    Core::Remove(ctx.GetBin<EnemyCore*>(), enemy);
    Character::DestroyWeaponIfNeeded(ctx, *enemy);
    if (auto* body = enemy->gameObject().GetComponent<Engine::Rigidbody>()) {
        body->velocity = Engine::Vector3(0.0f);
        body->isKinematic = true;
    }
    if (Engine::NavMeshAgent* agent = enemy->agent.Get()) {
        // The path is dropped while the agent is still enabled. The next spawn enables it again
        // and warps it to its new place.
        agent->ResetPath();
        agent->SetEnabled(false);
    }
    if (StatusEffects::StatusEffectsContainer* statuses = enemy->Statuses()) {
        // Dispelling edits the list: take the keys first.
        std::vector<std::string> keys;
        for (const auto& effect : statuses->EnumerateAll())
            keys.push_back(effect->Key());
        // Each dispel runs at once, so the effects are handled while the enemy still has its body.
        for (const std::string& key : keys)
            Core::ExecuteImmediate(ctx, StatusEffects::DispelStatusEffectCommand{{}, key, enemy});
    }
    enemy->stunRecoverDuration = 0.0f;
    TakeOffBody(ctx, *enemy);
    if (UI::HealthBar* bar = enemy->hpBarView.Get())
        bar->Release(ctx);
    enemy->hpBarView.Reset();
    enemy->guardsSpawners.reset();
    if (Engine::Component* meter = enemy->dummyBar.Get())
        UI::ReleaseDummyBar(ctx, *meter);
    enemy->dummyBar.Reset();
    // Nothing of this enemy may reach the next one the pool hands out.
    enemy->damage = 0.0;
    enemy->brain = nullptr;
    enemy->patrolData = nullptr;
    enemy->specialDrop = nullptr;
    // Kept in a local because the core's own pointer must be cleared before the core goes back to
    // the pool, while the spawner is told last.
    Enemies::IEnemySpawn* spawn = enemy->spawn;
    enemy->spawn = nullptr;
    Core::Reclaim(*ctx.Get<Core::ComponentPool<EnemyCore>>(), enemy, ctx, true);
    if (enemy->onMap)
        Minimap::RemoveMapElement(ctx, *enemy);
    enemy->onMap = false;
    if (spawn != nullptr)
        spawn->RemoveUnit(*enemy);
}

// Goes from the last instance to the first, since destroying an enemy tells its spawner and may
// shorten this very list. With three instances i takes 2, 1 and 0; the test comes before the
// decrement, so an empty list never enters the loop.
void ClearSpawner(Core::GameContext& ctx, EnemySpawnModel& spawner) {
    for (std::size_t i = spawner.instances.size(); i-- > 0;) {
        // Guards against a destroy that removed more than one entry.
        if (i >= spawner.instances.size())
            continue;
        // Logged before the destroy, while the core still belongs to this enemy.
        Record(ctx, EnemyEvent::Cleared, *spawner.instances[i]);
        Core::ExecuteImmediate(ctx, Enemies::DestroyEnemyCommand{{}, spawner.instances[i]});
    }
    // List and count are emptied outright, whatever the removals left, so the spawner starts from
    // zero when the camera returns.
    spawner.instances.clear();
    spawner.amount = 0;
}

void UpdateSpawnMarker(Core::GameContext& ctx, EnemySpawnModel& spawner) {
    Enemies::EnemySpawnCore* core = Enemies::FindSpawnCore(ctx, spawner.staticData->key);
    // A marker given late (no minimap at start-up) starts as the spawner stands now.
    const bool fresh = core != nullptr && !core->marked && Enemies::EnsureSpawnMarker(ctx, *core);
    if (spawner.HiddenOnMap == spawner.ShouldBeHiddenOnMap() && !fresh)
        return;
    // The flag is stored even when there is no marker to update, so later calls compare with the
    // present state.
    spawner.HiddenOnMap = spawner.ShouldBeHiddenOnMap();
    if (core != nullptr && core->marked)
        Minimap::UpdateSpawnMapElement(ctx, *core, spawner.HiddenOnMap);
}

void EnemySpawnTrackSystem::ReadData(const Engine::AssetNode& node) {
    instancesPerFrame = node.OptionalInt32("instancesPerFrame").value_or(instancesPerFrame);
    distanceToSpawn = node.OptionalFloat("distanceToSpawn").value_or(distanceToSpawn);
    // With a budget of 0 the update loop would stop before its first spawner, which would also end
    // clearing and timer bars.
    if (instancesPerFrame < 1)
        node.Fail("instancesPerFrame must be 1 or more");
    // At 100 the spawn limit would be 100 - 100 = 0, and a squared distance is never below 0, so
    // nothing would ever spawn.
    if (distanceToSpawn <= SpawnHysteresis)
        node.Fail("distanceToSpawn must be above 100 (squared units)");
}

// Must run before the first update, which gets no context of its own and uses this pointer
// unchecked.
void EnemySpawnTrackSystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
}

// Every camera walks the list from the start with its own budget, so two cameras can spawn twice
// as many in a frame. Once the budget is spent the walk ends, and the spawners after that point
// wait for a later frame, for clearing, markers and timers as well.
void EnemySpawnTrackSystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::GameContext& ctx = *gameContext;
    Core::KeyBin<EnemySpawnModel*>& spawners = ctx.GetKeyBin<EnemySpawnModel*>();
    const Core::Bin<Game::CameraCore*>& cameras = ctx.GetBin<Game::CameraCore*>();
    for (int32_t c = 0; c < cameras.elems.length; ++c) {
        const Engine::Vector3 eye = cameras.elems.data[c]->position;
        currentInstances = 0;
        for (int32_t i = 0; i < spawners.iteration.length && currentInstances < instancesPerFrame; ++i) {
            EnemySpawnModel& spawner = *Core::GetByIndex(spawners, i);
            if (spawner.staticData == nullptr || spawner.data == nullptr)
                continue;
            const float d = HorizontalSqr(eye, spawner.staticData->position);
            // With the default 3600, spawning happens below 3500 (about 59.2 units) and clearing
            // above 3700 (about 60.8). At 60 units the square is 3600 and neither happens, so a
            // camera hovering at the edge does not make enemies flicker.
            if (d < distanceToSpawn - SpawnHysteresis) {
                if (Enemies::ShouldSpawn(spawner, vars.totalSeconds)) {
                    // The count goes up before the command is built, as the console's spawn also
                    // does it.
                    ++spawner.amount;
                    Core::ExecuteImmediate(ctx, BuildSpawnCommand(ctx, spawner));
                    ++currentInstances;
                }
                if (spawner.HasMapElement)
                    UpdateSpawnMarker(ctx, spawner);
            } else if (d > distanceToSpawn + SpawnHysteresis && spawner.amount > 0) {
                ClearSpawner(ctx, spawner);
            }
            // Outside the distance test, so the timer bar is updated in the middle band and far
            // away too.
            if (spawner.staticData->showTimer)
                UpdateTimerBar(ctx, spawner);
        }
    }
}

}  // namespace Orvane::Features::AiBehaviour
