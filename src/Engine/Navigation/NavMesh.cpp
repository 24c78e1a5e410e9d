/*
 * Turns boxes of ground, obstacles and doors into a Detour navigation mesh and keeps it, with its
 * query and crowd, in the runtime's NavigationWorld. Build drops the old mesh, gathers the
 * walkable boxes into one triangle soup, has threads turn square tiles of it into polygons with
 * Recast, joins the tiles and puts the enabled agents on the result. Obstacles lose their ground
 * for good, while doors keep polygons whose flags SetDoorOpen flips later. The query and the crowd
 * hold pointers to the mesh, so they are made after it and freed before it.
 */
#include "Engine/Navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <DetourCommon.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

#include "Engine/Log.h"
#include "Engine/Navigation/Detail/NavigationWorld.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

namespace {

// Voxel sizes: fine enough for a door between two buildings, coarse enough to build a city quickly.
constexpr float CellSize = 0.5f;
constexpr float CellHeight = 0.2f;
// Recast's value is 63 and door areas run from 1 to 62, so with NavMeshSettings::maxDoors at 62
// the two cannot meet.
constexpr unsigned char WalkableArea = RC_WALKABLE_AREA;
// The one bit the query filters ask for: a polygon with flags 0 passes none of them, which is how
// a shut door blocks the way.
constexpr unsigned short WalkFlag = 1;
// Door i is cut out as area DoorArea + i, below the plain walkable area.
constexpr unsigned char DoorArea = 1;

// Recast's objects come from its own allocator and must go back through the matching free
// function, also on the early returns of BuildTile.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Bit 0 of a corner's index picks the x side, bit 1 the y side and bit 2 the z side: corner 6 is
// (-x, +y, +z) before the turn. TriangleSoup's face tables depend on this order. The absolute size
// keeps a negative one from turning the faces inside out.
std::array<Vector3, 8> Corners(const NavMeshBox& box) {
    std::array<Vector3, 8> corners;
    const Vector3 half = glm::abs(box.size) * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                            (i & 4) ? half.z : -half.z);
        corners[i] = box.center + box.rotation * local;
    }
    return corners;
}

// The triangles of the walkable boxes, wound so that an upward face has an upward normal; a flat box
// gives its top face only.
struct TriangleSoup {
    std::vector<float> vertices;
    std::vector<int> triangles;

