#include "Engine/Presentation/WorldDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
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

// Directions on the unit sphere: rows from the top pole down, segments + 1 columns (the seam repeats).
// Rounder for shapes that cover more of the screen.
struct SphereTable {
    int rings;  // even: a capsule splits at the equator
    int segments;
    std::vector<Vector3> points;      // (rings + 1) x (segments + 1)
    std::vector<Vector3> directions;  // rings x segments: out of each face, not normalised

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
    }
    const Vector3& At(int ring, int segment) const { return points[ring * (segments + 1) + segment]; }
    // Of the face between ring and ring + 1.
    const Vector3& Direction(int ring, int segment) const { return directions[ring * segments + segment]; }
};

const SphereTable& UnitSphere(float radiusInPixels) {
    static const SphereTable fine(8, 16);
    static const SphereTable medium(6, 10);
    static const SphereTable coarse(4, 6);
    // Under ten pixels across five sides look as round as six.
    static const SphereTable small(4, 5);
    // A few pixels across, where a diamond and a hexagon look alike.
    static const SphereTable tiny(2, 4);
    if (radiusInPixels > 10.0f)
        return radiusInPixels > 40.0f ? fine : medium;
    if (radiusInPixels > 2.0f)
        return radiusInPixels > 4.5f ? coarse : small;
    return tiny;
}

// What is sorted: small, so that sorting moves little; ties keep the order the shapes were found in.
struct Entry {
    float depth;
    uint32_t shape;  // into the scratch's shapes
};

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
static_assert(sizeof(ShapeKey) == 4 * 8 + 3 * 12 + 2 * 16 + 3 * 4, "keys are compared as bytes: no padding");

// The listing reads a shape from its key alone, which lie together, not from the renderers strewn
// about the heap.
struct Shown {
    const ShapeKey* key;
    float pixels;  // on the screen per world unit at its depth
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

struct WorldScratch {
    std::vector<Entry> entries;
    std::vector<Shown> shapes;
    std::vector<Vector3> points;
    std::vector<Vector2> screen;
    std::vector<ShapeKey> keys;
    WorldCache cache;
};

// Emits shapes as triangles, working in the camera's space: one rotation a corner, shared by the faces.
class Emitter {
public:
    Emitter(const View& view, DrawList& out, std::vector<Vector3>& points, std::vector<Vector2>& screen)
        : view_(view),
          out_(out),
          points_(points),
          screen_(screen),
          light_(view.toView * glm::normalize(kLightDirection)) {}

    // A convex polygon of view-space points, wound either way; `normal` (view space, of any length)
    // points out of it.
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
        Append(screen.data(), keptCount, shade, color.a < 1.0f);
    }

    void Box(const Vector3& position, const Quaternion& rotation, const Vector3& extents,
             const Color& color) {
        const glm::mat3 turn = glm::mat3_cast(view_.toView * rotation);
        const Vector3 centre = view_.ToView(position);
        const Vector3 axes[3] = {turn[0] * (extents.x * 0.5f), turn[1] * (extents.y * 0.5f),
                                 turn[2] * (extents.z * 0.5f)};
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3& n = axes[axis];
            const Vector3& u = axes[(axis + 1) % 3];
            const Vector3& v = axes[(axis + 2) % 3];
            for (const float side : {1.0f, -1.0f}) {
                const Vector3 normal = turn[axis] * side;
                const Vector3 c = centre + n * side;
                // Half the faces look away: passed over before their corners are made.
                if (!Front(normal, c))
                    continue;
                const Vector3 quad[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
                Polygon(quad, 4, normal, color, false);
            }
        }
    }

