#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Presentation/DrawList.h"
#include "Engine/Presentation/Sdl/PixelRaster.h"
#include "Engine/Presentation/Sdl/WorldPicture.h"

namespace Orvane::Engine::Presentation {

// The interface over the world, drawn into a layer of its own: premultiplied colours with how much
// they cover in the fourth byte, and the pieces of rows written. It is laid over the world each frame;
// while the interface is listed as the frame before's (a camera that moves changes only the world), the
// kept layer is laid over the new world instead of every element drawn anew. Drawn so always, a fresh
// frame and one that reuses the layer come out the same to the byte.
class InterfaceLayer {
public:
    // Where the list's interface begins: past its last run of triangles and past what it lists as world.
    static size_t First(const DrawList& list);

    // Whether the items from `from` on, on a picture of that shape, are the ones last drawn into the
    // layer; the shape's pixels and pitch do not matter.
    bool Same(const DrawList& list, size_t from, const PictureShape& picture) const;
    // Other items: remembered, and the layer cleared for them to be drawn into, its pieces unmarked.
    void Remember(const DrawList& list, size_t from, const PictureShape& picture);
    // The remembered items could not be drawn into the layer (a picture the renderer copies): the next
    // frames with them draw them straight.
    void Decline() { usable_ = false; }
    bool Usable() const { return usable_; }

    uint32_t* Pixels() { return layer_.data(); }
    const uint32_t* Pixels() const { return layer_.data(); }
    TileMarks& Marks() { return marks_; }
    const TileMarks& Marks() const { return marks_; }

private:
    PictureShape picture_;
    bool remembered_ = false;
    bool usable_ = false;
    std::vector<DrawItem> items_;  // their texts and sprite keys point into chars_
    std::string chars_;
    std::vector<uint32_t> layer_;
    TileMarks marks_;
};

}  // namespace Orvane::Engine::Presentation
