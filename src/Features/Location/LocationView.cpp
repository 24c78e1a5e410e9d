/*
 * Turns the city asset into scene objects. BuildCity fetches the asset's root, and BuildLocation
 * walks its fields, places objects through one Builder and records them in the LocationView on the
 * root object, where other features can find them. Districts have to be built first, because each
 * later placement looks for its parent in the view's district list. Along the way the builder
 * gathers walkable ground, obstacles and gate doors, and the navigation mesh is made from them
 * once, as the last step. Bad asset values are reported through Fail on the node concerned.
 */
#include "Features/Location/LocationView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshDoor.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/ColorText.h"
#include "Features/Character/IRespawn.h"
#include "Features/Character/UnitFigure.h"
#include "Features/Location/ActionPoint.h"
#include "Features/Location/EnemySpawnDataProxy.h"
#include "Features/Location/Private/CityScenery.h"
#include "Features/Location/Private/LocationAssets.h"
#include "Features/Location/Private/LocationDistrict.h"
#include "Features/PlayableResources/ResourceCore.h"
#include "Game/UI/StyleConfigs.h"

namespace Orvane::Features::Location {

namespace {

using Engine::AssetNode;
using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;

// How each kind of placed object looks: a block of its own colour and size (a solid one is walked round),
// a person, or a parked car.
struct Look {
    // Place ignores the shape when figure or car is set, since those looks are built from parts of
    // their own.
    ShapeRenderer::Shape shape;
    Color color;
    // For a plain shape this is only the default, which an entry's own "size" replaces. A figure
    // uses just the height.
    Vector3 size;
    // Read for plain shapes only: Place returns before the obstacle step for people and cars.
    bool solid = false;
    const Character::FigureColors* figure = nullptr;  // a person this tall (size.y)
    bool car = false;
};

constexpr Look BuildingLook{ShapeRenderer::Shape::Box, {0.55f, 0.55f, 0.6f, 1.0f}, {4.0f, 3.0f, 4.0f}, true};
constexpr Look BusinessLook{ShapeRenderer::Shape::Box, {0.95f, 0.75f, 0.2f, 1.0f}, {4.0f, 3.0f, 4.0f}, true};
constexpr Look FreshBusinessLook{
    ShapeRenderer::Shape::Box, {0.35f, 0.75f, 0.35f, 1.0f}, {4.0f, 3.0f, 4.0f}, true};
constexpr Look TrainingLook{ShapeRenderer::Shape::Box, {0.3f, 0.5f, 0.95f, 1.0f}, {4.0f, 2.5f, 4.0f}, true};
// Not marked solid because Gate registers the barrier as a door, which can open, rather than as a
// fixed obstacle.
constexpr Look GateLook{ShapeRenderer::Shape::Box, {0.8f, 0.15f, 0.15f, 1.0f}, {6.0f, 3.0f, 0.6f}};
constexpr Look PersonLook{
    ShapeRenderer::Shape::Capsule, {}, {0.8f, 1.8f, 0.8f}, false, &Character::PasserbyColors};
// Only the height carries BossFigureScale, as the height is all that BuildFigure is given.
constexpr Look BossLook{ShapeRenderer::Shape::Capsule,
                        {},
                        {0.8f, 1.8f * Character::BossFigureScale, 0.8f},
                        false,
                        &Character::BossColors};
constexpr Look PointLook{ShapeRenderer::Shape::Plane, {1.0f, 0.9f, 0.1f, 0.8f}, {2.0f, 1.0f, 2.0f}};
constexpr Look CarLook{
    ShapeRenderer::Shape::Box, {0.2f, 0.7f, 0.7f, 1.0f}, {2.0f, 1.2f, 4.0f}, false, nullptr, true};
constexpr Color PlainBuilding{0.6f, 0.6f, 0.62f, 1.0f};
// Coffee brown, the coffee shop's walls once open.
constexpr Color CoffeeLook{0.55f, 0.36f, 0.22f, 1.0f};
// A mark on the street, flat so that the character standing on it shows whole.
constexpr Look SpawnLook{ShapeRenderer::Shape::Plane, {0.2f, 0.85f, 0.4f, 1.0f}, {1.4f, 1.0f, 1.4f}};

// Palette entries are bare hex strings, so they are parsed here instead of through UI::ReadColor,
// which takes a node and a field name.
Color ReadPaletteColor(const AssetNode& value) {
    const std::optional<Color> color = Engine::ParseHexColor(value.AsString());
    if (!color)
        value.Fail("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

// Hands back the entry nodes themselves, so each caller reads its own fields from them; a missing
// list is empty and the caller's loop does nothing.
std::vector<AssetNode> Entries(const AssetNode& node, std::string_view field) {
    return node.OptionalList(field, [](const AssetNode& entry) { return entry; });
}

// Carries what has to persist from one placement to the next: the navigation sources and each
// district's position in its palette. One builder must serve the whole location, since door
// numbers and palette turns count up across calls. It keeps references to the root and the view,
// so both must outlive it.
class Builder {
public:
    Builder(GameObject& root, LocationView& view) : root_(root), view_(view) {}

    // Adds one entry per district to the view's list, the palettes and the walkable ground. It
    // must run before anything is placed, or objects would hang under the root and buildings would
    // find no palette.
    void Districts(const std::vector<AssetNode>& list) {
        for (const AssetNode& entry : list) {
            GameObject* object =
                GameObject::Create(entry.OptionalString("name").value_or("District"), &root_.transform());
            auto* district = object->AddComponent<LocationDistrict>();
            district->center = ReadVector3(entry.Field("center"));
            district->extent = ReadVector3(entry.Field("extent"));
            // Extents are half sizes: 50 on x means ground 100 wide. The negated tests also refuse
            // NaN, while 0 passes.
            if (!(district->extent.x >= 0.0f) || !(district->extent.z >= 0.0f))
                entry.Field("extent").Fail("must not be negative");
            if (entry.Has("color"))
                district->Color = UI::ReadColor(entry, "color");
            // Moved before the streets are built, because BuildStreets expects the object to stand
            // at the district's centre already.
            object->transform().SetPosition(district->center);
            DistrictStreets streets;
            if (ReadDistrictStreets(entry, district->center, district->extent, streets)) {
                view_.blocks +=
                    BuildStreets(*object, streets, district->center, district->extent, district->Color);
            } else {
                // The ground: the district's colour, darkened so that what stands on it shows.
                const Color c = district->Color;
                ShapeRenderer::CreatePart(*object, "Ground", ShapeRenderer::Shape::Plane, Vector3(0.0f),
                                          {district->extent.x * 2.0f, 1.0f, district->extent.z * 2.0f},
                                          Color(c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 1.0f));
            }
            // Pushed in the same pass as the district below, even when the list is empty, because
            // PaletteOf uses one index for both lists.
            palettes_.push_back({entry.OptionalList("buildingColors", &ReadPaletteColor)});
            view_.locationDistricts.push_back(district);
            // The walkable area is flat and spans the full district, twice the extent on x and z.
            navigation_.walkable.push_back(
                {district->center, Vector3(district->extent.x * 2.0f, 0.0f, district->extent.z * 2.0f)});
        }
    }

    // The placed object of one record, under the district whose ground holds its position.
    GameObject* Place(const AssetNode& entry, std::string name, const Look& look) {
        // The position decides the parent, so it is read before the object is created. What
        // follows takes one of three paths: a car built from prop parts, a person with a child
        // body, or a single coloured shape.
        const Vector3 position = OptionalVector3(entry, "position");
        GameObject* object = GameObject::Create(std::move(name), &ParentAt(position));
        object->transform().SetPosition(position);
        // Rotation is applied on this path only; a plain shape stays aligned with the axes, and so
        // does the obstacle made from it.
        if (look.figure != nullptr || look.car) {
            object->transform().SetEulerAngles({0.0f, entry.OptionalFloat("rotation").value_or(0.0f), 0.0f});
            if (look.car) {
                BuildProp(*object, PropKind::ParkedCar,
                          entry.Has("color") ? UI::ReadColor(entry, "color") : look.color);
                return object;
            }
            GameObject* body = GameObject::Create("Body", &object->transform());
            // The body is raised by half its height so that the record's position marks the
            // ground: a person 1.8 tall has the body's origin at 0.9.
            body->transform().SetLocalPosition({0.0f, look.size.y * 0.5f, 0.0f});
            BuildFigure(*body, *look.figure, look.size.y);
            return object;
        }
        auto* shape = object->AddComponent<ShapeRenderer>();
        shape->shape = look.shape;
        shape->color = look.color;
        shape->size = entry.Has("size") ? ReadVector3(entry.Field("size")) : look.size;
        // The obstacle uses the size after any override by the entry, so what is seen and what is
        // walked round stay the same box, centred on the position.
        if (look.solid)
            navigation_.obstacles.push_back({position, shape->size});
        return object;
    }

    // A district gate: its core, with the barrier across the street as its child "Obstacle", which holds
    // its door of the navigation mesh shut while it stands.
    GameObject* Gate(const AssetNode& entry, std::string name) {
        const Vector3 position = OptionalVector3(entry, "position");
        GameObject* core = GameObject::Create(std::move(name), &ParentAt(position));
        core->transform().SetPosition(position);
        // The barrier is a separate child so that it can go while the core, which the view points
        // to, stays in place.
        GameObject* barrier = GameObject::Create(std::string(GateObstacle), &core->transform());
        auto* shape = barrier->AddComponent<ShapeRenderer>();
        shape->shape = GateLook.shape;
        shape->color = GateLook.color;
        shape->size = entry.Has("size") ? ReadVector3(entry.Field("size")) : GateLook.size;
        // A gate needs a real box on all three axes, since the same size becomes its door in the
        // navigation mesh. NaN fails here too.
        if (!(shape->size.x > 0.0f) || !(shape->size.y > 0.0f) || !(shape->size.z > 0.0f))
            entry.Field("size").Fail("must be positive");
        auto* door = barrier->AddComponent<Engine::NavMeshDoor>();
        // The number is the index of the door pushed on the next line: the first gate gets 0, the
        // second 1. Pushing first would shift each number by one and tie a barrier to the wrong
        // door.
        door->door = static_cast<int32_t>(navigation_.doors.size());
        navigation_.doors.push_back({position, shape->size});
        return core;
    }

    // A destructible object: a box that takes hits, with its own looks.
    PlayableResources::ResourceCore* Resource(const AssetNode& entry, const std::string& name) {
        const Vector3 position = OptionalVector3(entry, "position");
        using PlayableResources::ResourceCore;
        // Only the looks come from the config key here; BuildLocation pairs the core with the full
        // config entry of that key.
        ResourceCore* core = ResourceCore::Create(
            name, &ParentAt(position), ResourceCore::LookOf(entry.OptionalString("config").value_or("")));
        core->transform().SetPosition(position);
        return core;
    }

    // Null means that the asset leaves the object out, by a missing field or an explicit null, so
    // callers that go on to use the result must test it. The field's name becomes the object's
    // name.
    GameObject* Single(const AssetNode& node, std::string_view field, const Look& look) {
        const auto entry = node.OptionalField(field);
        if (!entry.has_value() || entry->IsNull())
            return nullptr;
        return Place(*entry, std::string(field), look);
    }

    // Keeps the order of the asset's list; all the objects share the field's name.
    std::vector<GameObject*> Many(const AssetNode& node, std::string_view field, const Look& look) {
        std::vector<GameObject*> placed;
        for (const AssetNode& entry : Entries(node, field))
            placed.push_back(Place(entry, std::string(field), look));
        return placed;
    }

    // A building of the scenery, in its own colour or else in the next of its district's colours.
    GameObject* Building(const AssetNode& entry) {
        const Vector3 position = OptionalVector3(entry, "position");
        const Vector3 size = ReadVector3(entry.Field("size"));
        if (!(size.x > 0.0f) || !(size.y > 0.0f) || !(size.z > 0.0f))
            entry.Field("size").Fail("must be positive");
        // The parent serves twice: the building hangs under it, and its address finds the palette.
        // Outside the districts it is the root, which has no palette, so the building stays
        // PlainBuilding.
        Engine::Transform& parent = ParentAt(position);
        Color color = PlainBuilding;
        if (entry.Has("color")) {
            color = UI::ReadColor(entry, "color");
        } else if (Palette* palette = PaletteOf(parent); palette != nullptr && !palette->colors.empty()) {
            // With three colours, successive buildings get 0, 1, 2, then 0 again. A building with
            // its own colour does not use up a turn, so adding one leaves its neighbours' colours
            // alone.
            color = palette->colors[palette->next++ % palette->colors.size()];
        }
        GameObject* object = GameObject::Create("Building", &parent);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles({0.0f, entry.OptionalFloat("rotation").value_or(0.0f), 0.0f});
        BuildBuilding(*object, size, color);
        // Walked round like the buildings the features bring to life, by the box that holds it turned.
        const float turn = object->transform().eulerAngles().y * 0.017453292f;
        // Absolute values, because the box around a turned building is equally large whichever way
        // it turns.
        const float c = std::abs(std::cos(turn));
        const float s = std::abs(std::sin(turn));
        // A building's origin is on the ground, so the box's centre is lifted by half the height.
        // A 10 by 4 building turned 90 degrees has c = 0 and s = 1 and gives a box 4 by 10; turned
        // 45 degrees, about 9.9 by 9.9.
        navigation_.obstacles.push_back({position + Vector3(0.0f, size.y * 0.5f, 0.0f),
                                         {size.x * c + size.z * s, size.y, size.x * s + size.z * c}});
        return object;
    }

    // A prop of the scenery: {kind, position, rotation? (degrees about the vertical), color? (a car's)}.
    GameObject* Prop(const AssetNode& entry) {
        const std::string name = entry.String("kind");
        PropKind kind{};
        // The name must be known before an object is made, as it also becomes the object's name.
        // Props add no obstacle, so the navigation mesh takes no account of them.
        if (!PropKindNamed(name, kind))
            entry.Field("kind").Fail("must be Tree, Lamp, Bench or ParkedCar");
        const Vector3 position = OptionalVector3(entry, "position");
        GameObject* object = GameObject::Create(name, &ParentAt(position));
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles({0.0f, entry.OptionalFloat("rotation").value_or(0.0f), 0.0f});
        BuildProp(*object, kind, entry.Has("color") ? UI::ReadColor(entry, "color") : CarLook.color);
        return object;
    }

    // A flock: {position, birds: [offset of each perch], maxDistance, minDistance, triggerRadius,
    // returnRadius, duration: {x: shortest, y: longest flight}}. The birds come with the flock's feature.
    BirdTriggerProxyData Flock(const AssetNode& entry) {
        const Vector3 position = OptionalVector3(entry, "position");
        BirdTriggerProxyData flock;
        flock.core = GameObject::Create("BirdTrigger", &ParentAt(position));
        flock.core->transform().SetPosition(position);
        // Perches stay offsets from the flock's position; they are not turned into world positions
        // here.
        flock.perches = entry.OptionalList("birds", &ReadVector3);
        BirdSettings& settings = flock.settings;
        settings.maxDistance = entry.Float("maxDistance");
        settings.minDistance = entry.Float("minDistance");
        settings.triggerRadius = entry.Float("triggerRadius");
        settings.returnRadius = entry.Float("returnRadius");
        const AssetNode duration = entry.Object("duration");
        settings.duration = {duration.Float("x"), duration.Float("y")};
        // Equal distances are allowed, so 5 and 5 pass while 6 and 5 fail. Like the checks below,
        // it is written as a negated comparison, so NaN fails as well.
        if (!(settings.minDistance >= 0.0f) || !(settings.minDistance <= settings.maxDistance))
            entry.Field("minDistance").Fail("must be from 0 to maxDistance");
        if (!(settings.triggerRadius >= 0.0f))
            entry.Field("triggerRadius").Fail("must not be negative");
        if (!(settings.returnRadius >= 0.0f))
            entry.Field("returnRadius").Fail("must not be negative");
        // Reported on the whole duration, because the rule binds both of its values; equal times
        // are allowed.
        if (!(settings.duration.x >= 0.0f) || !(settings.duration.x <= settings.duration.y))
            duration.Fail("needs 0 <= x <= y");
        return flock;
    }

    // The ground and the solids placed so far, for the location's navigation mesh.
    const Engine::NavMeshSources& Navigation() const { return navigation_; }

private:
    // A district's building colours, handed out in turn.
    struct Palette {
        std::vector<Color> colors;
        // Counts up without wrapping; the remainder is taken where the colour is picked.
        size_t next = 0;
    };

    // Finds the district by the address of its transform and returns the palette at the same
    // index. The pointer stays valid as long as no district is added.
    Palette* PaletteOf(const Engine::Transform& parent) {
        for (size_t i = 0; i < view_.locationDistricts.size(); ++i)
            if (&view_.locationDistricts[i]->transform() == &parent)
                return &palettes_[i];
        return nullptr;
    }

    // Height is ignored and borders count as inside. A centre of 50 with an extent of 50 covers 0
    // to 100, so a point at 100 that also touches the next district goes to whichever comes first
    // in the list. A point in no district goes to the root.
    Engine::Transform& ParentAt(const Vector3& position) {
        for (LocationDistrict* district : view_.locationDistricts)
            if (std::abs(position.x - district->center.x) <= district->extent.x &&
                std::abs(position.z - district->center.z) <= district->extent.z)
                return district->transform();
        return root_.transform();
    }

    GameObject& root_;
    LocationView& view_;
    // Grows with each placement; the door numbers held by the gate barriers are indexes into its
    // door list, so doors must not be reordered or removed.
    Engine::NavMeshSources navigation_;
    // By district, in the order of the view's districts.
    std::vector<Palette> palettes_;
};

// A building the player unlocks: a plain body with planks nailed across while locked, and in its own
// colour with a sign on its roof once unlocked.
GameObject* WithStateDressing(GameObject* object, const Color& open) {
    // Needs an object that Place made as a plain shape: people and cars carry no ShapeRenderer of
    // their own. The shape is centred on the object, so the offsets below count from the middle of
    // the box.
    auto* body = object->GetComponent<ShapeRenderer>();
    const Vector3 size = body->size;
    body->color = PlainBuilding;
    GameObject* locked = GameObject::Create(LockedDressing, &object->transform());
    constexpr Color Planks{0.42f, 0.27f, 0.14f, 1.0f};
    // Two planks at different heights on the face towards -z. For a body 4 deep that face is at
    // -2, and a plank reaches from -2.14 to -2.02, just clear of the wall.
    for (const float y : {0.15f, 0.85f})
        ShapeRenderer::CreatePart(*locked, "Planks", ShapeRenderer::Shape::Box,
                                  {0.0f, y, -size.z * 0.5f - 0.08f}, {size.x * 0.85f, 0.3f, 0.12f}, Planks);
    // Rests on the top of the box and juts out by 1 percent on each side; it belongs to the locked
    // state only.
    ShapeRenderer::CreatePart(*locked, "Roof", ShapeRenderer::Shape::Box, {0.0f, size.y * 0.5f + 0.05f, 0.0f},
                              {size.x * 1.02f, 0.1f, size.z * 1.02f}, {0.3f, 0.3f, 0.32f, 1.0f});
    GameObject* unlocked = GameObject::Create(UnlockedDressing, &object->transform());
    // Slightly larger than the body, 4.04 for a width of 4, so that the coloured walls cover the
    // plain ones instead of sharing their surfaces.
    ShapeRenderer::CreatePart(*unlocked, "Walls", ShapeRenderer::Shape::Box, Vector3(0.0f), size * 1.01f,
                              open);
    ShapeRenderer::CreatePart(*unlocked, "Sign", ShapeRenderer::Shape::Box,
                              {0.0f, size.y * 0.5f + 0.5f, 0.0f}, {size.x * 0.7f, 0.8f, 0.25f},
                              {0.9f, 0.2f, 0.25f, 1.0f});
    // Both dressings exist from the start and the building begins locked. Changing state means
    // switching which child is active, not building anything again.
    unlocked->SetActive(false);
    // The zone the player stands in to be offered the building's action.
    auto* zone = object->AddComponent<Engine::BoxCollider>();
    // As a trigger, the zone reports the player without blocking the way.
    zone->isTrigger = true;
    // Reaches 1.5 beyond the walls on each side: a building 4 wide gets a zone 7 wide. The height
    // is fixed at 3.
    zone->size = Vector3(size.x + 3.0f, 3.0f, size.z + 3.0f);
    return object;
}

// For entries whose key may be left out, which then gives an empty string; where a key is
// required, the code reads it with String instead.
std::string KeyOf(const AssetNode& entry) {
    return entry.OptionalString("key").value_or("");
}

// {key, type, cooldown (seconds), hitPoints, drop?: [{key, value}]}.
PlayableResources::PlayableResourceConfig ReadResourceConfig(const AssetNode& entry) {
    PlayableResources::PlayableResourceConfig config;
    config.key = entry.String("key");
    config.type = entry.String("type");
    config.cooldown = entry.Int64("cooldown");
    config.hitPoints = entry.Double("hitPoints");
    // A cooldown of 0 is accepted, whereas hit points of 0 are refused below.
    if (config.cooldown < 0)
        entry.Field("cooldown").Fail("must not be negative");
    if (!(config.hitPoints > 0.0))
        entry.Field("hitPoints").Fail("must be positive");
    config.drop = entry.OptionalList("drop", &ReadDrop);
    return config;
}

}  // namespace

void BuildLocation(GameObject& root, const AssetNode& node) {
    // Created before the builder, which keeps a reference to it and fills its district list.
    auto* view = root.AddComponent<LocationView>();
    Builder build(root, *view);
    build.Districts(Entries(node, "locationDistricts"));
    view->simulationData = node.OptionalString("simulationData").value_or("");

    // Read with Field rather than as an optional entry, since a location needs a place for the
    // player to start.
    GameObject* spawn = build.Place(node.Field("spawnPosition"), "SpawnPosition", SpawnLook);
    view->spawnPosition = spawn->AddComponent<Character::InitialRespawn>();
    // Taken from the transform after placement, so it holds the world position whichever district
    // is the parent.
    view->spawnPosition->position = spawn->transform().position();

    // All configs are read before the resources, so a resource may name any of them regardless of
    // order within the asset. If two share a key, the first is used.
    std::vector<PlayableResources::PlayableResourceConfig> configs;
    for (const AssetNode& entry : Entries(node, "playableResourceConfigs"))
        configs.push_back(ReadResourceConfig(entry));
    for (const AssetNode& entry : Entries(node, "resources")) {
        const std::string configKey = entry.String("config");
        const auto config =
            std::find_if(configs.begin(), configs.end(), [&](const auto& c) { return c.key == configKey; });
        if (config == configs.end())
            entry.Field("config").Fail("names no entry of playableResourceConfigs");
        view->resources.push_back({build.Resource(entry, "Resource " + KeyOf(entry)), *config, KeyOf(entry)});
    }
    for (const AssetNode& entry : Entries(node, "businesses")) {
        const std::string config = entry.String("config");
        view->businesses.push_back(
            {WithStateDressing(build.Place(entry, "Business " + config, BusinessLook), BusinessLook.color),
             config});
    }
    for (const AssetNode& entry : Entries(node, "freshBusinesses")) {
        const std::string key = entry.String("key");
        // Compares with the entries already placed, before this one is added, so the first use of
        // a key passes and the second fails.
        for (const FreshBusinessProxyData& placed : view->freshBusinesses)
            if (placed.key == key)
                entry.Fail("places the production business '" + key + "' a second time");
        view->freshBusinesses.push_back(
            {key, WithStateDressing(build.Place(entry, "FreshBusiness " + key, FreshBusinessLook),
                                    FreshBusinessLook.color)});
    }
    if (const auto training = node.OptionalField("training"); training.has_value() && !training->IsNull())
        view->training = {build.Place(*training, "Training", TrainingLook),
                          training->OptionalString("config").value_or(""), KeyOf(*training)};
    // The coffee shop is bought open: it dresses by its state.
    if (GameObject* coffee = build.Single(node, "eliteTraining", TrainingLook))
        view->eliteTraining.core = WithStateDressing(coffee, CoffeeLook);
    // Gets no state dressing, unlike the coffee shop above, so it keeps TrainingLook throughout.
    view->expensiveTraining.core = build.Single(node, "expensiveTraining", TrainingLook);
    view->healingArea = build.Single(node, "healingArea", PointLook);
    if (const auto house = node.OptionalField("houseProxyData"); house.has_value() && !house->IsNull())
        view->houseProxyData = {house->OptionalString("cfg").value_or(""),
                                build.Place(*house, "House", BuildingLook)};
    if (const auto smith = node.OptionalField("gunSmithProxyData"); smith.has_value() && !smith->IsNull())
        view->gunSmithProxyData = {smith->OptionalString("cfg").value_or(""),
                                   build.Place(*smith, "GunSmith", BuildingLook)};
    if (const auto minimap = node.OptionalField("minimapData"); minimap.has_value() && !minimap->IsNull()) {
        const AssetNode size = minimap->Object("size");
        view->minimapData.size = {size.Float("x"), size.Float("y"), size.Float("width"),
                                  size.Float("height")};
        // Only width and height are limited; the corner may lie at negative coordinates.
        if (!(view->minimapData.size.width > 0.0f) || !(view->minimapData.size.height > 0.0f))
            size.Fail("the minimap rectangle needs a positive width and height");
    }
    for (const AssetNode& entry : Entries(node, "npcs"))
        view->npcs.push_back({KeyOf(entry), build.Place(entry, "NPC " + KeyOf(entry), PersonLook),
                              entry.OptionalString("view").value_or("")});
    for (const AssetNode& entry : Entries(node, "actionPoints")) {
        GameObject* object = build.Place(entry, "ActionPoint " + entry.String("key"), PointLook);
        auto* zone = object->AddComponent<Engine::BoxCollider>();
        zone->isTrigger = true;
        // The zone is 2 high although the mark is flat, so that a body standing on the mark
        // overlaps it.
        zone->size = Vector3(PointLook.size.x, 2.0f, PointLook.size.z);
        auto* point = object->AddComponent<ActionPoint>();
        // Set so that the point's Position and Rotation read this transform. The point sends
        // nothing until its Init is called.
        point->tr = &object->transform();
        point->key = entry.String("key");
        view->actionPoints.push_back({point});
    }
    for (const AssetNode& entry : Entries(node, "gates"))
        view->gates.push_back({KeyOf(entry), build.Gate(entry, "Gate " + KeyOf(entry))});
    view->cars = build.Many(node, "cars", CarLook);
    view->bigGoalNpc = build.Single(node, "bigGoalNpc", PersonLook);
    view->heistQuestNPC = build.Single(node, "heistQuestNPC", PersonLook);
    view->heistCore = build.Single(node, "heistCore", BuildingLook);
    view->workshopCore = build.Single(node, "workshopCore", BuildingLook);
    view->bossCore = build.Many(node, "bossCore", BossLook);
    view->laboratoryCore = build.Single(node, "laboratoryCore", BuildingLook);
    view->laboratoryDungeonCore = build.Single(node, "laboratoryDungeonCore", BuildingLook);
    view->laboratoryQuestNPC = build.Single(node, "laboratoryQuestNPC", PersonLook);
    view->mansionTeleportCore = build.Single(node, "mansionTeleportCore", BuildingLook);
    view->itemsMergeCore = build.Single(node, "itemsMergeCore", BuildingLook);
    // The view keeps a transform here rather than an object, so an absent entry must be caught
    // before it is used.
    if (GameObject* bike = build.Single(node, "bikeSpawn", PointLook))
        view->bikeSpawn = &bike->transform();
    view->gunStoreCore = build.Single(node, "gunStoreCore", BuildingLook);
    // The bike garage is renovated open: boarded up till then, in its workshop blue after.
    if (GameObject* garage = build.Single(node, "mountGarageCore", BuildingLook))
        view->mountGarageCore = WithStateDressing(garage, {0.25f, 0.45f, 0.8f, 1.0f});
    for (const AssetNode& entry : Entries(node, "birdTriggers"))
        view->birdTriggers.push_back(build.Flock(entry));
    // Buildings take palette colours in the order of this list, so moving an entry can recolour
    // the later ones in its district.
    for (const AssetNode& entry : Entries(node, "buildings"))
        view->sceneryBuildings.push_back(build.Building(entry));
    for (const AssetNode& entry : Entries(node, "props"))
        view->props.push_back(build.Prop(entry));
    // Must stay last: the mesh is built from the sources gathered so far, and an obstacle or gate
    // placed after this call would not be part of it.
    Engine::NavMesh::Build(build.Navigation());
}

// Runs BuildLocation on the main asset database's city entry; the caller supplies the root object,
// which is renamed here.
void BuildCity(GameObject& root) {
    root.SetName("City");
    BuildLocation(root, Engine::AssetDatabase::Main().Root(CityAsset));
}

}  // namespace Orvane::Features::Location