    void Plane(const Vector3& position, const Quaternion& rotation, const Vector3& extents,
               const Color& color) {
        const Quaternion toView = view_.toView * rotation;
        const Vector3 c = view_.ToView(position);
        const Vector3 u = toView * Vector3(extents.x * 0.5f, 0.0f, 0.0f);
        const Vector3 v = toView * Vector3(0.0f, 0.0f, extents.z * 0.5f);
        const Vector3 quad[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
        Polygon(quad, 4, toView * kUnitAxes[1], color, true);
    }

    // A sphere of `radius` (per axis) whose halves are pulled apart by `halfLength` along up: a capsule,
    // or a sphere when it is 0.
    void Round(const Vector3& position, const Quaternion& rotation, const Vector3& radius, float halfLength,
               const Color& color, const SphereTable& sphere) {
        // The table's unit directions to view space as one matrix for the corners and one for the
        // faces' directions (which a stretched sphere turns by the inverse stretch).
        const glm::mat3 turn = glm::mat3_cast(view_.toView * rotation);
        const glm::mat3 toCorner(turn[0] * radius.x, turn[1] * radius.y, turn[2] * radius.z);
        const glm::mat3 toNormal(turn[0] / radius.x, turn[1] / radius.y, turn[2] / radius.z);
        const Vector3 centre = view_.ToView(position);
        const Vector3 lift = turn[1] * halfLength;
        const int columns = sphere.segments + 1;
        // Rows: the upper half's rings, then the lower half's, the equator in both.
        const int half = sphere.rings / 2;
        const int rows = sphere.rings + 2;
        const auto ringOf = [half](int row) { return row <= half ? row : row - 1; };
        const size_t corners = static_cast<size_t>(rows * columns);
        points_.resize(corners);
        bool cut = false;
        for (int row = 0; row < rows; ++row) {
            const Vector3 middle = row <= half ? centre + lift : centre - lift;
            const Vector3* unit = &sphere.At(ringOf(row), 0);
            Vector3* corner = &points_[static_cast<size_t>(row * columns)];
            for (int s = 0; s < columns; ++s) {
                corner[s] = middle + toCorner * unit[s];
                cut = cut || corner[s].z < view_.nearPlane;
            }
        }
        // Wholly beyond the near plane (as nearly every shape is), each corner is projected once for
        // the faces that share it.
        if (!cut) {
            screen_.resize(corners);
            for (size_t i = 0; i < corners; ++i)
                screen_[i] = view_.ToScreen(points_[i]);
        }
        const bool translucent = color.a < 1.0f;
        for (int row = 0; row + 1 < rows; ++row) {
            const int ringA = ringOf(row);
            const int ringB = ringOf(row + 1);
            if (ringA == ringB && halfLength <= 0.0f)
                continue;  // a sphere has no side between its halves
            const size_t upperAt = static_cast<size_t>(row * columns);
            const size_t lowerAt = upperAt + static_cast<size_t>(columns);
            const Vector3* upper = &points_[upperAt];
            const Vector3* lower = &points_[lowerAt];
            for (int s = 0; s < sphere.segments; ++s) {
                // The band between a capsule's halves faces as its equator does.
                const Vector3 direction = ringA == ringB ? sphere.At(ringA, s) + sphere.At(ringA, s + 1)
                                                         : sphere.Direction(ringA, s);
                const Vector3 normal = toNormal * direction;
                if (!cut) {
                    // Its first corner is upper[s], as the polygon below lists them.
                    if (!Front(normal, upper[s]))
                        continue;
                    std::array<Vector2, 4> quad;
                    int n = 0;
                    quad[n++] = screen_[upperAt + static_cast<size_t>(s)];
                    if (ringA != 0)
                        quad[n++] = screen_[upperAt + static_cast<size_t>(s + 1)];
                    quad[n++] = screen_[lowerAt + static_cast<size_t>(s + 1)];
                    if (ringB != sphere.rings)
                        quad[n++] = screen_[lowerAt + static_cast<size_t>(s)];
                    Append(quad.data(), n, Shade(normal, color), translucent);
                    continue;
                }
                Vector3 quad[4];
                int n = 0;
                quad[n++] = upper[s];
                if (ringA != 0)
                    quad[n++] = upper[s + 1];
                quad[n++] = lower[s + 1];
                if (ringB != sphere.rings)
                    quad[n++] = lower[s];
                Polygon(quad, n, normal, color, false);
            }
        }
    }

    void Billboard(const ShapeRenderer& renderer, const Vector3& position, const Vector3& scale) {
        const Vector3 c = view_.ToView(position);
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
    // Whether a face whose outward `normal` passes through `corner` (view space) is turned to the camera.
    bool Front(const Vector3& normal, const Vector3& corner) const {
        return view_.orthographic ? normal.z < 0.0f : glm::dot(normal, corner) < 0.0f;
    }

    // A front face's one colour: lit by how much it is turned to the light.
    DrawVertex Shade(const Vector3& normal, const Color& color) const {
        const float facing = glm::dot(normal, light_);
        const float light =
            kAmbient + (1.0f - kAmbient) * (facing > 0.0f ? facing / glm::length(normal) : 0.0f);
        return MakeVertex(0.0f, 0.0f, {color.r * light, color.g * light, color.b * light, color.a});
    }

    // A convex polygon of screen points as a fan of triangles around its first corner, added a corner
    // and an index at a time: the lists keep their room from frame to frame, and growing them by a
    // polygon's worth at once writes zeros first and then the corners over them.
    void Append(const Vector2* screen, int count, const DrawVertex& shade, bool translucent) {
        DrawItem& item = Triangles(translucent);
        const auto base = static_cast<uint32_t>(out_.vertices.size());
        for (int i = 0; i < count; ++i) {
            DrawVertex corner = shade;
            corner.x = screen[i].x;
            corner.y = screen[i].y;
            out_.vertices.push_back(corner);
        }
        for (int i = 1; i + 1 < count; ++i) {
            out_.indices.push_back(base);
            out_.indices.push_back(base + static_cast<uint32_t>(i));
            out_.indices.push_back(base + static_cast<uint32_t>(i + 1));
        }
        item.count = static_cast<uint32_t>(out_.indices.size()) - item.first;
    }

    // The open run of triangles, or a new one: opaque and translucent runs apart, so that the opaque
    // ones are drawn without blending.
    DrawItem& Triangles(bool translucent) {
        const float alpha = translucent ? 0.0f : 1.0f;
        if (out_.items.empty() || out_.items.back().kind != DrawKind::Triangles ||
            out_.items.back().color.a != alpha) {
            DrawItem item;
            item.kind = DrawKind::Triangles;
            item.convex = true;
            item.color = {1.0f, 1.0f, 1.0f, alpha};
            item.first = static_cast<uint32_t>(out_.indices.size());
            out_.items.push_back(item);
        }
        return out_.items.back();
    }

    const View& view_;
    DrawList& out_;
    std::vector<Vector3>& points_;
    std::vector<Vector2>& screen_;
    Vector3 light_;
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
}  // namespace

void DrawWorld(const Camera& camera, DrawList& out) {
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
    entries.clear();
    shapes.clear();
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
        entries.push_back({depth, static_cast<uint32_t>(shapes.size())});
        shapes.push_back({&key, perUnit});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.shape < b.shape;
    });

