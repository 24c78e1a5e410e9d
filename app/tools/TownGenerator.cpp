/*
 * Fills a grid with road tiles, cell by cell outwards from a start cell, matching each tile's
 * exits to its neighbours. Read takes the grid and the tile set from JSON, Generate does the work
 * for one seed, and Write puts out the result. In between, outputs lists the cells waiting for a
 * tile: one is drawn at random, its sockets are settled from its neighbours, a fitting tile is
 * chosen, and its unvisited neighbours join the list. The order of the tiles and of the list
 * decides what a seed gives.
 */
#include "TownGenerator.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvane::Tools {

namespace {

using Json = nlohmann::json;

// The four sides with the socket of a cell and the exit of a tile on each, and the neighbour's offset.
struct Side {
    Socket TileData::*socket;
    bool GeneratorTile::*exit;
    Socket TileData::*facing;  // the neighbour's socket towards the cell
    int32_t dx, dy;
};

constexpr Side Left{&TileData::left, &GeneratorTile::left, &TileData::right, -1, 0};
constexpr Side Right{&TileData::right, &GeneratorTile::right, &TileData::left, 1, 0};
constexpr Side Up{&TileData::up, &GeneratorTile::up, &TileData::down, 0, -1};
constexpr Side Down{&TileData::down, &GeneratorTile::down, &TileData::up, 0, 1};
// UpdateOutputs lists neighbours in this order, so changing it changes the town a seed gives.
constexpr Side LeftRightUpDown[] = {Left, Right, Up, Down};
constexpr Side UpDownLeftRight[] = {Up, Down, Left, Right};

bool Flag(const Json& object, const char* key) {
    if (!object.contains(key))
        return false;
    if (!object[key].is_boolean())
        throw TownGeneratorError(fmt::format("'{}' must be true or false", key));
    return object[key].get<bool>();
}

// The bound is checked on the 64-bit value before it is narrowed. Negative numbers pass here;
// whether a size or a start cell makes sense is for Generate to say.
int32_t Whole(const Json& object, const char* owner, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer())
        throw TownGeneratorError(fmt::format("'{}.{}' must be a whole number", owner, key));
    const auto value = object[key].get<int64_t>();
    if (value < -TownGenerator::MaxSide || value > TownGenerator::MaxSide)
        throw TownGeneratorError(fmt::format("'{}.{}' is out of range", owner, key));
    return static_cast<int32_t>(value);
}

Socket ReadSocket(const Json& restriction, const char* side) {
    Socket socket;
    if (restriction.contains(side)) {
        const Json& entry = restriction[side];
        if (!entry.is_object())
            throw TownGeneratorError(fmt::format("'startPointRestriction.{}' must be an object", side));
        socket.required = Flag(entry, "required");
        socket.locked = Flag(entry, "locked");
    }
    return socket;
}

}  // namespace

// Besides fitting every socket, a tile has to use at least one optional side if the cell has any,
// so that the road goes on where it can. With down required, up optional and the other two locked,
// a tile with only a down exit is refused and one with up and down fits.
bool TileData::CanFit(const GeneratorTile& candidate) const {
    bool anyOpen = false;
    bool exitOnOpen = false;
    for (const Side& side : UpDownLeftRight) {
        const Socket& socket = this->*side.socket;
        const bool exit = candidate.*side.exit;
        if (!socket.CanFit(exit))
            return false;
        if (socket.IsOptional()) {
            anyOpen = true;
            exitOnOpen = exitOnOpen || exit;
        }
    }
    return !anyOpen || exitOnOpen;
}

// Settles the sockets for the neighbours to read: an exit on an optional side becomes required, a
// side without an exit becomes locked. The cell keeps a pointer to the tile, so the tile list must
// not change while the cells are in use.
void TileData::SetTile(const GeneratorTile& chosen) {
    tile = &chosen;
    for (const Side& side : UpDownLeftRight)
        if (chosen.*side.exit && (this->*side.socket).IsOptional())
            (this->*side.socket).required = true;
    for (const Side& side : UpDownLeftRight)
        if (!(chosen.*side.exit))
            (this->*side.socket).locked = true;
}

