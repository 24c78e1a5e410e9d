#include "Engine/Presentation/WorldDrawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Presentation/BandWorkers.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Font.h"

namespace Orvane::Engine::Presentation {

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kMaxPolygon = 8;
// Shapes smaller than this on the screen (radius in pixels) are not drawn at all.
constexpr float kSmallestPixels = 0.35f;
const Vector3 kUnitAxes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

// The camera as the drawing needs it, worked out once a frame; the same projection as
// Camera::WorldToScreenPoint, with rows counted from the top.
struct View {
    Vector3 position;
    Quaternion toView;
    Vector3 forward;
    Vector3 right;
    Vector3 up;
    Vector2 half;
    bool orthographic;
    float nearPlane;
    float farPlane;
    float width;
    float height;
    float screenX;  // pixels per unit of view x at depth 1
    float screenY;

    explicit View(const Camera& camera) {
        const Transform& tr = camera.transform();
        const Quaternion rotation = tr.rotation();
        position = tr.position();
        toView = glm::inverse(rotation);
        forward = rotation * Vector3(0.0f, 0.0f, 1.0f);
        right = rotation * Vector3(1.0f, 0.0f, 0.0f);
        up = rotation * Vector3(0.0f, 1.0f, 0.0f);
        orthographic = camera.orthographic();
        const float halfHeight =
            orthographic ? camera.orthographicSize() : std::tan(camera.fieldOfView() * 0.5f * kPi / 180.0f);
        half = {halfHeight * camera.aspect(), halfHeight};
        nearPlane = camera.nearClipPlane();
        farPlane = camera.farClipPlane();
        width = static_cast<float>(Screen::width());
        height = static_cast<float>(Screen::height());
        screenX = 0.5f * width / half.x;
        screenY = 0.5f * height / half.y;
    }

    Vector3 ToView(const Vector3& world) const { return toView * (world - position); }
    // One division a corner: a round shape's dozens of corners are projected each frame.
    Vector2 ToScreen(const Vector3& v) const {
        const float perDepth = orthographic ? 1.0f : 1.0f / v.z;
        return {0.5f * width + v.x * perDepth * screenX, 0.5f * height - v.y * perDepth * screenY};
    }
    // Pixels per world unit at view depth z.
    float PixelsPerUnit(float z) const { return height / (2.0f * half.y * (orthographic ? 1.0f : z)); }

    // Whether a sphere around view point c may show.
    bool MayShow(const Vector3& c, float radius) const {
        if (c.z + radius < nearPlane || c.z - radius > farPlane)
            return false;
        if (orthographic)
            return std::abs(c.x) - radius <= half.x && std::abs(c.y) - radius <= half.y;
        const float depth = std::max(c.z, 0.0f);
        return std::abs(c.x) <= depth * half.x + radius * (1.0f + half.x) &&
               std::abs(c.y) <= depth * half.y + radius * (1.0f + half.y);
    }
};

// A box's faces, by axis and then the side along it (+, -), as their corners go round: a corner's bits
// 0, 1, 2 are its side (1 for +) along the first, second and third axis. Each face's corners go from
// its two other axes' lower sides, along the next axis, then along the one after.
constexpr int kBoxFaces[6][4] = {{1, 3, 7, 5}, {0, 2, 6, 4}, {2, 6, 7, 3},
                                 {0, 4, 5, 1}, {4, 5, 7, 6}, {0, 1, 3, 2}};
// Which corners each face has, a bit a corner.
constexpr std::array<unsigned, 6> kBoxFaceCorners = [] {
    std::array<unsigned, 6> corners{};
    for (size_t face = 0; face < 6; ++face)
        for (const int corner : kBoxFaces[face])
            corners[face] |= 1u << corner;
    return corners;
}();

// The finest round shape's: the room kept for one shape's corners.
constexpr int kMostRoundCorners = (8 + 2) * (16 + 1);
constexpr int kMostRoundFaces = (8 + 1) * 16;

// Directions on the unit sphere: rows from the top pole down, segments + 1 columns (the seam repeats).
// Rounder for shapes that cover more of the screen. A round shape's corners are laid out in rows: the
// upper half's rings, then the lower half's, the equator in both (a capsule's halves are pulled apart
// there); its faces lie between neighbouring rows.
struct SphereTable {
    // One face between two rows, as the drawing reads it for every shape that uses the table.
    struct Face {
        Vector3 direction;    // out of it, unit length
        float offset;         // its first corner along `direction`
        uint16_t corners[4];  // into the rows of corners, in the order they are drawn
        uint8_t count;        // 3 at a pole, else 4
        bool lower;           // its first corner is in the lower half
        bool side;            // between a capsule's halves: a sphere has none
    };

    int rings;  // even: a capsule splits at the equator
    int segments;
    std::vector<Vector3> points;      // (rings + 1) x (segments + 1)
    std::vector<Vector3> directions;  // rings x segments: out of each face, not normalised
    std::vector<Face> faces;
    std::vector<Vector3> corners;  // the unit point of each corner of the rows
    int upperCorners = 0;          // the rows of the upper half's, which come first