    Emitter emit(view, out, scratch.points, scratch.screen);
    for (const Entry& entry : entries) {
        const Shown& shown = shapes[entry.shape];
        const ShapeKey& key = *shown.key;
        const Vector3& position = key.position;
        const Vector3& scale = key.scale;
        const Quaternion& rotation = key.rotation;
        const Vector3 extents = Abs(key.size) * scale;
        switch (const auto shape = static_cast<ShapeRenderer::Shape>(key.shape)) {
            case ShapeRenderer::Shape::Box:
                emit.Box(position, rotation, extents, key.color);
                break;
            case ShapeRenderer::Shape::Plane:
                emit.Plane(position, rotation, extents, key.color);
                break;
            case ShapeRenderer::Shape::Sphere:
            case ShapeRenderer::Shape::Capsule: {
                // As round as its widest round part shows: a long thin capsule needs few sides.
                const float radius = std::abs(key.size.x) * 0.5f;
                const float halfLength = shape == ShapeRenderer::Shape::Capsule
                                             ? std::max(std::abs(key.size.y) * 0.5f - radius, 0.0f)
                                             : 0.0f;
                const float widest = radius * std::max({scale.x, scale.y, scale.z});
                emit.Round(position, rotation, scale * radius, halfLength * scale.y, key.color,
                           UnitSphere(widest * shown.pixels));
                break;
            }
            case ShapeRenderer::Shape::Sprite:
            case ShapeRenderer::Shape::Text:
                emit.Billboard(*key.renderer, position, scale);
                break;
        }
    }
    if (alone)
        Remember(scratch.cache, same, viewKey, scratch.keys, out);
}

}  // namespace Orvane::Engine::Presentation