    // Adds eight vertices and two triangles for the top, and ten more triangles for the underside
    // and the four sides unless the box is flat. The other faces go in whatever the rotation, as a
    // box lying on its side is walked on along one of them; the slope test in BuildMesh sorts them
    // out.
    void Add(const NavMeshBox& box) {
        const std::array<Vector3, 8> c = Corners(box);
        // Three floats make a vertex, so this is the index of the box's corner 0: the third box
        // starts at 48 / 3 = 16.
        const int base = static_cast<int>(vertices.size() / 3);
        for (const Vector3& v : c)
            vertices.insert(vertices.end(), {v.x, v.y, v.z});
        // Faces as corner quads (indices into Corners' bit order: x = 1, y = 2, z = 4), outward.
        static constexpr int top[4] = {2, 6, 7, 3};
        static constexpr int sides[5][4] = {
            {0, 1, 5, 4}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
        Quad(base, top);
        if (std::abs(box.size.y) > 1e-4f)
            for (const auto& side : sides)
                Quad(base, side);
    }

private:
    // Splits the quad along its q[0] to q[2] diagonal; both halves keep the quad's winding and so
    // its normal.
    void Quad(int base, const int (&q)[4]) {
        triangles.insert(triangles.end(),
                         {base + q[0], base + q[1], base + q[2], base + q[0], base + q[2], base + q[3]});
    }
};

// The outline of a box seen from above (the convex hull of its corners), counter-clockwise.
int Footprint(const std::array<Vector3, 8>& corners, float (&out)[8 * 3]) {
    // A monotone chain: the corners sorted by x, then z, are swept forward for one side of the
    // hull and backward for the other. Height plays no part in the outline.
    std::array<Vector3, 8> points = corners;
    std::sort(points.begin(), points.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::array<Vector3, 16> hull;
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        // Drops the last point while it makes no left turn. The test includes 0, so points on a
        // line and doubled points go too: an unturned box has its eight corners in four pairs of
        // equal x and z, and comes out with four points.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    // `lower` keeps the backward sweep from removing points of the forward one. It starts at 6
    // because corner 7 of the sorted order already ends the forward sweep.
    for (int i = 6, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f)
            --k;
        hull[k++] = points[i];
    }
    // The backward sweep ends on the point the hull began with, so the last entry is a repeat and
    // is not counted. A box without width seen from above gives 2, which MarkFootprint turns away.
    const int count = std::min(k - 1, 8);
    for (int i = 0; i < count; ++i) {
        out[i * 3] = hull[i].x;
        out[i * 3 + 1] = hull[i].y;
        out[i * 3 + 2] = hull[i].z;
    }
    return count;
}

// A tile's data block from Detour's allocator; null means the tile has no mesh. Whoever holds it
// must pass it to the mesh or call dtFree, as it does not free itself.
struct BuiltTile {
    unsigned char* data = nullptr;
    int size = 0;
};

// Cells along a tile's side; tiles are built side by side on worker threads.
constexpr int TileCells = 64;

// The settings shared by the tiles, with world units turned into voxels. The soup must have
// vertices, since the bounds start from the first one; BuildMesh returns earlier for an empty
// soup.
rcConfig BaseConfig(const TriangleSoup& soup) {
    rcConfig config{};
    config.cs = CellSize;
    config.ch = CellHeight;
    config.walkableSlopeAngle = NavMeshSettings::maxSlopeDegrees;
    // Height and radius round up and climb rounds down, so that voxels never promise an agent more
    // room or reach than it has: 2.0 / 0.2 gives 10 cells of height, 0.4 / 0.2 gives 2 of climb
    // and 0.5 / 0.5 gives 1 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(NavMeshSettings::agentHeight / CellHeight));
    config.walkableClimb = static_cast<int>(std::floor(NavMeshSettings::maxClimb / CellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(NavMeshSettings::agentRadius / CellSize));
    config.maxEdgeLen = static_cast<int>(12.0f / CellSize);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells of 0.5 by 0.5 units: 64 cells are 16 square units, and 400 are
    // 100.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Six is the limit Detour accepts for a polygon; dtCreateNavMeshData refuses more.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = CellSize * 16.0f;
    config.detailSampleMaxError = CellHeight;
    config.tileSize = TileCells;
    // Cells outside the tile that it sees, so that its edges meet its neighbours'.
    config.borderSize = config.walkableRadius + 3;
    rcCalcBounds(soup.vertices.data(), static_cast<int>(soup.vertices.size() / 3), config.bmin, config.bmax);
    // Room above the highest ground for the agents to stand in.
    config.bmin[1] -= CellHeight;
    // A single plane at height 0 thus gets bounds from -0.2 to 2.2 instead of bounds without
    // height.
    config.bmax[1] += NavMeshSettings::agentHeight + CellHeight;
    return config;
}

// Gives the ground under `box` (and up to an agent's height below it) the area `area`.
void MarkFootprint(rcContext& context, const NavMeshBox& box, unsigned char area,
                   rcCompactHeightfield& compact) {
    const std::array<Vector3, 8> corners = Corners(box);
    float outline[8 * 3];
    const int count = Footprint(corners, outline);
    if (count < 3)
        return;
    float low = corners[0].y, high = corners[0].y;
    for (const Vector3& c : corners) {
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    // The band of heights keeps other floors as they are: a box from 0 to 3 changes ground between
    // -2 and 3, not a storey at 5. Recast passes over ground that is already cut, so marking an
    // area does not bring it back.
    rcMarkConvexPolyArea(&context, outline, count, low - NavMeshSettings::agentHeight, high, area, compact);
}

// The mesh data of one tile, or none when nothing of it is walkable.
BuiltTile BuildTile(const TriangleSoup& soup, const std::vector<unsigned char>& areas,
                    const NavMeshSources& sources, const rcConfig& base, int tileX, int tileY) {
    // Only x and z are narrowed to the tile; the height range stays that of the whole mesh, so
    // heights are counted from the same base in each tile. With a base corner at 0, tile 1 covers
    // 32 to 64 and, with its border of 4 cells, looks at 30 to 66: 72 cells.
    rcConfig config = base;
    const float tileWidth = static_cast<float>(TileCells) * config.cs;
    const float border = static_cast<float>(config.borderSize) * config.cs;
    config.bmin[0] = base.bmin[0] + static_cast<float>(tileX) * tileWidth - border;
    config.bmin[2] = base.bmin[2] + static_cast<float>(tileY) * tileWidth - border;
    config.bmax[0] = base.bmin[0] + static_cast<float>(tileX + 1) * tileWidth + border;
    config.bmax[2] = base.bmin[2] + static_cast<float>(tileY + 1) * tileWidth + border;
    config.width = TileCells + config.borderSize * 2;
    config.height = TileCells + config.borderSize * 2;
    const int vertexCount = static_cast<int>(soup.vertices.size() / 3);
    const int triangleCount = static_cast<int>(soup.triangles.size() / 3);

    // Logging and timers are off, and the context belongs to this call, so the worker threads
    // share none.
    rcContext context(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    // A step that fails answers like a tile without ground, with no data, and BuildMesh passes
    // over it. The smart pointers free whatever was made so far.
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch))
        return {};
    // The whole soup goes in and Recast clips it to the tile's bounds. `areas` runs parallel to
    // the triangles, so a steep face still fills voxels but is not ground.
    if (!rcRasterizeTriangles(&context, soup.vertices.data(), vertexCount, soup.triangles.data(),
                              areas.data(), triangleCount, *solid, config.walkableClimb))
        return {};
    // Steps between heights beyond a climb are not joined below, so the erosion keeps agents off
    // ledges as it does off obstacles.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    // Takes away ground with less than 10 cells, an agent's height, free above it.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return {};
    // The later steps read the compact field, so the larger one's memory is given back before they
    // allocate.
    solid.reset();
    // Obstacles cut their footprint out of the ground they stand on (and of the ground up to an agent's
    // height below them), before the erosion keeps agents a radius away from every cut.
    for (const NavMeshBox& box : sources.obstacles)
        MarkFootprint(context, box, RC_NULL_AREA, *compact);
    // A door keeps its footprint as ground of its own area, so that it becomes polygons of its own whose
    // flags open and shut it; it is widened by an agent's radius, as the erosion widens an obstacle.
    const size_t doors = std::min(sources.doors.size(), static_cast<size_t>(NavMeshSettings::maxDoors));
    // Doors come after the obstacles, so ground an obstacle has cut stays cut even inside a door.
    // Where two doors overlap, the later one has the ground.
    for (size_t door = 0; door < doors; ++door) {
        NavMeshBox box = sources.doors[door];
        // The absolute value comes first, or widening would shrink a negative size: -2 becomes 2 +
        // 1 = 3, not -1.
        box.size = glm::abs(box.size) +
                   Vector3(2.0f * NavMeshSettings::agentRadius, 0.0f, 2.0f * NavMeshSettings::agentRadius);
        MarkFootprint(context, box, static_cast<unsigned char>(DoorArea + door), *compact);
    }
    // A door's area still counts as ground here, so no gap is eroded between the door and the
    // floor on either side. Monotone regions need no distance field, which is why none is built,
    // and a region does not cross from one area into another.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildRegionsMonotone(&context, *compact, config.borderSize, config.minRegionArea,
                                config.mergeRegionArea))
        return {};

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return {};
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        polygons->npolys == 0)
        return {};
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return {};
    // Shut doors are built as ordinary polygons with their links to the ground around them, so
    // opening one later is a matter of flags.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == WalkableArea ? WalkFlag : 0;  // doors start shut

    // These pointers are borrowed from `polygons` and `detail`. dtCreateNavMeshData copies what it
    // needs into a block of its own, so both may go when this function returns.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units again, where the Recast settings above took voxels.
    params.walkableHeight = NavMeshSettings::agentHeight;
    params.walkableRadius = NavMeshSettings::agentRadius;
    params.walkableClimb = NavMeshSettings::maxClimb;
    params.tileX = tileX;
    params.tileY = tileY;
    // Recast has already taken the border off these bounds, so neighbouring tiles meet exactly at
    // their shared edge.
    std::memcpy(params.bmin, polygons->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, polygons->bmax, sizeof(params.bmax));
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    BuiltTile built;
    if (!dtCreateNavMeshData(&params, &built.data, &built.size))
        return {};
    return built;
}

