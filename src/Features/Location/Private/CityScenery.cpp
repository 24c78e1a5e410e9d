/*
 * Lays out a district's streets, blocks and lots as flat coloured ground, and assembles buildings
 * and props from boxes and spheres. Street data is read and checked first, then split into the
 * rectangles between streets, then drawn. The layout stays in the coordinates of the district's
 * centre until a helper shifts each rectangle into the district's own space. Props come from
 * constant part tables, picked by a kind that is looked up from its name. No state is kept between
 * calls; everything built hangs off the object passed in.
 */
#include "Features/Location/Private/CityScenery.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Assets/AssetJson.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Features::Location {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;
using Shape = ShapeRenderer::Shape;

constexpr Color Asphalt{0.22f, 0.23f, 0.25f, 1.0f};
constexpr Color Pavement{0.6f, 0.6f, 0.58f, 1.0f};
constexpr Color Marking{0.86f, 0.86f, 0.82f, 1.0f};
// The full width of a painted line; half of it goes to each side of the street's centre.
constexpr float MarkingWidth = 0.25f;

// A lot's ground: the district's colour, greyed and darkened so that what stands on it shows.
Color LotColor(const Color& district) {
    // For a pure red district (1, 0, 0) grey is 0.33, so red becomes (0.6 + 0.13) * 0.6 = 0.44 and
    // the other channels 0.13 * 0.6 = 0.08.
    const float grey = (district.r + district.g + district.b) / 3.0f;
    const auto mix = [&](float c) { return (c * 0.6f + grey * 0.4f) * 0.6f; };
    return {mix(district.r), mix(district.g), mix(district.b), 1.0f};
}

// A factor of 0.7 keeps 70% of each channel; alpha is left alone.
Color Darker(const Color& color, float by) {
    return {color.r * by, color.g * by, color.b * by, color.a};
}

// A flat rectangle on the ground under `district`, whose origin is at `center`.
void Ground(GameObject& district, const char* name, const Vector3& center, const GroundRect& rect,
            const Color& color) {
    // Parts are placed relative to their parent, so the district's centre is taken off: a
    // rectangle from x 10 to 30 in a district centred at x 50 gets a local middle of -30.
    const Vector3 middle{(rect.minX + rect.maxX) * 0.5f - center.x, 0.0f,
                         (rect.minZ + rect.maxZ) * 0.5f - center.z};
    ShapeRenderer::CreatePart(district, name, Shape::Plane, middle,
                              {rect.maxX - rect.minX, 1.0f, rect.maxZ - rect.minZ}, color);
}

// The spans between the streets along one axis, from `low` to `high` (the district's edges).
std::vector<std::pair<float, float>> Spans(const DistrictStreets& layout, bool alongZ, float low,
                                           float high) {
    // The district's two edges count as streets of the edge width, centred on the border, so only
    // their inner half takes ground from this district. With edges at 0 and 100, an edge width of
    // 8 and a street of width 10 at 40, the spans are 4 to 35 and 45 to 96.
    std::vector<std::pair<float, float>> lines{{low, layout.edgeWidth}, {high, layout.edgeWidth}};
    for (const Street& street : layout.streets)
        if (street.alongZ == alongZ)
            lines.emplace_back(street.at, street.width);
    // Streets may be listed in any order; the loop below pairs neighbours, so it needs them sorted
    // by position.
    std::sort(lines.begin(), lines.end());
    std::vector<std::pair<float, float>> spans;
    for (size_t i = 1; i < lines.size(); ++i) {
        const float from = lines[i - 1].first + lines[i - 1].second * 0.5f;
        const float to = lines[i].first - lines[i].second * 0.5f;
        // Neighbouring streets that touch or overlap leave no room for a block, so an empty or
        // negative span is dropped.
        if (to > from)
            spans.emplace_back(from, to);
    }
    return spans;
}

// One piece of a prop. The position is the middle of the piece, measured from the prop's origin at
// ground level, so a box that stands on the ground sits at half its height.
struct PropPart {
    const char* name;
    Shape shape;
    Vector3 at;
    Vector3 size;
    Color color;
    bool tinted = false;  // in the prop's own colour
};

constexpr Color Bark{0.4f, 0.27f, 0.15f, 1.0f};
constexpr Color Leaves{0.2f, 0.5f, 0.22f, 1.0f};
constexpr Color Iron{0.18f, 0.19f, 0.21f, 1.0f};
constexpr Color LampLight{1.0f, 0.93f, 0.6f, 1.0f};
constexpr Color Slats{0.55f, 0.38f, 0.2f, 1.0f};
constexpr Color Glass{0.35f, 0.45f, 0.55f, 1.0f};
constexpr Color Tyre{0.08f, 0.08f, 0.09f, 1.0f};

