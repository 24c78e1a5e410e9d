// A firefight in the booted game: 30 armed units in two lines eight metres apart, each firing its
// weapon (pistols, shotguns, uzis, rockets, grenades, miniguns, flamethrowers, lasers, snipers, bats) at
// the unit across whenever its cadence allows, for 10 s of game time at 60 fps: volleys, projectiles,
// impacts, blasts and effects. Reported: microseconds and allocations per frame after two seconds of
// warm-up (goal: 0 allocations, every projectile and effect comes from a pool).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/IntHashMap.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Console/Console.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/CharacterWeapon.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Initializing/GameHost.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Shooting/ShotLog.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"
#include "Features/Weapons/WeaponBehaviour.h"
#include "Support/AllocationCounter.h"
#include "Support/BootedGame.h"

using namespace Orvane;
using namespace Orvane::Features;

namespace {

// Discards the engine's messages, so writing them out is no part of the measured time.
class NoLog final : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

// Must be even: the two lines are the halves of this number, and each unit's opponent is found
// half of it further on.
constexpr int32_t Units = 30;
constexpr int64_t WarmUpFrames = 120;
constexpr int64_t FightFrames = 600;
// Each name must be the key of an item in the game's data, since its hash is looked up there.
// Thirty units share the ten names, three units to a weapon.
constexpr std::array<const char*, 10> Arsenal{
    "New_Pistol",       "New_Shotgun",  "New_Uzi",    "New_RPG",         "New_Minigun",
    "New_Flamethrower", "New_LaserGun", "New_Sniper", "New_BaseballBat", "New_Grenade_Launcher"};

// A unit's own numbers: the weapon's, at a cadence every weapon reaches within the fight.
struct Sheet {
    // The map holds plain pointers and `owned` keeps the stats alive. Each stat is allocated
    // separately, so its address survives the vector's growth. Set appends without looking for an
    // earlier entry, so it is called once per type.
    Core::IntHashMap<Core::Stat*> map{16};
    std::vector<std::unique_ptr<Core::Stat>> owned;
    void Set(Core::StatType type, double value) {
        owned.push_back(std::make_unique<Core::Stat>(Core::GetName(type), value));
        int32_t slot = 0;
        Core::Add(map, static_cast<int32_t>(type), owned.back().get(), slot);
    }
};

// Makes a spawned unit able to shoot: fills its sheet from the item, points the unit at that sheet
// and builds a bare body and gun for the views. The unit keeps the address of `sheet.map`, so the
// sheet must stay in place while the unit fights.
void Arm(Enemies::EnemyCore& unit, const Items::ItemStaticData& item, Sheet& sheet) {
    sheet.Set(Core::StatType::Damage, 5.0);
    // The floor of 0.1 covers items with no or a tiny `cd`: 0.05 becomes 0.1, while 0.8 stays.
    sheet.Set(Core::StatType::AttackRate, std::max(0.1, static_cast<double>(item.cd)));
    sheet.Set(Core::StatType::AdditionalAttackSpeed, 1.0);
    sheet.Set(Core::StatType::AttackRange, 10.0);
    // Items without a bullet speed get 30, and the next line gives at least one projectile per
    // shot.
    sheet.Set(Core::StatType::BulletSpeed, item.bulletSpeed > 0.0f ? item.bulletSpeed : 30.0);
    sheet.Set(Core::StatType::ProjectilesPerShot, std::max(1, item.projectilesPerShot));
    sheet.Set(Core::StatType::Spread, item.spread);
    sheet.Set(Core::StatType::Splash, std::max(2.0f, item.splash));
    sheet.Set(Core::StatType::MissileDamageRadius, item.radius);
    sheet.Set(Core::StatType::CritMult, 200.0);
    unit.stats = &sheet.map;
    unit.Weapon = Character::FillWeaponSetup(item);
    unit.hitMask = 4097;
    auto* body = unit.gameObject().AddComponent<Views::UnitView>();
    unit.unitView = body;
    Engine::GameObject* gun = Engine::GameObject::Create("Gun", unit.viewRoot);
    // The offset is local to `viewRoot`, so the gun ends up on the correct side of units that were
    // turned around.
    gun->transform().SetLocalPosition({0.3f, 1.0f, 0.6f});
    auto* view = gun->AddComponent<Views::WeaponView>();
    view->bulletOrigin = &gun->transform();
    view->shellOrigin = &gun->transform();
    unit.weaponView = view;
    unit.hasView = true;
}

struct Result {
    // Stays at -1 when the game did not load, which tells a run without a fight from a measured
    // one.
    double microsPerFrame = -1.0;
    double allocationsPerFrame = 0.0;
    double hitsPerFrame = 0.0;
    double projectilesPerFrame = 0.0;
};

// Boots a whole game on a temporary data directory, spawns and arms the units, runs the warm-up
// and then measures. The inner block ends the host and driver before the directory is deleted.
Result FightOnce() {
    NoLog quiet;
    Engine::Log::SetSink(&quiet);
    const std::string data = Bench::MakeDataDirectory();
    Engine::Files::InitPersistent(data);
    Engine::AssetDatabase::InitShipped();
    Result result;
    {
        Engine::FrameDriver driver;
        Engine::SceneLoop::Attach(driver);
        Initializing::GameHost host(driver);
        host.Start();
        // Loading advances with the frames, so they are run until the game reports loaded, with a
        // cap that ends the wait if it never does.
        for (int64_t frames = 0; !Bench::GameLoaded(host) && frames < 100'000; ++frames)
            driver.RunFrame();
        if (Bench::GameLoaded(host)) {
            Core::GameContext& ctx = *host.Boot()->gameContext;
            const Engine::Vector3 at = ctx.GetBin<Character::CharacterCore*>().elems.data[0]->Position();
            Engine::Console& console = Engine::Console::Current();
            console.SetOutput([](std::string_view) {});
            std::vector<std::unique_ptr<Sheet>> sheets;
            std::vector<Enemies::EnemyCore*> units;
            for (int32_t i = 0; i < Units; ++i) {
                // Fifteen units per line, 1.5 apart, from -10 to 11 around the player. Unit 17 is
                // column 2 of the second line: x offset -7, z offset 12.
                const float x = static_cast<float>(i % (Units / 2)) * 1.5f - 10.0f;
                const float z = i < Units / 2 ? 4.0f : 12.0f;
                // Training dummies: they never die, so the fight goes on for the whole run.
                console.Execute(fmt::format("spawn dummy {} {}", at.x + x, at.z + z));
                const Core::Bin<Enemies::EnemyCore*>& enemies = ctx.GetBin<Enemies::EnemyCore*>();
                // Takes the newest entry of the bin as the dummy just spawned, which relies on the
                // command adding it before Execute returns.
                Enemies::EnemyCore& unit = *enemies.elems.data[enemies.elems.length - 1];
                // What the dummy watches is no part of the fight.
                for (int32_t c = 0; c < unit.transform().childCount(); ++c)
                    if (Engine::GameObject& child = unit.transform().GetChild(c)->gameObject();
                        child.name() == "ConeOfVision")
                        child.SetActive(false);
                // Half a turn about the vertical axis makes the second line face the first.
                if (i >= Units / 2)
                    unit.viewRoot->SetRotation(
                        glm::angleAxis(glm::pi<float>(), Engine::Vector3(0.0f, 1.0f, 0.0f)));
                Items::ItemStaticData* item = nullptr;
                // Opponents are 15 apart and so carry different weapons: unit 0 has the pistol,
                // and unit 15 gets index 5, the flamethrower.
                Core::TryGet(ctx.GetKeyBin<Items::ItemStaticData*>(),
                             Core::StringHash(Arsenal[static_cast<size_t>(i) % Arsenal.size()]), item);
                sheets.push_back(std::make_unique<Sheet>());
                Arm(unit, *item, *sheets.back());
                units.push_back(&unit);
            }
            // Tops up the bullets and requests a shot from every unit before the frame runs, so no
            // unit falls silent for lack of ammunition. Targets are mutual: unit 3 aims at 18, and
            // 18 at (18 + 15) % 30 = 3.
            const auto frame = [&] {
                for (int32_t i = 0; i < Units; ++i) {
                    Enemies::EnemyCore& unit = *units[static_cast<size_t>(i)];
                    unit.IsAttacking(true);
                    unit.bullets = 1000;
                    Weapons::FireWeapon(unit, ctx, units[static_cast<size_t>((i + Units / 2) % Units)]);
                }
                driver.RunFrame();
            };
            for (int64_t f = 0; f < WarmUpFrames; ++f)
                frame();
            // A copy, not a reference: the log keeps counting during the fight, and the later
            // subtraction needs the totals as they stood after the warm-up.
            const Shooting::ShotLog before = *ctx.Get<Shooting::ShotLog>();
            Tests::AllocationScope allocations;
            const auto start = std::chrono::steady_clock::now();
            for (int64_t f = 0; f < FightFrames; ++f)
                frame();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            result.allocationsPerFrame = static_cast<double>(allocations.Count()) / FightFrames;
            result.microsPerFrame = seconds * 1e6 / FightFrames;
            const Shooting::ShotLog& after = *ctx.Get<Shooting::ShotLog>();
            result.hitsPerFrame = static_cast<double>(after.hits - before.hits) / FightFrames;
            result.projectilesPerFrame =
                static_cast<double>(after.projectilesFired - before.projectilesFired) / FightFrames;
        }
    }
    std::filesystem::remove_all(data);
    // `quiet` is a local object, so the log must let go of it before this function returns.
    Engine::Log::SetSink(nullptr);
    return result;
}

void Firefight(benchmark::State& state) {
    Result result;
    for (auto _ : state) {
        result = FightOnce();
        // Reports the time of one frame, in seconds, in place of the whole boot and fight: 250
        // microseconds become 0.00025.
        state.SetIterationTime(result.microsPerFrame * 1e-6);
    }
    state.counters["us per frame"] = result.microsPerFrame;
    state.counters["allocations per frame"] = result.allocationsPerFrame;
    state.counters["hits per frame"] = result.hitsPerFrame;
    state.counters["projectiles per frame"] = result.projectilesPerFrame;
}
// Manual time makes the library use the value set above, and a single iteration means the game is
// booted once per run.
BENCHMARK(Firefight)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