// The whole mesh: its tiles built on a few threads, then joined in tile order, so that the result
// does not depend on which thread finished first.
std::unique_ptr<dtNavMesh, NavMeshDeleter> BuildMesh(const NavMeshSources& sources) {
    if (sources.doors.size() > static_cast<size_t>(NavMeshSettings::maxDoors))
        Log::Error("The navigation mesh has more doors than it can open: the last ones are left out");
    TriangleSoup soup;
    for (const NavMeshBox& box : sources.walkable)
        soup.Add(box);
    if (soup.triangles.empty())
        return nullptr;
    const int triangleCount = static_cast<int>(soup.triangles.size() / 3);
    // Starts as 0, the unwalkable area, because rcMarkWalkableTriangles writes just the triangles
    // that are flat enough.
    std::vector<unsigned char> areas(triangleCount, 0);
    rcContext context(false);
    rcMarkWalkableTriangles(&context, NavMeshSettings::maxSlopeDegrees, soup.vertices.data(),
                            static_cast<int>(soup.vertices.size() / 3), soup.triangles.data(), triangleCount,
                            areas.data());
    const rcConfig config = BaseConfig(soup);
    int cellsX = 0, cellsZ = 0;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &cellsX, &cellsZ);
    // Rounds up, so that a rest of cells gets a tile too: 100 units are 200 cells, and (200 + 63)
    // / 64 gives 4 tiles.
    const int tilesX = (cellsX + TileCells - 1) / TileCells;
    const int tilesZ = (cellsZ + TileCells - 1) / TileCells;
    const int tileCount = tilesX * tilesZ;
    // 16384 tiles need 14 bits of a polygon reference, which leaves 8 bits for the polygons of a
    // tile in the sum below.
    if (tileCount > (1 << 14)) {
        Log::Error("The navigation mesh's ground is too large");
        return nullptr;
    }

    // Sized before the threads start and not resized after, so each worker writes to elements of
    // its own without a lock. The atomic counter hands each tile number out once.
    std::vector<BuiltTile> tiles(static_cast<size_t>(tileCount));
    std::atomic<int> nextTile{0};
    const auto work = [&] {
        for (int tile = nextTile++; tile < tileCount; tile = nextTile++)
            tiles[static_cast<size_t>(tile)] =
                BuildTile(soup, areas, sources, config, tile % tilesX, tile / tilesX);
    };
    // Half the hardware threads, at least 1 and at most 8 or the number of tiles. With 16 hardware
    // threads and 3 tiles it is 3: two workers and the caller. An unknown hardware count is
    // reported as 0 and gives 1.
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, std::min(tileCount, 8));
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(threads - 1));
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so they must be done before the tiles
    // are read or the function returns.
    for (std::thread& worker : workers)
        worker.join();

    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    dtNavMeshParams params{};
    // The same corner BuildTile counts its tiles from; with another one, positions would be looked
    // up in the wrong tile.
    dtVcopy(params.orig, config.bmin);
    params.tileWidth = static_cast<float>(TileCells) * config.cs;
    params.tileHeight = params.tileWidth;
    params.maxTiles = tileCount;
    // A 32-bit reference holds tile, polygon and at least 10 bits of salt, so tile and polygon
    // share 22. Four tiles take 2 bits and leave the capped 16, or 65536 polygons a tile; 16384
    // tiles take 14 and leave 8, or 256.
    const int tileBits = std::max(1, static_cast<int>(std::ceil(std::log2(static_cast<double>(tileCount)))));
    params.maxPolys = 1 << std::min(22 - tileBits, 16);
    bool failed = !mesh || dtStatusFailed(mesh->init(&params));
    int added = 0;
    for (BuiltTile& tile : tiles) {
        if (tile.data == nullptr)
            continue;
        // With DT_TILE_FREE_DATA the mesh owns the block once the tile is added. When that fails
        // the block is still ours, and the loop goes on after a failure to free the remaining
        // ones.
        if (failed || dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
            failed = true;
            continue;
        }
        ++added;
    }
    if (failed) {
        Log::Error("The navigation mesh could not be made");
        return nullptr;
    }
    return added > 0 ? std::move(mesh) : nullptr;
}

