#pragma once

#include <string_view>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {
class AssetNode;
class GameObject;
}  // namespace Orvane::Engine

namespace Orvane::Features::Location {

// What the city looks like between the objects the features bring to life: streets, pavements, blocks,
// buildings and props. Looks only: nothing here is hit or counted by the game (the location walks round
// the buildings).

// A street across a district along one axis: its centre line at `at` on x (running along z) or on z
// (running along x), `width` wide.
struct Street {
    bool alongZ = true;  // its centre line is at x = at
    float at = 0.0f;
    float width = 0.0f;
};

// A rectangle on the ground, by its corners' coordinates.
struct GroundRect {
    float minX = 0.0f;
    float minZ = 0.0f;
    float maxX = 0.0f;
    float maxZ = 0.0f;
};

// How a district's ground is laid out: its streets, the street along its edges (half of it inside the
// district, half in the neighbour's), and the pavement round each block.
struct DistrictStreets {
    std::vector<Street> streets;
    float edgeWidth = 0.0f;
    float pavement = 0.0f;
};

// The blocks between a district's streets, row by row (along x first); none where the streets leave no
// room. `center` and `extent` are the district's box on the ground.
std::vector<GroundRect> BlocksBetween(const DistrictStreets& layout, const Engine::Vector3& center,
                                      const Engine::Vector3& extent);

// Reads {"streets": [{"x" or "z": centre line, "width"}], "edgeStreet"?, "pavement"?} from a district's
// entry; false when it lays out no streets. A street outside the district or not wider than 0 is an
// asset error.
bool ReadDistrictStreets(const Engine::AssetNode& district, const Engine::Vector3& center,
                         const Engine::Vector3& extent, DistrictStreets& out);

// Under `district` (whose object stands at the district's centre): the streets' asphalt over the whole
// district, each block as a pavement round a lot in the district's colour, and a line down the middle of
// each street. Returns how many blocks it laid.
size_t BuildStreets(Engine::GameObject& district, const DistrictStreets& layout,
                    const Engine::Vector3& center, const Engine::Vector3& extent,
                    const Engine::Color& districtColor);

// A building of `size` in `color`, standing on the ground at the object's origin, with a roof.
void BuildBuilding(Engine::GameObject& object, const Engine::Vector3& size, const Engine::Color& color);

// The kinds of props the city places.
enum class PropKind { Tree, Lamp, Bench, ParkedCar };
// The kind of that name ("Tree", "Lamp", "Bench", "ParkedCar"); false for another.
bool PropKindNamed(std::string_view name, PropKind& kind);
// A prop of that kind on the ground at the object's origin, facing its forward; `tint` colours a car.
void BuildProp(Engine::GameObject& object, PropKind kind, const Engine::Color& tint);

}  // namespace Orvane::Features::Location