    SphereTable(int ringCount, int segmentCount) : rings(ringCount), segments(segmentCount) {
        for (int i = 0; i <= rings; ++i) {
            const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
            for (int j = 0; j <= segments; ++j) {
                const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
                points.push_back(
                    {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)});
            }
        }
        for (int i = 0; i < rings; ++i)
            for (int j = 0; j < segments; ++j)
                directions.push_back(At(i, j) + At(i, j + 1) + At(i + 1, j) + At(i + 1, j + 1));
        const int columns = segments + 1;
        for (int row = 0; row + 1 < rows(); ++row) {
            const int ringA = RingOf(row);
            const int ringB = RingOf(row + 1);
            const auto upperAt = static_cast<uint16_t>(row * columns);
            const auto lowerAt = static_cast<uint16_t>(upperAt + columns);
            for (int s = 0; s < segments; ++s) {
                Face face{};
                face.direction = glm::normalize(Direction(row, s));
                face.offset = glm::dot(face.direction, At(ringA, s));
                face.corners[face.count++] = static_cast<uint16_t>(upperAt + s);
                if (ringA != 0)
                    face.corners[face.count++] = static_cast<uint16_t>(upperAt + s + 1);
                face.corners[face.count++] = static_cast<uint16_t>(lowerAt + s + 1);
                if (ringB != rings)
                    face.corners[face.count++] = static_cast<uint16_t>(lowerAt + s);
                face.lower = row > half();
                face.side = ringA == ringB;
                faces.push_back(face);
            }
        }
        for (int row = 0; row < rows(); ++row)
            for (int s = 0; s < columns; ++s)
                corners.push_back(At(RingOf(row), s));
        upperCorners = (half() + 1) * columns;
        assert(faces.size() <= kMostRoundFaces && corners.size() <= kMostRoundCorners + 0u);
    }
    int half() const { return rings / 2; }
    int rows() const { return rings + 2; }
    int RingOf(int row) const { return row <= half() ? row : row - 1; }
    const Vector3& At(int ring, int segment) const { return points[ring * (segments + 1) + segment]; }
    // Out of the face between `row` and the next, not normalised: the band between a capsule's halves
    // faces as its equator does.
    Vector3 Direction(int row, int segment) const {
        const int ring = RingOf(row);
        if (ring == RingOf(row + 1))
            return At(ring, segment) + At(ring, segment + 1);
        return directions[ring * segments + segment];
    }
};

const SphereTable& UnitSphere(float radiusInPixels) {
    static const struct {
        SphereTable fine{8, 16};
        SphereTable medium{6, 10};
        SphereTable coarse{4, 6};
        // Under ten pixels across five sides look as round as six.
        SphereTable small{4, 5};
        // A few pixels across, where a diamond and a hexagon look alike.
        SphereTable tiny{2, 4};
    } tables;
    if (radiusInPixels > 10.0f)
        return radiusInPixels > 40.0f ? tables.fine : tables.medium;
    if (radiusInPixels > 2.0f)
        return radiusInPixels > 4.5f ? tables.coarse : tables.small;
    return tables.tiny;
}

// What is sorted: small, so that sorting moves little; ties keep the order the shapes were found in.
struct Entry {
    uint32_t order;  // of the depth: the farther, the lower
    uint32_t shape;  // into the scratch's shapes
};

// Depths to whole numbers in the opposite order (-0 and 0 alike): a float's bits order as its value
// once the negative ones are turned over.
uint32_t FarthestFirst(float depth) {
    depth += 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &depth, sizeof bits);
    bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~bits;
}

// Sorts by `order`, keeping ties as they are: a byte at a time from the lowest, passing over the bytes
// that all entries share (most of them, the depths lying close together).
void SortStable(std::vector<Entry>& entries, std::vector<Entry>& spare) {
    std::array<std::array<uint32_t, 256>, 4> counts{};
    for (const Entry& entry : entries)
        for (size_t b = 0; b < 4; ++b)
            ++counts[b][(entry.order >> (8 * b)) & 0xFFu];
    spare.resize(entries.size());
    for (size_t b = 0; b < 4; ++b) {
        std::array<uint32_t, 256>& count = counts[b];
        if (count[(entries.front().order >> (8 * b)) & 0xFFu] == entries.size())
            continue;
        uint32_t at = 0;
        for (uint32_t& c : count)
            at += std::exchange(c, at);
        for (const Entry& entry : entries)
            spare[count[(entry.order >> (8 * b)) & 0xFFu]++] = entry;
        entries.swap(spare);
    }
}

// Everything of one enabled renderer that its triangles or billboard depend on, compared bit for bit:
// the same bits in give the same list out.
struct ShapeKey {
    const ShapeRenderer* renderer = nullptr;
    const Font* font = nullptr;  // a text's
    // A sprite's key or a text: where it lies and how long it is. The list points there, so a text
    // changed in place shows without listing it again.
    const char* lookData = nullptr;
    uint64_t lookSize = 0;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{0.0f};
    Vector3 size{0.0f};
    Color color{0.0f};
    uint32_t shape = 0;
    uint32_t active = 0;
    uint32_t unused = 0;  // fills what would be padding
};
static_assert(offsetof(DrawVertex, a) == offsetof(DrawVertex, r) + 3,
              "a corner's colour is four bytes in a row");
static_assert(sizeof(ShapeKey) == 4 * 8 + 3 * 12 + 2 * 16 + 3 * 4, "keys are compared as bytes: no padding");

// The listing reads a shape from its key alone, which lie together, not from the renderers strewn
// about the heap.
struct Shown {
    const ShapeKey* key;
    Vector3 centre;  // in the camera's space
    float pixels;    // on the screen per world unit at its depth
};

// The camera as the projection reads it.
using ViewKey = std::array<float, 14>;

// The last frame's world: what it was made from and, once a second frame was made from the same, what
// it made. A frame whose camera and shapes are all as they were lists the same again without projecting
// or sorting a shape; while the camera moves, no frame pays for keeping a list that none will reuse.
struct WorldCache {
    bool valid = false;   // `view` and `keys` are the last frame's
    bool listed = false;  // and `list` is what they make
    ViewKey view{};
    std::vector<ShapeKey> keys;
    DrawList list;
};