// Place changes the agents but not the list, so walking it here is sound. It needs the new query
// and crowd already in `world`.
void PlaceAll(NavigationWorld& world) {
    for (NavMeshAgent* agent : world.agents)
        NavigationAccess::Place(world, *agent, agent->transform().position());
}

}  // namespace

// Also what keeps callers off shut doors, as the search uses the world's filter. On false,
// `polygon` is 0 and `nearest` holds nothing to use.
bool FindNearest(const NavigationWorld& world, const Vector3& position, const float (&reach)[3],
                 dtPolyRef& polygon, float (&nearest)[3]) {
    polygon = 0;
    // The library reports success even when it finds nothing, with a polygon of 0, so both are
    // tested.
    if (!world.query ||
        dtStatusFailed(world.query->findNearestPoly(&position.x, reach, &world.filter, &polygon, nearest)) ||
        polygon == 0)
        return false;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(nearest[axis] - position[axis]) > reach[axis]) {
            polygon = 0;
            return false;
        }
    return true;
}

bool NavMesh::SamplePosition(const Vector3& position, float maxDistance, Vector3& hit) {
    const NavigationWorld* world = NavigationWorld::Find();
    // Written as a negation so that a NaN distance is refused along with 0 and negative ones.
    if (world == nullptr || !(maxDistance > 0.0f))
        return false;
    const float reach[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef polygon = 0;
    float nearest[3];
    if (!FindNearest(*world, position, reach, polygon, nearest))
        return false;
    hit = Vector3(nearest[0], nearest[1], nearest[2]);
    return true;
}

NavigationWorld& NavigationWorld::Current() {
    return Runtime::Slot<NavigationWorld>();
}

// Null without a current runtime or without a world in it; the functions below that go through it
// then do nothing or answer with their empty value.
NavigationWorld* NavigationWorld::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->TryGet<NavigationWorld>() : nullptr;
}