void TownGenerator::Generate(uint32_t seed) {
    // The size is checked first because the start check and the number of cells rest on it.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        throw TownGeneratorError(fmt::format("the grid of {} x {} cells is not between 1 and {} a side", width,
                                             height, MaxSide));
    if (!HasTile(startX, startY))
        throw TownGeneratorError(
            fmt::format("the start cell ({}, {}) lies outside the grid of {} x {}", startX, startY, width, height));
    if (tiles.empty())
        throw TownGeneratorError("the tile set is empty");
    random_.Seed(seed);
    outputs.clear();
    outputs.push_back(ToIdx(startX, startY));
    tileData.assign(static_cast<size_t>(width) * static_cast<size_t>(height), TileData{});
    TileData& start = tileData[ToIdx(startX, startY)];
    start.startPoint = true;
    start.up = startPointRestriction.up;
    start.down = startPointRestriction.down;
    start.left = startPointRestriction.left;
    start.right = startPointRestriction.right;
    ProcessOutputs();
    Construct();
}

void TownGenerator::ProcessOutputs() {
    while (!outputs.empty()) {
        // A cell can be listed several times, by different neighbours, and a draw removes one
        // entry. A cell drawn again has its tile chosen again, under the sockets its first tile
        // left.
        const int32_t index = outputs[random_.Range(0, static_cast<int32_t>(outputs.size()))];
        outputs.erase(std::find(outputs.begin(), outputs.end(), index));
        UpdateLockedSockets(index);
        const GeneratorTile& tile = SelectFittingTile(index);
        tileData[index].SetTile(tile);
        tileData[index].visited = true;
        UpdateOutputs(index);
    }
}

void TownGenerator::UpdateLockedSockets(int32_t index) {
    int32_t x = 0;
    int32_t y = 0;
    ToCoord(index, x, y);
    TileData& cell = tileData[index];
    for (const Side& side : LeftRightUpDown) {
        Socket& socket = cell.*side.socket;
        const int32_t nx = x + side.dx;
        const int32_t ny = y + side.dy;
        if (!HasTile(nx, ny)) {
            socket.locked = true;
            continue;
        }
        // Apart from the edge of the grid, the start cell takes its sockets from
        // startPointRestriction alone.
        if (cell.startPoint)
            continue;
        const TileData& neighbour = tileData[ToIdx(nx, ny)];
        const Socket& facing = neighbour.*side.facing;
        // A neighbour that closed its side closes this one too; the check further down makes an
        // exit here answer the exit of a tile already placed.
        if (facing.locked)
            socket.locked = true;
        else if (IsTheOnlyWay(x, y, nx, ny))
            socket.required = true;
        if (neighbour.visited && facing.required)
            socket.required = true;
    }
}

// Asks each of the four sides of (x, y) whether it leaves (tx, ty) as the only way on. For the
// cell (0, 0) and the target (1, 0), left and up are off the grid and right is the target, so the
// answer hangs on whether (0, 1) has been visited.
bool TownGenerator::IsTheOnlyWay(int32_t x, int32_t y, int32_t tx, int32_t ty) const {
    return IsTheOnlyWaySide(x - 1, y, tx, ty) && IsTheOnlyWaySide(x + 1, y, tx, ty) &&
           IsTheOnlyWaySide(x, y - 1, tx, ty) && IsTheOnlyWaySide(x, y + 1, tx, ty);
}

bool TownGenerator::IsTheOnlyWaySide(int32_t a, int32_t b, int32_t tx, int32_t ty) const {
    if (!HasTile(a, b))
        return true;
    if (a == tx || b == ty)
        return a == tx && b == ty;
    return tileData[ToIdx(a, b)].visited;
}

// Collects the tiles that fit and draws one of them, so a tile listed twice in the set is in the
// draw twice. When none fits the whole run ends: earlier cells are not taken back to try others.
const GeneratorTile& TownGenerator::SelectFittingTile(int32_t index) {
    fitting_.clear();
    for (const GeneratorTile& tile : tiles)
        if (tileData[index].CanFit(tile))
            fitting_.push_back(&tile);
    if (fitting_.empty()) {
        int32_t x = 0;
        int32_t y = 0;
        ToCoord(index, x, y);
        const TileData& cell = tileData[index];
        const auto need = [](const Socket& s) { return s.required ? (s.locked ? "any" : "road") : s.locked ? "none" : "open"; };
        throw TownGeneratorError(fmt::format("no tile of the set fits the cell ({}, {}): up {}, down {}, left {}, right {}",
                                             x, y, need(cell.up), need(cell.down), need(cell.left), need(cell.right)));
    }
    return *fitting_[random_.Range(0, static_cast<int32_t>(fitting_.size()))];
}

