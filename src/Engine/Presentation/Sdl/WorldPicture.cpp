#include "Engine/Presentation/Sdl/WorldPicture.h"

#include <cstring>

namespace Orvane::Engine::Presentation {

namespace {
static_assert(sizeof(DrawVertex) == 12, "corners are compared as bytes: no padding");

// What of a triangle item its drawing reads.
bool SameRun(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && a.first == b.first && a.count == b.count && a.convex == b.convex &&
           std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

size_t WorldPicture::WorldItems(const DrawList& list) {
    size_t n = 0;
    while (n < list.items.size() && list.items[n].kind == DrawKind::Triangles)
        ++n;
    return n;
}

bool WorldPicture::Same(const DrawList& list, size_t items, const PictureShape& picture) const {
    if (!remembered_ || picture != picture_ || items != items_.size())
        return false;
    for (size_t i = 0; i < items; ++i)
        if (!SameRun(list.items[i], items_[i]))
            return false;
    return SameBytes(list.vertices, vertices_) && SameBytes(list.indices, indices_);
}

void WorldPicture::Remember(const DrawList& list, size_t items, const PictureShape& picture) {
    picture_ = picture;
    vertices_.assign(list.vertices.begin(), list.vertices.end());
    indices_.assign(list.indices.begin(), list.indices.end());
    items_.assign(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(items));
    // Room for the pixels now, so that keeping them later allocates nothing.
    pixels_.resize(static_cast<size_t>(picture.height) * static_cast<size_t>(picture.pitch));
    remembered_ = true;
    kept_ = false;
}

void WorldPicture::Keep(const uint8_t* pixels) {
    if (!remembered_)
        return;
    std::memcpy(pixels_.data(), pixels, pixels_.size());
    kept_ = true;
}

void WorldPicture::Restore(uint8_t* pixels) const {
    if (kept_)
        std::memcpy(pixels, pixels_.data(), pixels_.size());
}

}  // namespace Orvane::Engine::Presentation