// A run of the sorted shapes listed on a worker into a list of its own, then copied to its place in the
// frame's: its corners after those listed before it, its indices and runs moved along with them.
struct alignas(64) WorldChunk {  // chunks listed at once share no cache line
    size_t begin = 0;            // into the sorted entries
    size_t end = 0;
    DrawList list;
    std::vector<Vector3> points;
    size_t vertexAt = 0;  // where its list goes in the frame's
    size_t indexAt = 0;
    size_t itemAt = 0;
    // Its first run of triangles carries on the run open before it, which is the frame's item `joins`.
    bool joined = false;
    size_t joins = 0;
    std::exception_ptr failure;  // what listing it threw, thrown again on the calling thread
};

struct WorldScratch {
    std::vector<Entry> entries;
    std::vector<Entry> spare;
    std::vector<Shown> shapes;
    std::vector<Vector3> points;
    std::vector<ShapeKey> keys;
    std::vector<WorldChunk> chunks;  // kept with their lists' room between frames
    std::vector<uint64_t> costs;     // the sorted shapes' costs summed: what the ones before each cost
    std::pair<size_t, size_t> listed{0, 0};  // corners and indices the last frame listed in chunks
    WorldCache cache;
};

// Emits shapes as triangles, working in the camera's space: one rotation a corner, shared by the faces.
// Each shape's corners and indices are written straight into room the lists are grown ahead by.
// The triangles of a fan of `count` corners from vertex `first` on, written from `index`; returns
// where the next index goes.
inline uint32_t* FanIndices(uint32_t* index, uint32_t first, int count) {
    for (int k = 1; k + 1 < count; ++k) {
        *index++ = first;
        *index++ = first + static_cast<uint32_t>(k);
        *index++ = first + static_cast<uint32_t>(k + 1);
    }
    return index;
}

class Emitter {
public:
    Emitter(const View& view, DrawList& out, std::vector<Vector3>& points)
        : view_(view), out_(out), points_(points), light_(view.toView * glm::normalize(kLightDirection)) {
        points_.resize(kMostRoundCorners);
        vertex_ = vertexEnd_ = out_.vertices.data() + out_.vertices.size();
        index_ = indexEnd_ = out_.indices.data() + out_.indices.size();
    }
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;
    ~Emitter() { Finish(); }

    // Cuts the lists back to what was written.
    void Finish() {
        out_.vertices.resize(static_cast<size_t>(vertex_ - out_.vertices.data()));
        out_.indices.resize(static_cast<size_t>(index_ - out_.indices.data()));
        vertexEnd_ = vertex_;
        indexEnd_ = index_;
    }