namespace NavMesh {

bool Build(const NavMeshSources& sources) {
    NavigationWorld& world = NavigationWorld::Current();
    // Done before anything can fail, so a failed build leaves no mesh, and while the old crowd
    // still exists for the agents to leave.
    RemoveAllNavMeshData();
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh = BuildMesh(sources);
    if (!mesh) {
        Log::Warning("The navigation mesh has nothing to walk on");
        return false;
    }
    // Query and crowd stay local until both work. Declared after the mesh, they are destroyed
    // before it on an early return.
    std::unique_ptr<dtNavMeshQuery, NavMeshDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, NavMeshDeleter> crowd(dtAllocCrowd());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096)) || !crowd ||
        !crowd->init(NavMeshSettings::maxAgents, NavMeshSettings::agentRadius, mesh.get())) {
        Log::Error("The navigation mesh's queries could not be made");
        return false;
    }
    // One set of avoidance weights per band of priorities: an important agent keeps to the way it
    // wants, a less important one gives way sooner.
    for (int band = 0; band < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++band) {
        // From band 1 on this copies what band 0 was just given. The five fields set below are
        // overwritten each time, so what carries over is the library's defaults for the rest.
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 1;
        // 1/8 for the most important band up to 1 for the least.
        const float yielding = static_cast<float>(band + 1) / DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS;
        // Band 0 gets 2 / 0.125 = 16 for keeping its wanted velocity and 2.5 * 0.125 = 0.3125 for
        // avoiding a collision in time; the last band gets 2 and 2.5.
        avoidance.weightDesVel = 2.0f / yielding;
        avoidance.weightToi = 2.5f * yielding;
        crowd->setObstacleAvoidanceParams(band, &avoidance);
    }
    // The world's filter and the crowd's filter 0, the one ParamsOf gives the agents, must agree,
    // or a path from CalculatePath could cross polygons the crowd refuses.
    world.filter.setIncludeFlags(WalkFlag);
    world.filter.setExcludeFlags(0);
    crowd->getEditableFilter(0)->setIncludeFlags(WalkFlag);
    crowd->getEditableFilter(0)->setExcludeFlags(0);
    // Moving the pointers leaves the mesh at its address, so those held by the query and the crowd
    // stay good.
    world.mesh = std::move(mesh);
    world.query = std::move(query);
    world.crowd = std::move(crowd);
    world.doorsOpen.assign(std::min(sources.doors.size(), static_cast<size_t>(NavMeshSettings::maxDoors)),
                           false);
    ++world.version;
    PlaceAll(world);
    return true;
}

