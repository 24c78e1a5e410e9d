#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Presentation/DrawList.h"

namespace Orvane::Engine::Presentation {

// Which picture is drawn into, as far as its pixels' places and meaning go.
struct PictureShape {
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    uint32_t format = 0;

    bool operator==(const PictureShape&) const = default;
};

// The picture of a frame's sky and world, kept while the world stays the same: a frame that lists the
// same triangles on the same picture gets the kept pixels back instead of every polygon filled anew.
// The world is the list's leading run of triangle items, with all of the list's corners and indices.
class WorldPicture {
public:
    // How many of the list's first items make its world: the triangle items before anything else.
    static size_t WorldItems(const DrawList& list);

    // Whether the world of `list` (its first `items` items) on `picture` is the one last remembered.
    bool Same(const DrawList& list, size_t items, const PictureShape& picture) const;
    // A world other than the last remembered: no pixels kept yet. Remembered whole for the next frame to
    // compare with only when it looks like the frame before's (a camera that moves makes a world a
    // frame, and copying each would cost more than the frames that are drawn again save); otherwise
    // only a few of its bytes, to tell that next time.
    void Remember(const DrawList& list, size_t items, const PictureShape& picture);
    // The remembered world's pixels, once drawn: the next frame with the same world takes them back.
    void Keep(const uint8_t* pixels);
    bool HasPixels() const { return kept_; }
    // Rows [top, bottom) of them: different rows may be restored at once, from different threads.
    void Restore(uint8_t* pixels, int top, int bottom) const;

private:
    // A few of a world's bytes, cheap to take: two worlds that differ there are not the same.
    static uint64_t Glimpse(const DrawList& list, size_t items, const PictureShape& picture);

    PictureShape picture_;
    uint64_t glimpse_ = 0;
    bool glimpsed_ = false;
    bool remembered_ = false;
    bool kept_ = false;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawItem> items_;
    std::vector<uint8_t> pixels_;  // the picture's rows, pitch apart
};

}  // namespace Orvane::Engine::Presentation