    // Each shape's centre is in the camera's space.
    void Box(const Vector3& centre, const Quaternion& rotation, const Vector3& extents, const Color& color) {
        const glm::mat3 turn = glm::mat3_cast(view_.toView * rotation);
        const Vector3 axes[3] = {turn[0] * (extents.x * 0.5f), turn[1] * (extents.y * 0.5f),
                                 turn[2] * (extents.z * 0.5f)};
        // Half the faces look away: passed over before their corners are made.
        int front[6];
        int fronts = 0;
        unsigned used = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // The face on the lower side is turned to the camera as its normal, -turn[axis], makes it:
            // the same sums with the signs turned over.
            const bool upper =
                view_.orthographic ? turn[axis].z < 0.0f : glm::dot(turn[axis], centre + axes[axis]) < 0.0f;
            const bool lower =
                view_.orthographic ? turn[axis].z > 0.0f : glm::dot(turn[axis], centre - axes[axis]) > 0.0f;
            for (const int face : {2 * axis, 2 * axis + 1}) {
                if (!(face % 2 == 0 ? upper : lower))
                    continue;
                front[fronts++] = face;
                used |= kBoxFaceCorners[static_cast<size_t>(face)];
            }
        }
        if (fronts == 0)
            return;
        // The corners the front faces share, each made and projected once: bit 0, 1, 2 of a corner's
        // number are its side along the first, second and third axis.
        Vector3 corners[8];
        Vector2 screen[8];
        unsigned cut = 0;
        for (unsigned left = used; left != 0; left &= left - 1) {
            const int corner = std::countr_zero(left);
            Vector3 at = (corner & 1) != 0 ? centre + axes[0] : centre - axes[0];
            at = (corner & 2) != 0 ? at + axes[1] : at - axes[1];
            at = (corner & 4) != 0 ? at + axes[2] : at - axes[2];
            corners[corner] = at;
            if (at.z < view_.nearPlane)
                cut |= 1u << corner;
            else
                screen[corner] = view_.ToScreen(at);
        }
        Open();
        for (int i = 0; i < fronts; ++i) {
            const int face = front[i];
            const int axis = face / 2;
            const Vector3 normal = turn[axis] * (face % 2 == 0 ? 1.0f : -1.0f);
            const int(&quad)[4] = kBoxFaces[face];
            if ((cut & kBoxFaceCorners[static_cast<size_t>(face)]) != 0) {
                const Vector3 points[4] = {corners[quad[0]], corners[quad[1]], corners[quad[2]],
                                           corners[quad[3]]};
                Polygon(points, 4, normal, color, false);
                continue;
            }
            const DrawVertex shade = Shade(normal, color);
            const Vector2 at[4] = {screen[quad[0]], screen[quad[1]], screen[quad[2]], screen[quad[3]]};
            Fan(at, 4, shade);
        }
        Close(color.a < 1.0f);
    }

    void Plane(const Vector3& c, const Quaternion& rotation, const Vector3& extents, const Color& color) {
        const Quaternion toView = view_.toView * rotation;
        const Vector3 u = toView * Vector3(extents.x * 0.5f, 0.0f, 0.0f);
        const Vector3 v = toView * Vector3(0.0f, 0.0f, extents.z * 0.5f);
        const Vector3 quad[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
        Open();
        Polygon(quad, 4, toView * kUnitAxes[1], color, true);
        Close(color.a < 1.0f);
    }

    // A sphere of `radius` (per axis) whose halves are pulled apart by `halfLength` along up: a capsule,
    // or a sphere when it is 0.
    void Round(const Vector3& centre, const Quaternion& rotation, const Vector3& radius, float halfLength,
               const Color& color, const SphereTable& sphere) {
        const RoundPose pose(view_, centre, rotation, radius, halfLength);
        if (!(radius.x > 0.0f && radius.y > 0.0f && radius.z > 0.0f) || !RoundFront(pose, color, sphere)) {
            // Flat, or reaching over the near plane: face by face, cut where needed.
            RoundCut(pose, color, sphere);
        }
    }

    void Billboard(const ShapeRenderer& renderer, const Vector3& c, const Vector3& scale) {
        if (c.z < view_.nearPlane)
            return;
        const Vector2 centre = view_.ToScreen(c);
        const float pixels = view_.PixelsPerUnit(c.z);
        DrawItem item;
        item.color = renderer.color;
        if (renderer.shape == ShapeRenderer::Shape::Sprite) {
            item.kind = DrawKind::Image;
            item.width = std::abs(renderer.size.x * scale.x) * pixels;
            item.height = std::abs(renderer.size.y * scale.y) * pixels;
            item.sprite = renderer.sprite;
        } else {
            try {
                item.font = &FontSettings::Current().DefaultFont();
            } catch (const FontError&) {
                return;  // no font to draw with: the text stays unseen, as headless
            }
            item.kind = DrawKind::Text;
            item.text = renderer.text;
            item.rich = true;
            item.fontSize = std::abs(renderer.size.y * scale.y) * pixels;
            item.horizontal = HorizontalAlignment::Center;
            item.vertical = VerticalAlignment::Middle;
        }
        item.x = centre.x - item.width * 0.5f;
        item.y = centre.y - item.height * 0.5f;
        out_.items.push_back(item);
    }

private:
    // A quad cut by the near plane keeps at most one corner more.
    static constexpr int kMostClipped = 5;

    // A round shape in the camera's space: the table's unit directions go to view space by `toCorner`;
    // the faces' directions, which a stretched sphere turns by the inverse stretch, by `toNormal`.
    struct RoundPose {
        glm::mat3 turn;
        glm::mat3 toCorner;
        Vector3 radius;
        Vector3 centre;
        Vector3 lift;
        float halfLength;

        RoundPose(const View& view, const Vector3& c, const Quaternion& rotation, const Vector3& r, float h)
            : turn(glm::mat3_cast(view.toView * rotation)),
              toCorner(turn[0] * r.x, turn[1] * r.y, turn[2] * r.z),
              radius(r),
              centre(c),
              lift(turn[1] * h),
              halfLength(h) {}

        // Of the rows' corner `at`: the same point for every face that shares it.
        Vector3 Corner(const SphereTable& sphere, int at) const {
            return (at < sphere.upperCorners ? centre + lift : centre - lift) +
                   toCorner * sphere.corners[static_cast<size_t>(at)];
        }
    };

    // The usual case, wholly beyond the near plane: the faces are turned and lit in the shape's own
    // space, where the table's directions are, and only the corners of the faces turned to the camera
    // are made and projected, each once for the faces that share it. False, having drawn nothing, when
    // one of those corners lies before the near plane.
    bool RoundFront(const RoundPose& pose, const Color& color, const SphereTable& sphere) {
        // A face with outward direction d (the shape's space) and first corner u is turned to the camera
        // when d . (u + q) < 0, q being the centre of the face's half as the camera sees it, in the
        // shape's axes and divided by the stretch (for a view along z, d . q < 0 with q the view's z).
        const glm::mat3 back = glm::transpose(pose.turn);
        const Vector3 inverse = 1.0f / pose.radius;
        const bool along = view_.orthographic;
        Vector3 upper;
        Vector3 lower;
        if (along) {
            upper = lower = back[2] * inverse;
        } else {
            const Vector3 centre = back * pose.centre;
            upper = (centre + Vector3(0.0f, pose.halfLength, 0.0f)) * inverse;
            lower = (centre - Vector3(0.0f, pose.halfLength, 0.0f)) * inverse;
        }
        const float offsets = along ? 0.0f : 1.0f;
        // How much a face is turned to the light: a stretched sphere's faces turn by the inverse stretch,
        // an evenly sized one's as the table's unit directions.
        const bool even = pose.radius.x == pose.radius.y && pose.radius.y == pose.radius.z;
        const Vector3 light = back * light_;
        const bool sides = pose.halfLength > 0.0f;
        // Copies the writes below cannot touch: corners are bytes too, which may alias anything.
        const View view = view_;
        const glm::mat3 toCorner = pose.toCorner;
        const Vector3 upperMiddle = pose.centre + pose.lift;
        const Vector3 lowerMiddle = pose.centre - pose.lift;
        const Vector3* units = sphere.corners.data();
        const int upperCorners = sphere.upperCorners;
        const uint32_t stamp = ++stamp_;

        Open();
        DrawVertex* vertex = vertex_;
        uint32_t* index = index_;
        uint32_t next = NextVertex();
        for (const SphereTable::Face& face : sphere.faces) {
            if (face.side && !sides)
                continue;
            const Vector3& q = face.lower ? lower : upper;
            if (!(glm::dot(face.direction, q) + face.offset * offsets < 0.0f))
                continue;
            float facing = 0.0f;
            if (even) {
                facing = glm::dot(face.direction, light);
            } else {
                const Vector3 normal = face.direction * inverse;
                facing = glm::dot(normal, light);
                if (facing > 0.0f)
                    facing /= glm::length(normal);
            }
            const DrawVertex shade = Lit(facing, color);
            const int count = face.count;
            const uint32_t first = next;
            next += static_cast<uint32_t>(count);
            for (int k = 0; k < count; ++k) {
                const uint16_t c = face.corners[k];
                if (stamps_[c] != stamp) {
                    stamps_[c] = stamp;
                    const Vector3 corner =
                        (c < upperCorners ? upperMiddle : lowerMiddle) + toCorner * units[c];
                    if (corner.z < view.nearPlane)
                        return false;  // nothing is kept of what was written
                    screen_[c] = view.ToScreen(corner);
                }
                DrawVertex at = shade;
                at.x = screen_[c].x;
                at.y = screen_[c].y;
                *vertex++ = at;
            }
            index = FanIndices(index, first, count);
        }
        vertex_ = vertex;
        index_ = index;
        Close(color.a < 1.0f);
        return true;
    }

    // Every corner made, every face turned in the camera's space and cut at the near plane.
    void RoundCut(const RoundPose& pose, const Color& color, const SphereTable& sphere) {
        const glm::mat3 toNormal(pose.turn[0] / pose.radius.x, pose.turn[1] / pose.radius.y,
                                 pose.turn[2] / pose.radius.z);
        const int columns = sphere.segments + 1;
        const auto corners = static_cast<int>(sphere.corners.size());
        for (int at = 0; at < corners; ++at)
            points_[static_cast<size_t>(at)] = pose.Corner(sphere, at);
        const bool sides = pose.halfLength > 0.0f;
        Open();
        for (const SphereTable::Face& face : sphere.faces) {
            if (face.side && !sides)
                continue;
            Vector3 quad[4];
            for (int k = 0; k < face.count; ++k)
                quad[k] = points_[face.corners[k]];
            const int row = face.corners[0] / columns;
            Polygon(quad, face.count, toNormal * sphere.Direction(row, face.corners[0] % columns), color,
                    false);
        }
        Close(color.a < 1.0f);
    }

    // A convex polygon of view-space points, wound either way; `normal` (view space, of any length)
    // points out of it. Into the open room.
    void Polygon(const Vector3* points, int count, Vector3 normal, const Color& color, bool twoSided) {
        if (!Front(normal, points[0])) {
            if (!twoSided)
                return;
            normal = -normal;
        }
        const DrawVertex shade = Shade(normal, color);

        const Vector3* kept = points;
        int keptCount = count;
        std::array<Vector3, kMaxPolygon> clipped;
        const float nearPlane = view_.nearPlane;
        bool cut = false;
        for (int i = 0; i < count; ++i)
            cut = cut || points[i].z < nearPlane;
        if (cut) {
            // Cut at the near plane, keeping what lies beyond it.
            keptCount = 0;
            for (int i = 0; i < count; ++i) {
                const Vector3& a = points[i];
                const Vector3& b = points[(i + 1) % count];
                const bool aIn = a.z >= nearPlane;
                const bool bIn = b.z >= nearPlane;
                if (aIn)
                    clipped[keptCount++] = a;
                if (aIn != bIn && keptCount < kMaxPolygon)
                    clipped[keptCount++] = a + (b - a) * ((nearPlane - a.z) / (b.z - a.z));
            }
            kept = clipped.data();
        }
        if (keptCount < 3)
            return;
        std::array<Vector2, kMaxPolygon> screen;
        for (int i = 0; i < keptCount; ++i)
            screen[static_cast<size_t>(i)] = view_.ToScreen(kept[i]);
        Fan(screen.data(), keptCount, shade);
    }

    // A convex polygon of screen points as a fan of triangles around its first corner.
    void Fan(const Vector2* screen, int count, const DrawVertex& shade) {
        DrawVertex* vertex = vertex_;
        uint32_t* index = index_;
        const auto base = NextVertex();
        for (int i = 0; i < count; ++i) {
            DrawVertex corner = shade;
            corner.x = screen[i].x;
            corner.y = screen[i].y;
            *vertex++ = corner;
        }
        vertex_ = vertex;
        index_ = FanIndices(index, base, count);
    }

    // Whether a face whose outward `normal` passes through `corner` (view space) is turned to the camera.
    bool Front(const Vector3& normal, const Vector3& corner) const {
        return view_.orthographic ? normal.z < 0.0f : glm::dot(normal, corner) < 0.0f;
    }

    // A front face's one colour: lit by how much it is turned to the light.
    DrawVertex Shade(const Vector3& normal, const Color& color) const {
        const float facing = glm::dot(normal, light_);
        return Lit(facing > 0.0f ? facing / glm::length(normal) : 0.0f, color);
    }
    // `facing`: the cosine of the angle to the light, where positive.
    static DrawVertex Lit(float facing, const Color& color) {
        const float light = kAmbient + (1.0f - kAmbient) * (facing > 0.0f ? facing : 0.0f);
#if defined(__SSE2__)
        // Every face's colour: the four bytes at once, each as MakeVertex makes it (clamped to [0, 1], not
        // a number to 0, times 255, rounded).
        const __m128 lit = _mm_mul_ps(_mm_loadu_ps(&color.r), _mm_set_ps(1.0f, light, light, light));
        const __m128 clamped = _mm_min_ps(_mm_max_ps(lit, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        const __m128i whole =
            _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole, whole), _mm_setzero_si128());
        DrawVertex vertex;
        const auto packed = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
        std::memcpy(&vertex.r, &packed, sizeof packed);
        return vertex;
#else
        return MakeVertex(0.0f, 0.0f, {color.r * light, color.g * light, color.b * light, color.a});
#endif
    }

    // Room for one shape's corners and indices, at most what the finest round shape makes. The lists are
    // grown ahead of what is written, a few hundred at a time (small fills are quick ones), so that
    // corners and indices go straight into place; Finish cuts them back to what was written.
    void Open() {
        constexpr size_t kVertices = kMostRoundFaces * kMostClipped;
        constexpr size_t kIndices = kMostRoundFaces * 3 * (kMostClipped - 2);
        constexpr size_t kAhead = 384;
        indexAt_ = static_cast<size_t>(index_ - out_.indices.data());
        if (static_cast<size_t>(vertexEnd_ - vertex_) < kVertices) {
            const auto at = static_cast<size_t>(vertex_ - out_.vertices.data());
            out_.vertices.resize(at + kVertices + kAhead);
            vertex_ = out_.vertices.data() + at;
            vertexEnd_ = out_.vertices.data() + out_.vertices.size();
        }
        if (static_cast<size_t>(indexEnd_ - index_) < kIndices) {
            out_.indices.resize(indexAt_ + kIndices + kAhead);
            index_ = out_.indices.data() + indexAt_;
            indexEnd_ = out_.indices.data() + out_.indices.size();
        }
    }
    uint32_t NextVertex() const {
        return static_cast<uint32_t>(vertex_ - out_.vertices.data());
    }
    // The shape's triangles join the open run of them, or start a new one: opaque and translucent runs
    // apart, so that the opaque ones are drawn without blending.
    void Close(bool translucent) {
        const auto indices = static_cast<size_t>(index_ - out_.indices.data());
        if (indices == indexAt_)
            return;
        const float alpha = translucent ? 0.0f : 1.0f;
        if (out_.items.empty() || out_.items.back().kind != DrawKind::Triangles ||
            out_.items.back().color.a != alpha) {
            DrawItem item;
            item.kind = DrawKind::Triangles;
            item.convex = true;
            item.color = {1.0f, 1.0f, 1.0f, alpha};
            item.first = static_cast<uint32_t>(indexAt_);
            out_.items.push_back(item);
        }
        DrawItem& item = out_.items.back();
        item.count = static_cast<uint32_t>(indices) - item.first;
    }

    const View& view_;
    DrawList& out_;
    std::vector<Vector3>& points_;
    Vector3 light_;
    // A round shape's projected corners, and which shape made each (a corner is projected once).
    std::array<Vector2, kMostRoundCorners> screen_;
    std::array<uint32_t, kMostRoundCorners> stamps_{};
    uint32_t stamp_ = 0;
    DrawVertex* vertex_;
    DrawVertex* vertexEnd_;
    uint32_t* index_;
    uint32_t* indexEnd_;
    size_t indexAt_ = 0;
};

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