constexpr PropPart TreeParts[] = {
    {"Trunk", Shape::Box, {0.0f, 0.8f, 0.0f}, {0.3f, 1.6f, 0.3f}, Bark},
    {"Crown", Shape::Sphere, {0.0f, 2.4f, 0.0f}, {2.2f, 2.2f, 2.2f}, Leaves},
};
// The arm reaches from the pole towards +Z and the light hangs near its end, so turning the prop
// decides which side is lit.
constexpr PropPart LampParts[] = {
    {"Pole", Shape::Box, {0.0f, 1.8f, 0.0f}, {0.14f, 3.6f, 0.14f}, Iron},
    {"Arm", Shape::Box, {0.0f, 3.55f, 0.35f}, {0.1f, 0.1f, 0.8f}, Iron},
    {"Light", Shape::Sphere, {0.0f, 3.4f, 0.7f}, {0.4f, 0.4f, 0.4f}, LampLight},
};
constexpr PropPart BenchParts[] = {
    {"Seat", Shape::Box, {0.0f, 0.45f, 0.0f}, {1.6f, 0.1f, 0.5f}, Slats},
    {"Back", Shape::Box, {0.0f, 0.75f, -0.22f}, {1.6f, 0.45f, 0.08f}, Slats},
    {"Legs", Shape::Box, {0.0f, 0.2f, 0.0f}, {1.4f, 0.4f, 0.4f}, Iron},
};
// The body's own colour is left empty because it is tinted and takes the caller's colour instead.
// The front faces +Z, and the wheels span heights 0 to 0.7, which lifts the body's underside to
// 0.2.
constexpr PropPart CarParts[] = {
    {"Body", Shape::Box, {0.0f, 0.55f, 0.0f}, {1.9f, 0.7f, 4.2f}, {}, true},
    {"Cabin", Shape::Box, {0.0f, 1.15f, -0.2f}, {1.7f, 0.55f, 2.2f}, Glass},
    {"WheelFrontLeft", Shape::Box, {-0.95f, 0.35f, 1.35f}, {0.3f, 0.7f, 0.7f}, Tyre},
    {"WheelFrontRight", Shape::Box, {0.95f, 0.35f, 1.35f}, {0.3f, 0.7f, 0.7f}, Tyre},
    {"WheelRearLeft", Shape::Box, {-0.95f, 0.35f, -1.35f}, {0.3f, 0.7f, 0.7f}, Tyre},
    {"WheelRearRight", Shape::Box, {0.95f, 0.35f, -1.35f}, {0.3f, 0.7f, 0.7f}, Tyre},
};

// The array is taken by reference so that its length is deduced, and tables of different lengths
// share this one loop.
template <size_t N>
void Parts(GameObject& object, const PropPart (&parts)[N], const Color& tint) {
    for (const PropPart& part : parts)
        ShapeRenderer::CreatePart(object, part.name, part.shape, part.at, part.size,
                                  part.tinted ? tint : part.color);
}

}  // namespace

// Every column is crossed with every row, so one street along each axis gives four blocks. They
// are listed row by row from the lowest z, and by rising x within a row.
std::vector<GroundRect> BlocksBetween(const DistrictStreets& layout, const Vector3& center,
                                      const Vector3& extent) {
    std::vector<GroundRect> blocks;
    const auto columns = Spans(layout, true, center.x - extent.x, center.x + extent.x);
    const auto rows = Spans(layout, false, center.z - extent.z, center.z + extent.z);
    for (const auto& [minZ, maxZ] : rows)
        for (const auto& [minX, maxX] : columns)
            blocks.push_back({minX, minZ, maxX, maxZ});
    return blocks;
}

bool ReadDistrictStreets(const Engine::AssetNode& district, const Vector3& center, const Vector3& extent,
                         DistrictStreets& out) {
    // Cleared first, so a district without streets leaves the caller an empty layout rather than
    // an earlier one. An empty list still returns true, and then the whole district inside its
    // edge streets is one block.
    out = {};
    const auto list = district.OptionalField("streets");
    if (!list.has_value() || list->IsNull())
        return false;
    for (const Engine::AssetNode& entry : list->Elements()) {
        Street street;
        // A fixed x means the street runs along Z, and a fixed z that it runs along X. Equal
        // answers for the two fields mean both or neither were given.
        street.alongZ = entry.Has("x");
        if (street.alongZ == entry.Has("z"))
            entry.Fail("names its centre line by exactly one of x and z");
        street.at = entry.Float(street.alongZ ? "x" : "z");
        street.width = entry.Float("width");
        const float middle = street.alongZ ? center.x : center.z;
        const float half = street.alongZ ? extent.x : extent.z;
        // Written as a negated comparison so that NaN is rejected too; the checks below do the
        // same. A centre line exactly on the border is accepted.
        if (!(std::abs(street.at - middle) <= half))
            entry.Fail("lies outside its district");
        if (!(street.width > 0.0f))
            entry.Field("width").Fail("must be positive");
        out.streets.push_back(street);
    }
    out.edgeWidth = district.OptionalFloat("edgeStreet").value_or(0.0f);
    out.pavement = district.OptionalFloat("pavement").value_or(0.0f);
    if (!(out.edgeWidth >= 0.0f))
        district.Field("edgeStreet").Fail("must not be negative");
    if (!(out.pavement >= 0.0f))
        district.Field("pavement").Fail("must not be negative");
    return true;
}