void TownGenerator::UpdateOutputs(int32_t index) {
    int32_t x = 0;
    int32_t y = 0;
    ToCoord(index, x, y);
    for (const Side& side : LeftRightUpDown) {
        const int32_t nx = x + side.dx;
        const int32_t ny = y + side.dy;
        // Exits are not looked at: an unvisited neighbour is listed whether or not a road leads
        // there, so the whole grid gets filled.
        if (HasTile(nx, ny) && !tileData[ToIdx(nx, ny)].visited)
            outputs.push_back(ToIdx(nx, ny));
    }
}

void TownGenerator::Construct() {
    go.clear();
    for (int32_t index = 0; index < static_cast<int32_t>(tileData.size()); ++index) {
        int32_t x = 0;
        int32_t y = 0;
        ToCoord(index, x, y);
        if (tileData[index].tile == nullptr)
            continue;
        // Grid rows count downwards while z grows the other way, so the row is flipped: with a
        // height of 3, row 0 lies at z = 3 cells and row 2 at 1 cell.
        go.push_back({tileData[index].tile->go, CellSize * static_cast<float>(x), 0.0f,
                      CellSize * static_cast<float>(height - y)});
    }
}

TownGenerator TownGenerator::Read(std::string_view json) {
    // With exceptions off, a syntax error comes back as a discarded value and gets the same
    // message as a root of another type.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw TownGeneratorError("the tile set is not a JSON object");
    TownGenerator generator;
    // A missing size or start point becomes a null value here, which Whole refuses with its usual
    // message.
    generator.width = Whole(root.value("size", Json()), "size", "x");
    generator.height = Whole(root.value("size", Json()), "size", "y");
    generator.startX = Whole(root.value("startPoint", Json()), "startPoint", "x");
    generator.startY = Whole(root.value("startPoint", Json()), "startPoint", "y");
    if (root.contains("startPointRestriction")) {
        const Json& restriction = root["startPointRestriction"];
        if (!restriction.is_object())
            throw TownGeneratorError("'startPointRestriction' must be an object");
        generator.startPointRestriction.up = ReadSocket(restriction, "up");
        generator.startPointRestriction.down = ReadSocket(restriction, "down");
        generator.startPointRestriction.left = ReadSocket(restriction, "left");
        generator.startPointRestriction.right = ReadSocket(restriction, "right");
    }
    if (!root.contains("tiles") || !root["tiles"].is_array())
        throw TownGeneratorError("'tiles' must be a list");
    for (const Json& entry : root["tiles"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            throw TownGeneratorError("every tile needs a 'name'");
        GeneratorTile& tile = generator.tiles.emplace_back();
        tile.name = entry["name"].get<std::string>();
        tile.up = Flag(entry, "up");
        tile.down = Flag(entry, "down");
        tile.left = Flag(entry, "left");
        tile.right = Flag(entry, "right");
        tile.go = entry.contains("go") && entry["go"].is_string() ? entry["go"].get<std::string>() : tile.name;
    }
    return generator;
}

// The seed is only written down, not used, so it has to be the one Generate was given. A cell
// without a tile is written with an empty name and no exits.
std::string TownGenerator::Write(uint32_t seed) const {
    Json cells = Json::array();
    for (int32_t index = 0; index < static_cast<int32_t>(tileData.size()); ++index) {
        int32_t x = 0;
        int32_t y = 0;
        ToCoord(index, x, y);
        const GeneratorTile* tile = tileData[index].tile;
        cells.push_back({{"x", x},
                         {"y", y},
                         {"tile", tile != nullptr ? tile->name : std::string()},
                         {"up", tile != nullptr && tile->up},
                         {"down", tile != nullptr && tile->down},
                         {"left", tile != nullptr && tile->left},
                         {"right", tile != nullptr && tile->right}});
    }
    Json objects = Json::array();
    for (const PlacedTile& placed : go)
        objects.push_back({{"go", placed.go}, {"position", {{"x", placed.x}, {"y", placed.y}, {"z", placed.z}}}});
    const Json out = {{"seed", seed}, {"size", {{"x", width}, {"y", height}}}, {"cells", cells}, {"objects", objects}};
    return out.dump(2) + "\n";
}

}  // namespace Orvane::Tools