ViewKey KeyOf(const View& view) {
    return {view.position.x, view.position.y, view.position.z, view.toView.w, view.toView.x,
            view.toView.y,   view.toView.z,   view.half.x,     view.half.y,   view.orthographic ? 1.0f : 0.0f,
            view.nearPlane,  view.farPlane,   view.width,      view.height};
}

// Each enabled renderer's key, in the order they are enabled; the poses are kept for the listing.
void Gather(std::vector<ShapeKey>& keys) {
    keys.clear();
    for (const ShapeRenderer* renderer : ShapeRenderer::Enabled()) {
        ShapeKey& key = keys.emplace_back();
        key.renderer = renderer;
        key.active = renderer->gameObject().activeInHierarchy() && renderer->color.a > 0.0f ? 1 : 0;
        if (key.active == 0)
            continue;  // not drawn, wherever it is
        const Transform& tr = renderer->transform();
        key.position = tr.position();
        key.rotation = tr.rotation();
        key.scale = Abs(tr.lossyScale());
        key.size = renderer->size;
        key.color = renderer->color;
        key.shape = static_cast<uint32_t>(renderer->shape);
        if (renderer->shape == ShapeRenderer::Shape::Sprite ||
            renderer->shape == ShapeRenderer::Shape::Text) {
            const std::string& look =
                renderer->shape == ShapeRenderer::Shape::Sprite ? renderer->sprite : renderer->text;
            key.lookData = look.data();
            key.lookSize = look.size();
        }
        if (renderer->shape == ShapeRenderer::Shape::Text) {
            try {
                key.font = &FontSettings::Current().DefaultFont();
            } catch (const FontError&) {
                key.font = nullptr;
            }
        }
    }
}