// Lays asphalt over the whole district, then covers it block by block, so the streets are simply
// what stays uncovered. Returns the number of blocks.
size_t BuildStreets(GameObject& district, const DistrictStreets& layout, const Vector3& center,
                    const Vector3& extent, const Color& districtColor) {
    Ground(district, "Ground", center,
           {center.x - extent.x, center.z - extent.z, center.x + extent.x, center.z + extent.z}, Asphalt);
    const std::vector<GroundRect> blocks = BlocksBetween(layout, center, extent);
    const Color lot = LotColor(districtColor);
    for (const GroundRect& block : blocks) {
        // The pavement is limited to half the block's shorter side, so the lot can't turn inside
        // out: a 6 by 20 block with a pavement of 4 gets an inset of 3 and a lot of zero width.
        const float inset =
            std::min({layout.pavement, (block.maxX - block.minX) * 0.5f, (block.maxZ - block.minZ) * 0.5f});
        // The pavement is laid over the full block and the lot, smaller by the inset, leaves a
        // border of it showing.
        if (inset > 0.0f)
            Ground(district, "Pavement", center, block, Pavement);
        Ground(district, "Lot", center,
               {block.minX + inset, block.minZ + inset, block.maxX - inset, block.maxZ - inset}, lot);
    }
    // Only listed streets get a centre line, which runs the full length of the district and
    // through crossings; edge streets get none.
    for (const Street& street : layout.streets) {
        const GroundRect line = street.alongZ
                                    ? GroundRect{street.at - MarkingWidth * 0.5f, center.z - extent.z,
                                                 street.at + MarkingWidth * 0.5f, center.z + extent.z}
                                    : GroundRect{center.x - extent.x, street.at - MarkingWidth * 0.5f,
                                                 center.x + extent.x, street.at + MarkingWidth * 0.5f};
        Ground(district, "Marking", center, line, Marking);
    }
    return blocks.size();
}

void BuildBuilding(GameObject& object, const Vector3& size, const Color& color) {
    // Raised by half the height so the walls stand on the object's origin. For a height of 10 the
    // roof slab then fills 10 to 10.3.
    ShapeRenderer::CreatePart(object, "Walls", Shape::Box, {0.0f, size.y * 0.5f, 0.0f}, size, color);
    // A flat roof's raised edge shows as a lighter rim round a darker top.
    ShapeRenderer::CreatePart(object, "Roof", Shape::Box, {0.0f, size.y + 0.15f, 0.0f},
                              {size.x * 0.8f, 0.3f, size.z * 0.8f}, Darker(color, 0.7f));
}

// The match is exact and case-sensitive. On an unknown name `kind` keeps its old value, so callers
// must check the result. A new kind needs an entry here as well as a case in BuildProp.
bool PropKindNamed(std::string_view name, PropKind& kind) {
    static constexpr std::pair<std::string_view, PropKind> Names[] = {{"Tree", PropKind::Tree},
                                                                      {"Lamp", PropKind::Lamp},
                                                                      {"Bench", PropKind::Bench},
                                                                      {"ParkedCar", PropKind::ParkedCar}};
    for (const auto& [known, value] : Names)
        if (known == name) {
            kind = value;
            return true;
        }
    return false;
}

// The tint shows only on parts marked as tinted, which among these tables is just the car's body.
void BuildProp(GameObject& object, PropKind kind, const Color& tint) {
    switch (kind) {
        case PropKind::Tree:
            Parts(object, TreeParts, tint);
            return;
        case PropKind::Lamp:
            Parts(object, LampParts, tint);
            return;
        case PropKind::Bench:
            Parts(object, BenchParts, tint);
            return;
        case PropKind::ParkedCar:
            Parts(object, CarParts, tint);
            return;
    }
}

}  // namespace Orvane::Features::Location
