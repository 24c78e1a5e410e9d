/*
 * Checks the city as the location provider builds it, from the shipped assets and from small JSON
 * samples. The shipped-city tests load it through LoadShippedCity and then examine placements,
 * spawn records, navigation and scenery, partly by reading the same asset again and comparing. The
 * remaining tests cover the cutting of districts into blocks, the action points that turn the
 * player's arrival into quest commands, and the refusal of bad data. Physics and agents are
 * advanced by hand, so each test decides when a trigger or a path is evaluated.
 */
#include "Features/Location/LocationView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/IRespawn.h"
#include "Features/Location/ActionPoint.h"
#include "Features/Location/ActionPointSubsystem.h"
#include "Features/Location/LocationFixture.h"
#include "Features/Location/Private/CityScenery.h"
#include "Features/Location/Private/LocationAssets.h"
#include "Features/Location/Private/LocationDistrict.h"
#include "Features/PlayableResources/ResourceCore.h"
#include "Features/Views/UnitView.h"
#include "Game/Keys/EnemySpawnKeys.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::Location {
namespace {

class LocationViewTest : public Tests::LocationFixture {
protected:
    // The city of the game's own assets, through its provider; nullptr when it failed to load.
    LocationView* LoadShippedCity() {
        // The asset database and the city template must be in place before Provide, which builds
        // the city from the template named in the provider's data.
        Engine::AssetDatabase::InitShipped();
        Engine::Templates::RegisterBuiltIn(CityTemplate, &BuildCity);
        provider.ReadData(Engine::AssetDatabase::Main().Root("Location/TemporaryLocationProvider"));
        // The task is kept, unlike in the fixture's Load, so that a failed load is reported here.
        // It is asked only whether it faulted: the city is published a frame before the task
        // completes, so Instance can be read while the task is still pending.
        Engine::Task<void> provided = provider.Provide(ctx);
        EXPECT_FALSE(provided.IsFaulted());
        return provider.Instance();
    }
};

// Compares x and z only, so height plays no part. The extent reaches from the centre to each side,
// and a point exactly on the border counts as inside.
bool Inside(const LocationDistrict& district, const Engine::Vector3& at) {
    return std::abs(at.x - district.center.x) <= district.extent.x &&
           std::abs(at.z - district.center.z) <= district.extent.z;
}

// The shipped city is what the game plays: it loads, each placed object stands in the district that is
// culled with it, and its spawn records are keys the game knows.
TEST_F(LocationViewTest, TheShippedCityLoadsWithItsDistrictsPlacementsSpawnsAndAmbientLight) {
    LocationView* loaded = LoadShippedCity();
    ASSERT_NE(loaded, nullptr);
    LocationView& city = *loaded;

    ASSERT_GE(city.locationDistricts.size(), 2u);
    ASSERT_NE(city.spawnPosition, nullptr);
    // The first district in the list is the one the character starts in; the navigation test
    // relies on the same order.
    EXPECT_TRUE(Inside(*city.locationDistricts[0], city.spawnPosition->Position()));
    EXPECT_GT(city.minimapData.size.width, 0.0f);
    EXPECT_FALSE(city.resources.empty());
    EXPECT_FALSE(city.businesses.empty());
    EXPECT_FALSE(city.actionPoints.empty());
    EXPECT_FALSE(city.gates.empty());
    for (const PlayableResources::ResourceProxyData& resource : city.resources) {
        ASSERT_NE(resource.resourceCore, nullptr);
        EXPECT_EQ(resource.config.key.empty(), false) << resource.key << " has its config";
        EXPECT_GT(resource.config.hitPoints, 0.0);
        // Culling deactivates a district's game object and its children with it. A resource
        // therefore has to be a child of the district it stands in, or it would vanish or stay
        // with the wrong one.
        const auto* district =
            resource.resourceCore->transform().parent()->gameObject().GetComponent<LocationDistrict>();
        ASSERT_NE(district, nullptr) << resource.key << " stands outside every district";
        EXPECT_TRUE(Inside(*district, resource.resourceCore->transform().position()));
        // A crate's box, or a tree's or a target's own view.
        EXPECT_TRUE(resource.resourceCore->view != nullptr || resource.resourceCore->unitView.Get() != nullptr)
            << "a destructible has its looks";
    }
    // The render settings are global, so this shows that loading the city applied the provider's
    // own lighting to them.
    EXPECT_EQ(Engine::RenderSettings::Current().ambientMode, provider.renderSettingsSo.ambientMode);
    EXPECT_EQ(Engine::RenderSettings::Current().ambientSkyColor, provider.renderSettingsSo.ambientSkyColor);

    const std::set<std::string_view> known(std::begin(Keys::EnemySpawnKeys::Table),
                                           std::end(Keys::EnemySpawnKeys::Table));
    // Holds the keys met so far. A failed insert below reveals two spawn configs sharing one key.
    std::set<std::string> configured;
    size_t records = 0;
    size_t skipped = 0;
    for (const DistrictSpawnDataProxy& district : provider.districtSpawns)
        for (const EnemySpawnDataProxy& record : district.enemySpawnsData) {
            // Skipped records are counted and have their keys checked too, although they produce
            // no spawn config.
            ++records;
            skipped += record.skip ? 1 : 0;
            EXPECT_TRUE(known.contains(record.key)) << record.key;
        }
    for (const Enemies::EnemySpawnConfig& config : provider.spawns)
        EXPECT_TRUE(configured.insert(config.key).second) << config.key << " twice";
    // Each record that is not skipped becomes one config. The next check asks for at least one
    // skipped record, since otherwise this equality would hold even if the flag were ignored.
    EXPECT_EQ(provider.spawns.size(), records - skipped);
    EXPECT_GT(skipped, 0u);
    EXPECT_TRUE(configured.contains("Dummy"));
    EXPECT_TRUE(configured.contains("Punk_boss"));
}

// The city's ground is walkable from district to district once its gates stand open, each closed gate
// closes its whole border, and its buildings are walked round.
TEST_F(LocationViewTest, TheShippedCityBuildsItsNavigationMeshRoundItsBuildingsAndItsGates) {
    LocationView* loaded = LoadShippedCity();
    ASSERT_NE(loaded, nullptr);
    LocationView& city = *loaded;
    ASSERT_TRUE(Engine::NavMesh::HasData());

    Engine::GameObject* walker = Engine::GameObject::Create("Walker");
    // The walker is put on the spawn point before the agent is added, so that the agent starts on
    // the mesh in the first district.
    walker->transform().SetPosition(city.spawnPosition->Position());
    auto* agent = walker->AddComponent<Engine::NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    Engine::NavMeshPath path;
    // A path may be found that stops short of its goal, so the status must be complete as well.
    // The status is read only after a successful calculation, because the path object is reused
    // from call to call.
    const auto reaches = [&](const LocationDistrict& district) {
        return agent->CalculatePath(district.center, path) &&
               path.status() == Engine::NavMeshPathStatus::PathComplete;
    };
    ASSERT_EQ(city.locationDistricts.size(), 4u);
    EXPECT_TRUE(reaches(*city.locationDistricts[0])) << "the character's own district";
    // All gates are still closed here, so each district but the first must be out of reach.
    for (size_t i = 1; i < city.locationDistricts.size(); ++i)
        EXPECT_FALSE(reaches(*city.locationDistricts[i])) << city.locationDistricts[i]->gameObject().name();

    // Each gate's barrier is its child "Obstacle": taking it away opens the way at once.
    std::vector<Engine::GameObject*> barriers;
    // Collects the barriers in the order of the city's gates. The checks further down use index 0
    // for the gate to the Farm and index 1 for the gate to the JunkYard.
    for (const GatesProxyData& gate : city.gates) {
        ASSERT_NE(gate.core, nullptr) << gate.key;
        ASSERT_EQ(gate.core->transform().childCount(), 1) << gate.key;
        Engine::GameObject& barrier = gate.core->transform().GetChild(0)->gameObject();
        EXPECT_EQ(barrier.name(), GateObstacle);
        // Only this gate is opened at first, to show that one barrier frees its own district and
        // no other. No rebuild or update is called before the next path query, so the change has
        // to take effect at once.
        if (gate.key == "Gates_1")
            barrier.SetActive(false);
        barriers.push_back(&barrier);
    }
    EXPECT_TRUE(reaches(*city.locationDistricts[2])) << "JunkYard, behind the open Gates_1";
    EXPECT_FALSE(reaches(*city.locationDistricts[1])) << "the Farm, behind the closed Gates_0";
    for (Engine::GameObject* barrier : barriers)
        barrier->SetActive(false);
    for (const LocationDistrict* district : city.locationDistricts)
        EXPECT_TRUE(reaches(*district)) << district->gameObject().name();
    // Closes every barrier again, after which only the first is opened. The JunkYard was reachable
    // a moment ago, so its refusal below proves that a barrier switched back on blocks the way
    // again.
    barriers[1]->SetActive(true);
    for (Engine::GameObject* barrier : barriers)
        if (barrier != barriers[1])
            barrier->SetActive(true);
    barriers[0]->SetActive(false);
    EXPECT_FALSE(reaches(*city.locationDistricts[2])) << "shut again behind Gates_1";
    EXPECT_TRUE(reaches(*city.locationDistricts[1]));
    EXPECT_FALSE(reaches(*city.locationDistricts[3])) << "the Docks, behind both barriers of Gates_2";

    const Engine::Vector3 house = city.houseProxyData.core->transform().position();
    EXPECT_FALSE(agent->CalculatePath(house, path)) << "nobody stands inside the house";
    // The agent is set 5 units to one side of the house and sent to the point 5 units on the other
    // side, so a straight line would measure 10.
    ASSERT_TRUE(agent->Warp(house - Engine::Vector3(5.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(agent->SetDestination(house + Engine::Vector3(5.0f, 0.0f, 0.0f)));
    // A single small step lets the agent take up its route while leaving nearly all of it ahead. A
    // remaining distance above 10.5 therefore means a detour.
    Engine::NavMesh::UpdateAgents(1.0f / 60.0f);
    EXPECT_GT(agent->remainingDistance(), 10.5f) << "round the house, not through it";
}

// The shipped city reads as a city: each district is cut by its streets into blocks, the scenery's
// buildings stand inside the blocks in more than one height and colour, every kind of prop is placed, and
// the character starts on a street.
TEST_F(LocationViewTest, TheShippedCityStandsItsBuildingsInBlocksAndStartsTheCharacterOnAStreet) {
    LocationView* loaded = LoadShippedCity();
    ASSERT_NE(loaded, nullptr);
    LocationView& city = *loaded;
    // The placements are read straight from the asset as well, so that the built city can be
    // compared with the data it came from.
    const Engine::AssetNode& placements = Engine::AssetDatabase::Main().Root(CityAsset);

    // Blocks of all districts go into one list, worked out with the same functions that the
    // scenery offers. The city reports only how many it made, so the count is what gets compared.
    std::vector<GroundRect> blocks;
    for (const Engine::AssetNode& district : placements.Field("locationDistricts").Elements()) {
        DistrictStreets streets;
        ASSERT_TRUE(ReadDistrictStreets(district, ReadVector3(district.Field("center")),
                                        ReadVector3(district.Field("extent")), streets));
        const auto more = BlocksBetween(streets, ReadVector3(district.Field("center")),
                                        ReadVector3(district.Field("extent")));
        blocks.insert(blocks.end(), more.begin(), more.end());
    }
    EXPECT_EQ(city.blocks, blocks.size());
    // Finds the block that holds the whole rectangle, borders included. A null result means that
    // the rectangle touches a street, spans two blocks or lies outside. The pointer refers into
    // the list above, which must not grow after this.
    const auto blockOf = [&](float minX, float minZ, float maxX, float maxZ) -> const GroundRect* {
        for (const GroundRect& block : blocks)
            if (minX >= block.minX && maxX <= block.maxX && minZ >= block.minZ && maxZ <= block.maxZ)
                return &block;
        return nullptr;
    };
    const Engine::Vector3 spawn = city.spawnPosition->Position();
    // A point is passed as a rectangle of no size. For the spawn, unlike for the buildings,
    // finding no block is the wanted answer.
    EXPECT_EQ(blockOf(spawn.x, spawn.z, spawn.x, spawn.z), nullptr) << "the spawn point is on a street";

    const auto buildings = placements.Field("buildings").Elements();
    ASSERT_EQ(city.sceneryBuildings.size(), buildings.size());
    std::set<float> heights;
    for (const Engine::AssetNode& building : buildings) {
        const Engine::Vector3 at = OptionalVector3(building, "position");
        // Placements give the full size around the centre, so half of it reaches from the centre
        // to each wall.
        const Engine::Vector3 half = ReadVector3(building.Field("size")) * 0.5f;
        EXPECT_NE(blockOf(at.x - half.x, at.z - half.z, at.x + half.x, at.z + half.z), nullptr)
            << "a building at " << at.x << ", " << at.z << " stands on a street";
        // These are half heights, which differ exactly when the full heights do, so counting them
        // is enough.
        heights.insert(half.y);
    }
    EXPECT_GE(heights.size(), 3u);
    std::set<std::string> colors;
    for (Engine::GameObject* building : city.sceneryBuildings) {
        // The first shape found in a building is taken for its walls, and its colour stands for
        // the building's.
        const auto* walls = building->GetComponentInChildren<Engine::ShapeRenderer>();
        ASSERT_NE(walls, nullptr);
        colors.insert(std::to_string(walls->color.r) + std::to_string(walls->color.g) +
                      std::to_string(walls->color.b));
    }
    // Asks for two colours per district on the whole, so eight for four districts. It counts them
    // across the city and does not look at each district by itself.
    EXPECT_GE(colors.size(), 2 * city.locationDistricts.size()) << "colours by district";

    std::set<std::string> kinds;
    for (Engine::GameObject* prop : city.props)
        kinds.insert(prop->name());
    // The comparison is exact, so a new kind of prop in the shipped city has to be added here, and
    // a kind that is no longer placed fails the test.
    EXPECT_EQ(kinds, (std::set<std::string>{"Bench", "Lamp", "ParkedCar", "Tree"}));
}

// Streets cut a district into blocks between them and the street along its edges; a street that leaves
// no room leaves no block.
// Bare braces for the layouts made GCC 12's optimiser take a one-street list for uninitialised (a false
// -Wmaybe-uninitialized in release builds); a layout made by a function is seen whole.
DistrictStreets StreetLayout(std::vector<Street> streets, float edgeWidth) {
    return DistrictStreets{std::move(streets), edgeWidth, 0.0f};
}

TEST(CitySceneryTest, StreetsCutADistrictIntoTheBlocksBetweenThem) {
    struct Case {
        const char* name;
        DistrictStreets layout;
        std::vector<std::vector<float>> blocks;  // minX, minZ, maxX, maxZ
    };
    // The district spans -10 to 10 both ways. An edge street of width 4 is centred on the border,
    // so half of it lies inside and the blocks end at 8. A street with true sits at a fixed x and
    // one with false at a fixed z: x = 0 with width 2 removes -1 to 1, and z = 5 removes 4 to 6.
    // The street at x = 9 covers 7 to 11, which swallows the edge street and leaves no sliver
    // behind it.
    const Case cases[] = {
        {"no streets", StreetLayout({}, 0.0f), {{-10, -10, 10, 10}}},
        {"an edge street", StreetLayout({}, 4.0f), {{-8, -8, 8, 8}}},
        {"one street each way",
         StreetLayout({{true, 0.0f, 2.0f}, {false, 5.0f, 2.0f}}, 4.0f),
         {{-8, -8, -1, 4}, {1, -8, 8, 4}, {-8, 6, -1, 8}, {1, 6, 8, 8}}},
        {"a street over the edge street", StreetLayout({{true, 9.0f, 4.0f}}, 4.0f), {{-8, -8, 7, 8}}},
        {"a street as wide as the district", StreetLayout({{false, 0.0f, 20.0f}}, 0.0f), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the blocks is compared too: they run along x first and then along z.
        std::vector<std::vector<float>> got;
        for (const GroundRect& block : BlocksBetween(c.layout, {0.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f}))
            got.push_back({block.minX, block.minZ, block.maxX, block.maxZ});
        EXPECT_EQ(got, c.blocks);
    }
}

TEST_F(LocationViewTest, ActionPointsCountOnlyThePlayerAndOnlyOnceInitialised) {
    Load("[]");
    LocationView& city = *provider.Instance();
    ASSERT_EQ(city.actionPoints.size(), 1u);
    ActionPoint& point = *city.actionPoints[0].actionPoint;
    EXPECT_EQ(point.key, "Zone1");
    EXPECT_FALSE(point.IsPlayer());

    // Places a body with a collider right on the action point. The tag is the one thing that
    // differs between the bodies, so it alone decides whether the point reacts.
    const auto walker = [&](const char* tag) {
        Engine::GameObject* body = Engine::GameObject::Create(tag);
        body->SetTag(tag);
        body->AddComponent<Engine::BoxCollider>();
        body->transform().SetPosition(point.Position());
        return body;
    };
    // Nothing in this test takes commands out of the bin, so each length below is a total since
    // the start.
    const Core::Bin<Quests::QuestTriggerCommand>& triggers = ctx.GetBin<Quests::QuestTriggerCommand>();
    Engine::GameObject* player = walker("Player");
    Engine::Physics::UpdateTriggers();
    EXPECT_EQ(triggers.elems.length, 0) << "inert before Init";
    // The first player is removed so that the one placed after Init enters the point anew.
    Engine::DestroyImmediate(player);

    // Init is called twice on purpose, since a second call must not publish the point again.
    InitActionPoints(ctx);
    InitActionPoints(ctx);
    ASSERT_EQ(ctx.GetBin<ActionPoint*>().elems.length, 1) << "published once";
    walker("Untagged");
    Engine::Physics::UpdateTriggers();
    EXPECT_EQ(triggers.elems.length, 0);
    walker("Player");
    Engine::Physics::UpdateTriggers();
    // The player is still standing on the point in this second update, and staying there must not
    // send another command.
    Engine::Physics::UpdateTriggers();
    ASSERT_EQ(triggers.elems.length, 1);
    // The command names the point by the hash of its key, which has to match the hash the quests
    // use for the same text.
    EXPECT_EQ(triggers.elems.data[0].questTrigger, Core::StringHash("Zone1"));
    EXPECT_DOUBLE_EQ(triggers.elems.data[0].progress, 1.0);

    // Disposing must take the points out of the context, because they are destroyed with the city
    // and the bin would keep dangling pointers. TearDown disposes the same provider again
    // afterwards.
    provider.Dispose(ctx);
    EXPECT_EQ(ctx.GetBin<ActionPoint*>().elems.length, 0) << "the points leave with the city";
}

TEST_F(LocationViewTest, BadPlacementsAreRefusedNamingTheFieldAndATemplateWithoutAViewFailsTheLoad) {
    // Builds a location directly from JSON, without the provider, so an error reaches the caller
    // as an exception and not through a task.
    const auto build = [](const char* json) {
        const auto document = Engine::AssetDocument::Parse(json, "Bad.json");
        Engine::GameObject* root = Engine::GameObject::Create("Bad");
        BuildLocation(*root, document.Root());
    };
    // An extent reaches outwards from the centre and so cannot be negative. The empty spawn
    // position is acceptable, as the sound sample below shows.
    EXPECT_THROW(
        build(R"({"spawnPosition": {}, "locationDistricts": [{"center": {}, "extent": {"x": -1}}]})"),
        Engine::AssetError);
    EXPECT_THROW(build(R"({"locationDistricts": []})"), Engine::AssetError) << "no spawn position";
    // A minimap with no width is refused even though its height is valid.
    EXPECT_THROW(
        build(R"({"spawnPosition": {}, "minimapData": {"size": {"x": 0, "y": 0, "width": 0, "height": 5}}})"),
        Engine::AssetError);
    // The scenery's own fields: streets, buildings, props and flocks; the first is sound, each after it is
    // not.
    EXPECT_NO_THROW(
        build(R"({"spawnPosition": {}, "locationDistricts": [{"center": {}, "extent": {"x": 10, "z": 10},
        "streets": [{"x": 1, "width": 2}], "buildingColors": ["#808080"]}],
        "buildings": [{"position": {"x": 5}, "size": {"x": 4, "y": 3, "z": 4}}],
        "props": [{"kind": "Bench", "position": {}}],
        "birdTriggers": [{"position": {}, "birds": [{}], "maxDistance": 5, "minDistance": 5,
        "triggerRadius": 2, "returnRadius": 4, "duration": {"x": 1, "y": 1}}]})"));
    // The cases cover a street outside its district (11 against an extent of 10), a width of zero,
    // a street given both x and z, a negative pavement, a colour that cannot be parsed, a building
    // without height or size, an unknown prop, and flocks with reversed ranges, a negative radius
    // or no duration.
    for (
        const char* scenery : {
            R"("locationDistricts": [{"center": {}, "extent": {"x": 10, "z": 10}, "streets": [{"x": 11, "width": 2}]}])",
            R"("locationDistricts": [{"center": {}, "extent": {"x": 10, "z": 10}, "streets": [{"x": 1, "width": 0}]}])",
            R"("locationDistricts": [{"center": {}, "extent": {"x": 10, "z": 10}, "streets": [{"x": 1, "z": 1, "width": 2}]}])",
            R"("locationDistricts": [{"center": {}, "extent": {"x": 10, "z": 10}, "streets": [], "pavement": -1}])",
            R"("locationDistricts": [{"center": {}, "extent": {"x": 10, "z": 10}, "buildingColors": ["brick"]}])",
            R"("buildings": [{"position": {}, "size": {"x": 4, "y": 0, "z": 4}}])",
            R"("buildings": [{"position": {}}])",
            R"("props": [{"kind": "Fountain", "position": {}}])",
            R"("birdTriggers": [{"maxDistance": 5, "minDistance": 6, "triggerRadius": 2, "returnRadius": 4, "duration": {"x": 1, "y": 2}}])",
            R"("birdTriggers": [{"maxDistance": 5, "minDistance": 1, "triggerRadius": -2, "returnRadius": 4, "duration": {"x": 1, "y": 2}}])",
            R"("birdTriggers": [{"maxDistance": 5, "minDistance": 1, "triggerRadius": 2, "returnRadius": 4, "duration": {"x": 3, "y": 2}}])",
            R"("birdTriggers": [{"maxDistance": 5, "minDistance": 1, "triggerRadius": 2, "returnRadius": 4}])",
        }) {
        SCOPED_TRACE(scenery);
        // The spawn position is added to every case, since its absence alone would already be
        // refused. The joined string lives until the call has returned, so passing its characters
        // on is valid.
        EXPECT_THROW(build((std::string(R"({"spawnPosition": {}, )") + scenery + "}").c_str()),
                     Engine::AssetError);
    }

    // This template builds a root with nothing on it, so the provider finds no location view
    // there.
    Engine::Templates::Register("Test/Empty", [](Engine::GameObject&) {});
    const auto document =
        Engine::AssetDocument::Parse(R"({"locationViewAsset": "Test/Empty"})", "Provider.json");
    // A separate provider is used so that the fixture's own, which TearDown disposes, stays
    // untouched.
    TemporaryLocationProvider empty;
    empty.ReadData(document.Root());
    Engine::Task<void> provided = empty.Provide(ctx);
    // The failure is stored in the task and thrown when its result is asked for. It is a logic
    // error and not an asset error, unlike the bad placements above.
    EXPECT_THROW(provided.GetResult(), std::logic_error);
    // A failed load must not leave the provider in the context, where a pointer to this local
    // object would outlive it.
    EXPECT_EQ(ctx.Find<TemporaryLocationProvider>(), nullptr);
}

}  // namespace
}  // namespace Orvane::Features::Location