bool SameAsCached(const WorldCache& cache, const ViewKey& view, const std::vector<ShapeKey>& keys) {
    return cache.valid && std::memcmp(cache.view.data(), view.data(), sizeof view) == 0 &&
           cache.keys.size() == keys.size() &&
           (keys.empty() || std::memcmp(keys.data(), cache.keys.data(), keys.size() * sizeof(ShapeKey)) == 0);
}

// After a frame made afresh: a world seen twice in a row keeps its list, any other only what it was
// made from.
void Remember(WorldCache& cache, bool same, const ViewKey& view, std::vector<ShapeKey>& keys,
              const DrawList& list) {
    if (!same) {
        cache.view = view;
        cache.keys.swap(keys);
        cache.valid = true;
        cache.listed = false;
        return;
    }
    cache.list.vertices.assign(list.vertices.begin(), list.vertices.end());
    cache.list.indices.assign(list.indices.begin(), list.indices.end());
    cache.list.items.assign(list.items.begin(), list.items.end());
    cache.listed = true;
}

// How round a sphere or capsule is drawn: as round as its widest round part shows, so that a long thin
// capsule needs few sides.
const SphereTable& RoundTable(const Shown& shown) {
    const ShapeKey& key = *shown.key;
    const float radius = std::abs(key.size.x) * 0.5f;
    return UnitSphere(radius * std::max({key.scale.x, key.scale.y, key.scale.z}) * shown.pixels);
}

