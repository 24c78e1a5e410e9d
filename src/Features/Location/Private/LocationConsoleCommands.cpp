/*
 * Lets someone at the debug console inspect and change the loaded city. Add attaches the
 * repository and its context as the shared current owner, then registers the commands; each body
 * is wrapped by Guarded, which reads that owner when the command runs and refuses if there is
 * none. The bodies find what they need through small lookups that give the live city, the first
 * character or the first camera rig. Commands that cannot go ahead throw ConsoleError with the
 * reason, while results are printed.
 */
#include "Features/Location/Private/LocationConsoleCommands.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Context/Bin.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Private/LocationCullingSubsystem.h"
#include "Features/Location/Private/LocationDistrict.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Location/Temporary/TemporaryLocationRepository.h"
#include "Features/Location/WeaponDrop.h"

namespace Orvane::Features::Location {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<const TemporaryLocationRepository>;

// How near the character must stand to a pick-up: its trigger's radius.
constexpr float PickUpReach = 1.0f;

// Remove hands this list to Detach, so it must name the same commands as Add registers. A command
// added there belongs here as well.
constexpr const char* Commands[] = {"print location", "teleport", "print navmesh", "drop weapon", "pick up"};

// Gives the live city or throws, so callers need no null check. A context without a provider and a
// provider whose city is not loaded, or already destroyed, end in the same error.
LocationView& City(Core::GameContext& ctx) {
    TemporaryLocationProvider* provider = ctx.Find<TemporaryLocationProvider>();
    LocationView* city = provider != nullptr ? provider->Instance() : nullptr;
    if (city == nullptr)
        throw ConsoleError("the game has no city loaded");
    return *city;
}

// The first character in the bin counts as the player. An empty bin gives null, which callers must
// handle.
Character::CharacterCore* Player(Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
}

::Orvane::Camera::CameraCore* Rig(Core::GameContext& ctx) {
    // Looks at the first rig only. One without a camera counts as no rig at all, which is what
    // allows ViewCentre to dereference cam unchecked.
    const Core::Bin<::Orvane::Camera::CameraCore*>& rigs = ctx.GetBin<::Orvane::Camera::CameraCore*>();
    return rigs.elems.length > 0 && rigs.elems.data[0]->cam != nullptr ? rigs.elems.data[0] : nullptr;
}

// The middle of the footprint's box, which need not be the ground point under the middle of the
// screen: a tilted view reaches further at its far edge and pulls the middle outwards. Corners
// spanning z 10 to 50 give z 30. Needs a rig whose cam is set.
Engine::Vector3 ViewCentre(const ::Orvane::Camera::CameraCore& rig) {
    Engine::Vector3 min(0.0f), max(0.0f);
    GroundFootprint(*rig.cam, min, max);
    return (min + max) * 0.5f;
}

// Where the player is, or else what the camera looks at.
std::optional<Engine::Vector3> Focus(Core::GameContext& ctx) {
    if (Character::CharacterCore* player = Player(ctx))
        return player->Position();
    if (::Orvane::Camera::CameraCore* rig = Rig(ctx))
        return ViewCentre(*rig);
    return std::nullopt;
}

// To the centimetre: the view's centre is found through rays, a little off a whole number.
std::string Number(float value) {
    // Adding 0.0f turns a negative zero into a plain one, so -0.001 prints as 0 and not as -0;
    // 12.3456 prints as 12.35.
    return fmt::format("{}", std::round(value * 100.0f) / 100.0f + 0.0f);
}

void PrintLocation(Console& console, Core::GameContext& ctx, const Console::Arguments&) {
    const LocationView& city = City(ctx);
    std::string current = "none";
    std::string active;
    const std::optional<Engine::Vector3> focus = Focus(ctx);
    for (const LocationDistrict* district : city.locationDistricts) {
        const std::string& name = district->gameObject().name();
        // The same switch that CullDistricts sets, so the list shows the culling's present
        // outcome.
        if (district->gameObject().activeSelf())
            active += (active.empty() ? "" : ", ") + name;
        // Where boxes overlap, the first district in list order wins, because the test is skipped
        // once a name is found. Extents are half sizes and edges count as inside: centre 10 with
        // extent 5 covers x from 5 to 15.
        if (focus.has_value() && current == "none" &&
            std::abs(focus->x - district->center.x) <= district->extent.x &&
            std::abs(focus->z - district->center.z) <= district->extent.z)
            current = name;
    }
    // Makes a single optional slot countable: 1 when filled, 0 when null.
    const auto one = [](const void* placed) { return placed != nullptr ? 1 : 0; };
    std::string lines = fmt::format("location {}", city.gameObject().name());
    if (focus.has_value())
        lines += fmt::format(" at {} {}", Number(focus->x), Number(focus->z));
    lines += fmt::format("\ncurrent district: {}\nactive districts: {}", current,
                         active.empty() ? "none" : active);
    // Trainings sums three single slots and buildings ten, so these two never exceed 3 and 10. The
    // spawns come from the context's key bin, where the repository publishes them, and not from
    // the city object.
    lines += fmt::format(
        "\nplaced: resources {}, businesses {}, freshBusinesses {}, trainings {}, npcs {}, actionPoints {}, "
        "gates {}, cars {}, bosses {}, buildings {}, spawns {}",
        city.resources.size(), city.businesses.size(), city.freshBusinesses.size(),
        one(city.training.core) + one(city.eliteTraining.core) + one(city.expensiveTraining.core),
        city.npcs.size(), city.actionPoints.size(), city.gates.size(), city.cars.size(), city.bossCore.size(),
        one(city.houseProxyData.core) + one(city.gunSmithProxyData.core) + one(city.heistCore) +
            one(city.workshopCore) + one(city.laboratoryCore) + one(city.laboratoryDungeonCore) +
            one(city.mansionTeleportCore) + one(city.itemsMergeCore) + one(city.gunStoreCore) +
            one(city.mountGarageCore),
        ctx.GetKeyBin<Enemies::EnemySpawnModel*>().iteration.length);
    lines += fmt::format("\nscenery: blocks {}, buildings {}, props {}", city.blocks,
                         city.sceneryBuildings.size(), city.props.size());
    console.Print(lines);
}

// Moves the player if there is one, and only otherwise the camera. Both coordinates are read
// before anything is moved.
void Teleport(Console& console, Core::GameContext& ctx, const Console::Arguments& arguments) {
    const float x = Engine::ReadCoordinate(arguments.words[0]);
    const float z = Engine::ReadCoordinate(arguments.words[1]);
    if (Character::CharacterCore* player = Player(ctx)) {
        // The body to move is the character's root when it has one, else its own transform. Its
        // height is kept; only x and z change.
        Engine::Transform& body = player->root != nullptr ? *player->root : player->transform();
        const Engine::Vector3 at = body.position();
        body.SetPosition(Engine::Vector3(x, at.y, z));
        console.Print(fmt::format("teleported the player to {} {}", Number(x), Number(z)));
        return;
    }
    ::Orvane::Camera::CameraCore* rig = Rig(ctx);
    if (rig == nullptr || rig->tr == nullptr)
        throw ConsoleError("there is neither a player nor a camera to move");
    // A tilted rig does not stand above what it looks at, so it is shifted by the gap between the
    // wanted and the present view centre instead of being placed at X Z. With the centre at (20,
    // 30) and a target of (50, 10) it moves by +30 in x and -20 in z, its height unchanged.
    const Engine::Vector3 centre = ViewCentre(*rig);
    rig->tr->SetPosition(rig->tr->position() + Engine::Vector3(x - centre.x, 0.0f, z - centre.z));
    console.Print(fmt::format("moved the camera's view to {} {}", Number(x), Number(z)));
}

void PrintNavMesh(Console& console, Core::GameContext&, const Console::Arguments&) {
    const Engine::NavMeshStatistics mesh = Engine::NavMesh::Statistics();
    console.Print(fmt::format("navmesh: {}, {} tiles, {} polygons; agents {}, {} on the mesh",
                              mesh.tiles > 0 ? "built" : "none", mesh.tiles, mesh.polygons, mesh.agents,
                              mesh.agentsOnMesh));
}

void DropWeapon(Console& console, Core::GameContext& ctx, const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    const float x = Engine::ReadCoordinate(arguments.words[1]);
    const float z = Engine::ReadCoordinate(arguments.words[2]);
    Items::ItemStaticData* data = nullptr;
    // An unknown key and an item of another type are refused alike, before anything is placed.
    if (!Core::TryGet(ctx.GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(key), data) ||
        data == nullptr || data->type != Items::ItemType::Weapon)
        throw ConsoleError(fmt::format("'{}' is no weapon", key));
    // Null is reported as a pick-up already taken. That is printed as a normal answer and does not
    // fail the command.
    if (PlaceWeaponDrop(ctx, key, {}, {x, 0.0f, z}) == nullptr)
        console.Print(fmt::format("the {} pick-up was taken before: it stays gone", key));
    else
        console.Print(fmt::format("a {} lies at {} {}", key, Number(x), Number(z)));
}

// What walking into a pick-up does, for the pick-ups within reach of where the character stands.
void PickUp(Console& console, Core::GameContext& ctx, const Console::Arguments&) {
    Character::CharacterCore* player = Player(ctx);
    if (player == nullptr)
        throw ConsoleError("no character");
    const Core::Bin<WeaponDrop*>& bin = ctx.GetBin<WeaponDrop*>();
    // Walks a copy, so the loop does not depend on the bin staying unchanged while PickUp runs.
    const std::vector<WeaponDrop*> drops(bin.elems.data, bin.elems.data + bin.elems.length);
    int32_t picked = 0;
    for (WeaponDrop* drop : drops) {
        if (drop->IsPickedUp())
            continue;
        const Engine::Vector3 offset = drop->transform().position() - player->Position();
        // Compares squared distances on the ground and ignores height. Offsets of 0.5 and 0.5 give
        // 0.5, within the limit of 1; offsets of 1 and 0.5 give 1.25, out of reach.
        if (offset.x * offset.x + offset.z * offset.z > PickUpReach * PickUpReach)
            continue;
        // Copied first, so the message below does not rely on the drop outliving PickUp.
        const std::string key = drop->weaponKey;
        drop->PickUp();
        console.Print(fmt::format("picked up {}", key));
        ++picked;
    }
    // Drops picked up earlier were skipped, so standing on one of those alone still ends here.
    if (picked == 0)
        throw ConsoleError("no pick-up within reach");
}

// Turns a command body into a console handler. The owner is looked up at each call and not
// captured at registration, so the handler itself never holds on to a context; the null test must
// stay ahead of the use of ctx.
template <class Body>
Console::Handler Guarded(Body body) {
    return [body](Console& console, const Console::Arguments& arguments) {
        const Driven& driven = Driven::Current();
        if (driven.owner == nullptr)
            throw ConsoleError("the game has no city");
        body(console, *driven.ctx, arguments);
    };
}

}  // namespace

void LocationConsoleCommands::Add(TemporaryLocationRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    // The two numbers agree with how many words each body indexes: 0, 2 or 3. The bodies do not
    // check the count themselves, so change both together.
    console.AddCommand("print location", ": prints the districts and the placed objects", 0, 0,
                       Guarded(&PrintLocation));
    console.AddCommand("teleport", "X Z: moves the character (or the camera's view) there", 2, 2,
                       Guarded(&Teleport));
    console.AddCommand("print navmesh", ": prints the walkable mesh and its agents", 0, 0,
                       Guarded(&PrintNavMesh));
    console.AddCommand("drop weapon", "KEY X Z: lays a weapon pick-up on the ground there", 3, 3,
                       Guarded(&DropWeapon));
    console.AddCommand("pick up", ": the character takes the pick-ups it stands at", 0, 0, Guarded(&PickUp));
}

void LocationConsoleCommands::Remove(const TemporaryLocationRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Location
