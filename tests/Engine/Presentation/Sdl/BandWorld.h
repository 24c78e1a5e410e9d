#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "Engine/Presentation/DrawList.h"

namespace Orvane::Tests {

// A world of faces for filling band by band: a ground wider than the picture, many faces a pixel or a
// few across (some on band edges), one taller than the picture, translucent ones over opaque ones, a
// run not known to be convex with a bow tie in it, fans longer than a polygon holds, and faces naming
// corners the list lacks or lying at no finite place.
inline Engine::Presentation::DrawList BandWorld(int width, int height) {
    using namespace Engine::Presentation;
    using Engine::Color;
    DrawList list;
    uint32_t seed = 12345;
    const auto next = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const auto run = [&list](bool convex, float alpha) {
        DrawItem item;
        item.kind = DrawKind::Triangles;
        item.first = static_cast<uint32_t>(list.indices.size());
        item.convex = convex;
        item.color.a = alpha;
        list.items.push_back(item);
    };
    const auto end = [&list] {
        list.items.back().count = static_cast<uint32_t>(list.indices.size()) - list.items.back().first;
    };
    // A polygon fanned out from its first corner.
    const auto face = [&list](std::initializer_list<std::array<float, 2>> corners, Color color) {
        const auto base = static_cast<uint32_t>(list.vertices.size());
        for (const auto& c : corners)
            list.vertices.push_back(MakeVertex(c[0], c[1], color));
        for (uint32_t k = 1; k + 1 < corners.size(); ++k)
            list.indices.insert(list.indices.end(), {base, base + k, base + k + 1});
    };
    run(true, 1.0f);
    face({{-5.0f, h * 0.3f}, {w + 5.0f, h * 0.25f}, {w + 9.0f, h + 3.0f}, {-8.0f, h + 2.0f}},
         {0.3f, 0.5f, 0.3f, 1.0f});
    for (int i = 0; i < 300; ++i) {
        const float x = next(-2.0f, w + 2.0f);
        const float y = next(-2.0f, h + 2.0f);
        const float r = next(0.2f, 3.0f);
        const Color color{next(0.0f, 1.0f), next(0.0f, 1.0f), next(0.0f, 1.0f), 1.0f};
        face({{x, y - r},
              {x + r, y - r * 0.3f},
              {x + r * 0.6f, y + r},
              {x - r * 0.7f, y + r * 0.8f},
              {x - r, y - r * 0.2f}},
             color);
    }
    face({{w * 0.4f, -3.0f}, {w * 0.7f, h * 0.5f}, {w * 0.5f, h + 4.0f}, {w * 0.1f, h * 0.6f}},
         {0.9f, 0.1f, 0.1f, 1.0f});
    end();
    run(true, 0.5f);
    for (int i = 0; i < 60; ++i) {
        const float x = next(0.0f, w);
        const float y = next(0.0f, h);
        const float r = next(0.5f, 6.0f);
        face({{x - r, y - r}, {x + r, y - r * 0.5f}, {x + r * 0.2f, y + r}},
             {next(0.0f, 1.0f), next(0.0f, 1.0f), 1.0f, next(0.1f, 0.9f)});
    }
    end();
    run(false, 1.0f);
    face({{1.0f, 0.2f}, {w - 1.0f, h - 0.5f}, {w - 1.0f, 0.7f}, {1.0f, h - 0.1f}}, {0.1f, 0.1f, 0.8f, 1.0f});
    face({{2.0f, 1.0f}, {w * 0.5f, 1.5f}, {w * 0.6f, h * 0.8f}}, {0.6f, 0.6f, 0.1f, 1.0f});
    end();
    run(true, 1.0f);
    // Fans of 20 and 40 corners, a circle each: more than one polygon holds, so they are cut up.
    for (const int corners : {20, 40}) {
        const auto base = static_cast<uint32_t>(list.vertices.size());
        for (int k = 0; k < corners; ++k) {
            const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(corners);
            list.vertices.push_back(MakeVertex(w * 0.5f + w * 0.3f * std::cos(angle),
                                               h * 0.5f + h * 0.45f * std::sin(angle),
                                               {0.2f, 0.8f, 0.9f, corners == 20 ? 1.0f : 0.6f}));
        }
        for (uint32_t k = 1; k + 1 < static_cast<uint32_t>(corners); ++k)
            list.indices.insert(list.indices.end(), {base, base + k, base + k + 1});
    }
    list.indices.insert(list.indices.end(), {0u, 1u, 999999u});
    face({{std::nanf(""), 1.0f}, {5.0f, 2.0f}, {3.0f, 6.0f}}, {1.0f, 1.0f, 1.0f, 1.0f});
    end();
    return list;
}

}  // namespace Orvane::Tests