void EmitShape(Emitter& emit, const Shown& shown) {
    const ShapeKey& key = *shown.key;
    const Vector3& scale = key.scale;
    const Quaternion& rotation = key.rotation;
    const Vector3 extents = Abs(key.size) * scale;
    switch (const auto shape = static_cast<ShapeRenderer::Shape>(key.shape)) {
        case ShapeRenderer::Shape::Box:
            emit.Box(shown.centre, rotation, extents, key.color);
            break;
        case ShapeRenderer::Shape::Plane:
            emit.Plane(shown.centre, rotation, extents, key.color);
            break;
        case ShapeRenderer::Shape::Sphere:
        case ShapeRenderer::Shape::Capsule: {
            const float radius = std::abs(key.size.x) * 0.5f;
            const float halfLength = shape == ShapeRenderer::Shape::Capsule
                                         ? std::max(std::abs(key.size.y) * 0.5f - radius, 0.0f)
                                         : 0.0f;
            emit.Round(shown.centre, rotation, scale * radius, halfLength * scale.y, key.color,
                       RoundTable(shown));
            break;
        }
        case ShapeRenderer::Shape::Text:
            // Without the font it was gathered with, a text stays unseen: nothing the listing does, on
            // any thread, tries to load fonts.
            if (key.font == nullptr)
                break;
            [[fallthrough]];
        case ShapeRenderer::Shape::Sprite:
            emit.Billboard(*key.renderer, shown.centre, scale);
            break;
    }
}

// Fewer shapes than this are listed on the calling thread: handing them out would cost more than it saves.
constexpr size_t kFewestInChunks = 256;
// Chunks a thread: the workers take them as they finish, so that one slow chunk holds the others up less.
constexpr int kChunksPerThread = 2;

// How many chunks `count` sorted shapes are listed in: `wanted` when set, else by the workers there are.
int ChunksFor(size_t count, const BandWorkers* workers, int wanted) {
    if (wanted > 0)
        return wanted;
    if (workers == nullptr || workers->Helpers() == 0 || count < kFewestInChunks)
        return 1;
    return (workers->Helpers() + 1) * kChunksPerThread;
}

// About how long a shape takes to list, in round faces: a box shows three faces of four corners, a round
// shape about half its table's.
uint32_t CostOf(const Shown& shown) {
    switch (static_cast<ShapeRenderer::Shape>(shown.key->shape)) {
        case ShapeRenderer::Shape::Box:
            return 8;
        case ShapeRenderer::Shape::Plane:
            return 4;
        case ShapeRenderer::Shape::Sphere:
        case ShapeRenderer::Shape::Capsule:
            return static_cast<uint32_t>(RoundTable(shown).faces.size() / 2);
        case ShapeRenderer::Shape::Sprite:
        case ShapeRenderer::Shape::Text:
            break;
    }
    return 2;
}

// Lists a chunk's shapes into its own list, from nothing. What it throws is kept for the calling thread.
void ListChunk(const View& view, const WorldScratch& scratch, WorldChunk& chunk) noexcept {
    try {
        chunk.list.Clear();
        Emitter emit(view, chunk.list, chunk.points);
        for (size_t i = chunk.begin; i < chunk.end; ++i)
            EmitShape(emit, scratch.shapes[scratch.entries[i].shape]);
        emit.Finish();
    } catch (...) {
        chunk.failure = std::current_exception();
    }
}

// Lists the sorted shapes in `count` chunks of about equal cost, on the workers when there are, into `out`
// as one thread lists them: the same corners, indices and runs in the same order.
void ListInChunks(const View& view, WorldScratch& scratch, int count, BandWorkers* workers, DrawList& out) {
    const auto run = [workers](int tasks, const auto& task) {
        if (workers != nullptr) {
            workers->Run(tasks, task);
        } else {
            for (int k = 0; k < tasks; ++k)
                task(k);
        }
    };
    const std::vector<Entry>& entries = scratch.entries;
    std::vector<WorldChunk>& chunks = scratch.chunks;
    if (chunks.size() < static_cast<size_t>(count))
        chunks.resize(static_cast<size_t>(count));
    std::vector<uint64_t>& costs = scratch.costs;
    costs.resize(entries.size() + 1);
    costs[0] = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        costs[i + 1] = costs[i] + CostOf(scratch.shapes[entries[i].shape]);
    // Chunk k ends before the first shape that would take it past k + 1 count-ths of the cost.
    const uint64_t total = costs.back();
    size_t at = 0;
    for (int k = 0; k < count; ++k) {
        WorldChunk& chunk = chunks[static_cast<size_t>(k)];
        chunk.begin = at;
        const uint64_t until = total * static_cast<uint64_t>(k + 1) / static_cast<uint64_t>(count);
        at = k + 1 == count
                 ? entries.size()
                 : static_cast<size_t>(std::lower_bound(costs.begin() + static_cast<std::ptrdiff_t>(at),
                                                        costs.end() - 1, until) -
                                       costs.begin());
        chunk.end = at;
        chunk.failure = nullptr;
    }
    // While the chunks are listed, one task makes room in `out` for as much as the last frame listed, so
    // that the room is cleared on a worker: a panning frame lists about as much as the one before.
    const size_t vertexFrom = out.vertices.size();
    const size_t indexFrom = out.indices.size();
    run(count + 1, [&](int k) {
        if (k > 0) {
            ListChunk(view, scratch, chunks[static_cast<size_t>(k - 1)]);
            return;
        }
        try {
            out.vertices.resize(vertexFrom + scratch.listed.first);
            out.indices.resize(indexFrom + scratch.listed.second);
        } catch (...) {
            // Made after the listing, on the calling thread, which throws what fails.
        }
    });
    for (int k = 0; k < count; ++k)
        if (chunks[static_cast<size_t>(k)].failure)
            std::rethrow_exception(chunks[static_cast<size_t>(k)].failure);

    // Where each chunk goes, and which ones carry on the run of triangles open before them, as a shape's
    // triangles join the open run of the same opacity when one thread lists them.
    size_t vertices = vertexFrom;
    size_t indices = indexFrom;
    size_t items = out.items.size();
    bool open = items > 0 && out.items.back().kind == DrawKind::Triangles;
    float openAlpha = open ? out.items.back().color.a : 0.0f;
    for (int k = 0; k < count; ++k) {
        WorldChunk& chunk = chunks[static_cast<size_t>(k)];
        const DrawList& list = chunk.list;
        chunk.vertexAt = vertices;
        chunk.indexAt = indices;
        chunk.joined = open && !list.items.empty() && list.items.front().kind == DrawKind::Triangles &&
                       list.items.front().color.a == openAlpha;
        chunk.joins = items - 1;
        chunk.itemAt = items;
        vertices += list.vertices.size();
        indices += list.indices.size();
        items += list.items.size() - (chunk.joined ? 1 : 0);
        if (!list.items.empty()) {
            open = list.items.back().kind == DrawKind::Triangles;
            openAlpha = list.items.back().color.a;
        }
    }
    out.vertices.resize(vertices);
    out.indices.resize(indices);
    out.items.resize(items);
    scratch.listed = {vertices - vertexFrom, indices - indexFrom};
    run(count, [&](int k) {
        const WorldChunk& chunk = chunks[static_cast<size_t>(k)];
        const DrawList& list = chunk.list;
        std::copy(list.vertices.begin(), list.vertices.end(),
                  out.vertices.begin() + static_cast<std::ptrdiff_t>(chunk.vertexAt));
        const auto base = static_cast<uint32_t>(chunk.vertexAt);
        uint32_t* index = out.indices.data() + chunk.indexAt;
        for (const uint32_t i : list.indices)
            *index++ = i + base;
        DrawItem* item = out.items.data() + chunk.itemAt;
        for (size_t i = chunk.joined ? 1 : 0; i < list.items.size(); ++i) {
            *item = list.items[i];
            if (item->kind == DrawKind::Triangles)
                item->first += static_cast<uint32_t>(chunk.indexAt);
            ++item;
        }
    });
    for (int k = 0; k < count; ++k) {
        const WorldChunk& chunk = chunks[static_cast<size_t>(k)];
        if (chunk.joined)
            out.items[chunk.joins].count += chunk.list.items.front().count;
    }
}
}  // namespace