void RemoveAllNavMeshData() {
    NavigationWorld* world = NavigationWorld::Find();
    if (world == nullptr || !world->mesh)
        return;
    // The agents leave while the crowd exists; afterwards their indices would point into nothing.
    for (NavMeshAgent* agent : world->agents)
        NavigationAccess::Remove(*world, *agent);
    world->crowd.reset();
    world->query.reset();
    world->mesh.reset();
    world->doorsOpen.clear();
    ++world->version;
}

void SetDoorOpen(int32_t door, bool open) {
    NavigationWorld* world = NavigationWorld::Find();
    if (world == nullptr || !world->mesh || door < 0 || door >= static_cast<int32_t>(world->doorsOpen.size()))
        return;
    world->doorsOpen[static_cast<size_t>(door)] = open;
    dtNavMesh& mesh = *world->mesh;
    const unsigned char area = static_cast<unsigned char>(DoorArea + door);
    // A door across a tile edge has polygons in several tiles, so the search does not stop at the
    // first match.
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        // The overload for a mesh that is not const is private in Detour, hence the cast.
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(mesh).getTile(i);
        if (tile == nullptr || tile->header == nullptr)
            continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        // A polygon's reference is the tile's base with the polygon's index in the low bits. Flags
        // do not change references, so the version stays as it is.
        for (int p = 0; p < tile->header->polyCount; ++p)
            if (tile->polys[p].getArea() == area)
                mesh.setPolyFlags(base | static_cast<dtPolyRef>(p), open ? WalkFlag : 0);
    }
}

bool IsDoorOpen(int32_t door) {
    const NavigationWorld* world = NavigationWorld::Find();
    return world != nullptr && door >= 0 && door < static_cast<int32_t>(world->doorsOpen.size()) &&
           world->doorsOpen[static_cast<size_t>(door)];
}

bool HasData() {
    const NavigationWorld* world = NavigationWorld::Find();
    return world != nullptr && world->mesh != nullptr;
}

NavMeshStatistics Statistics() {
    NavMeshStatistics statistics;
    const NavigationWorld* world = NavigationWorld::Find();
    if (world == nullptr)
        return statistics;
    statistics.agents = static_cast<int32_t>(world->agents.size());
    // Agents are counted before the mesh is looked for, so they show up even while there is none.
    for (const NavMeshAgent* agent : world->agents)
        statistics.agentsOnMesh += agent->isOnNavMesh() ? 1 : 0;
    if (!world->mesh)
        return statistics;
    const dtNavMesh& mesh = *world->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            ++statistics.tiles;
            statistics.polygons += tile->header->polyCount;
        }
    }
    return statistics;
}

void UpdateAgents(float deltaTime) {
    NavigationWorld* world = NavigationWorld::Find();
    // A frame with no time passed, or a NaN time, moves nobody. Step relies on the crowd having
    // been checked here.
    if (world == nullptr || !world->crowd || !(deltaTime > 0.0f))
        return;
    NavigationAccess::Step(*world, deltaTime);
}

}  // namespace NavMesh

}  // namespace Orvane::Engine
