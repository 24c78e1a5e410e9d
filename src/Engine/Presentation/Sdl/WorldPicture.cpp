/*
 * Recognises when a frame's leading triangles are byte for byte those last copied, and hands their
 * finished pixels back. Same compares against what Remember copied, Keep stores the pixels drawn
 * for that copy, and Restore returns them in rows. A world is copied only on its second Remember
 * in a row with an equal hash, so its pixels can come back on the third frame at the earliest.
 */
#include "Engine/Presentation/Sdl/WorldPicture.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Engine::Presentation {

namespace {
static_assert(sizeof(DrawVertex) == 12, "corners are compared as bytes: no padding");

// What of a triangle item its drawing reads.
bool SameRun(const DrawItem& a, const DrawItem& b) {
    // Colours are compared as bits, so 0 and -0 count as different; that only costs a redraw.
    return a.kind == b.kind && a.first == b.first && a.count == b.count && a.convex == b.convex &&
           std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector's data() may be null, which memcmp must not be given even for zero bytes.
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
    // Equal counts are needed before the loop below may index items_.
    if (!remembered_ || picture != picture_ || items != items_.size())
        return false;
    for (size_t i = 0; i < items; ++i)
        if (!SameRun(list.items[i], items_[i]))
            return false;
    return SameBytes(list.vertices, vertices_) && SameBytes(list.indices, indices_);
}

uint64_t WorldPicture::Glimpse(const DrawList& list, size_t items, const PictureShape& picture) {
    uint64_t hash = 0xCBF29CE484222325ull;
    const auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    };
    const uint64_t sizes[] = {list.vertices.size(), list.indices.size(), items};
    mix(sizes, sizeof sizes);
    mix(&picture, sizeof picture);
    // Some hundred corners spread over the list: a camera that moved has moved them all.
    constexpr size_t kLooks = 256;
    // Adding one keeps the step above zero and the looks within 256: 1000 corners give a step of 4
    // and 250 looks, 10 corners a step of 1.
    const size_t step = list.vertices.size() / kLooks + 1;
    for (size_t i = 0; i < list.vertices.size(); i += step)
        mix(&list.vertices[i], sizeof(DrawVertex));
    for (size_t i = 0; i < items; ++i)
        mix(&list.items[i].count, sizeof list.items[i].count);
    return hash;
}

void WorldPicture::Remember(const DrawList& list, size_t items, const PictureShape& picture) {
    const uint64_t glimpse = Glimpse(list, items, picture);
    // Compared before glimpse_ is overwritten. A chance match only causes a needless copy, since
    // Same still compares everything.
    const bool again = glimpsed_ && glimpse == glimpse_;
    glimpse_ = glimpse;
    glimpsed_ = true;
    // Cleared before anything below can throw, so a failed allocation leaves no half-copied world
    // to match.
    remembered_ = false;
    kept_ = false;
    // Room for the world and its pixels now, so that remembering and keeping them later allocates
    // nothing.
    vertices_.reserve(list.vertices.size());
    indices_.reserve(list.indices.size());
    items_.reserve(items);
    pixels_.resize(static_cast<size_t>(picture.height) * static_cast<size_t>(picture.pitch));
    if (!again)
        return;
    picture_ = picture;
    vertices_.assign(list.vertices.begin(), list.vertices.end());
    indices_.assign(list.indices.begin(), list.indices.end());
    items_.assign(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(items));
    remembered_ = true;
}

void WorldPicture::Keep(const uint8_t* pixels) {
    if (!remembered_)
        return;
    // The size was set by Remember as height times pitch, so the source must hold that many bytes.
    std::memcpy(pixels_.data(), pixels, pixels_.size());
    kept_ = true;
}

void WorldPicture::Restore(uint8_t* pixels, int top, int bottom) const {
    const auto pitch = static_cast<size_t>(std::max(picture_.pitch, 0));
    const size_t rows = pitch > 0 ? pixels_.size() / pitch : 0;
    // Rows outside the picture are cut off: with 100 rows kept, [-5, 120) becomes [0, 100).
    const auto from = std::min(static_cast<size_t>(std::max(top, 0)), rows);
    const auto to = std::clamp(static_cast<size_t>(std::max(bottom, 0)), from, rows);
    if (kept_ && to > from)
        std::memcpy(pixels + from * pitch, pixels_.data() + from * pitch, (to - from) * pitch);
}

}  // namespace Orvane::Engine::Presentation