void DrawWorld(const Camera& camera, DrawList& out, BandWorkers* workers, int wanted) {
    const View view(camera);
    WorldScratch& scratch = Runtime::Slot<WorldScratch>();
    const ViewKey viewKey = KeyOf(view);
    Gather(scratch.keys);
    // Only a list of the world alone is kept: one with something before it is made afresh.
    const bool alone = out.vertices.empty() && out.indices.empty() && out.items.empty();
    const bool same = alone && SameAsCached(scratch.cache, viewKey, scratch.keys);
    if (same && scratch.cache.listed) {
        out.vertices.assign(scratch.cache.list.vertices.begin(), scratch.cache.list.vertices.end());
        out.indices.assign(scratch.cache.list.indices.begin(), scratch.cache.list.indices.end());
        out.items.assign(scratch.cache.list.items.begin(), scratch.cache.list.items.end());
        return;
    }
    std::vector<Entry>& entries = scratch.entries;
    std::vector<Shown>& shapes = scratch.shapes;
    // Room for every shape, cut back to those that show.
    entries.resize(scratch.keys.size());
    shapes.resize(scratch.keys.size());
    uint32_t showing = 0;
    for (const ShapeKey& key : scratch.keys) {
        if (key.active == 0)
            continue;
        const auto shape = static_cast<ShapeRenderer::Shape>(key.shape);
        const Vector3 extents = Abs(key.size) * key.scale;
        const float radius = shape == ShapeRenderer::Shape::Text
                                 ? extents.y * static_cast<float>(key.lookSize)
                                 : 0.5f * glm::length(extents);
        const Vector3 centre = view.ToView(key.position);
        if (!view.MayShow(centre, radius))
            continue;
        const float perUnit = view.PixelsPerUnit(std::max(centre.z, view.nearPlane));
        if (radius * perUnit < kSmallestPixels)
            continue;
        float depth = centre.z;
        if (shape == ShapeRenderer::Shape::Plane) {
            // A plane is mostly ground or floor, and what stands on it is nearer than its centre when
            // that lies behind: it goes by its farthest corner.
            const Quaternion toView = view.toView * key.rotation;
            const Vector3 u = toView * Vector3(extents.x * 0.5f, 0.0f, 0.0f);
            const Vector3 v = toView * Vector3(0.0f, 0.0f, extents.z * 0.5f);
            depth += std::abs(u.z) + std::abs(v.z);
        }
        entries[showing] = {FarthestFirst(depth), showing};
        shapes[showing] = {&key, centre, perUnit};
        ++showing;
    }
    entries.resize(showing);
    shapes.resize(showing);
    const int chunks = ChunksFor(entries.size(), workers, wanted);
    // Helpers that sleep take a while to wake: they are woken while the shapes are sorted.
    if (chunks > 1 && workers != nullptr)
        workers->Wake();
    if (!entries.empty())
        SortStable(entries, scratch.spare);

    if (chunks > 1) {
        ListInChunks(view, scratch, chunks, workers, out);
    } else {
        Emitter emit(view, out, scratch.points);
        for (const Entry& entry : entries)
            EmitShape(emit, shapes[entry.shape]);
        emit.Finish();
    }
    if (alone)
        Remember(scratch.cache, same, viewKey, scratch.keys, out);
}

}  // namespace Orvane::Engine::Presentation
