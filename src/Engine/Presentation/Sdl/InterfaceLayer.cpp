/*
 * Decides whether the interface drawn for an earlier frame can stand for the current one. First
 * finds where the interface starts in a list, Same compares that tail with the stored copy, and
 * Remember replaces the copy and blanks the layer. Nothing is drawn here: after Remember the
 * caller fills the layer and its marks, or calls Decline.
 */
#include "Engine/Presentation/Sdl/InterfaceLayer.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Engine::Presentation {

namespace {
// Compares bytes, not values: a NaN matches itself, while 0.0 and -0.0 differ, which costs at most
// a redraw.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Everything of an item its drawing reads, texts by their characters.
bool SameItem(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) &&
           SameBits(a.height, b.height) && SameBits(a.color, b.color) && a.first == b.first &&
           a.count == b.count && a.convex == b.convex && SameBits(a.fill, b.fill) && a.font == b.font &&
           SameBits(a.fontSize, b.fontSize) && a.rich == b.rich && a.wrap == b.wrap &&
           a.horizontal == b.horizontal && a.vertical == b.vertical && a.text == b.text &&
           a.sprite == b.sprite;
}

PictureShape Shape(const PictureShape& picture) {
    return {nullptr, picture.width, picture.height, 0, picture.format};
}
}  // namespace

size_t InterfaceLayer::First(const DrawList& list) {
    size_t first = std::min(list.interfaceFrom, list.items.size());
    // Walks back from the end: with six items, interfaceFrom 2 and triangles at index 3, it
    // returns 4.
    for (size_t i = list.items.size(); i > first; --i)
        if (list.items[i - 1].kind == DrawKind::Triangles)
            return i;
    return first;
}

bool InterfaceLayer::Same(const DrawList& list, size_t from, const PictureShape& picture) const {
    // The bound on `from` is tested before the subtraction, which is unsigned and would wrap.
    if (!remembered_ || Shape(picture) != picture_ || from > list.items.size() ||
        list.items.size() - from != items_.size())
        return false;
    for (size_t i = 0; i < items_.size(); ++i)
        if (!SameItem(list.items[from + i], items_[i]))
            return false;
    return true;
}

void InterfaceLayer::Remember(const DrawList& list, size_t from, const PictureShape& picture) {
    const PictureShape shape = Shape(picture);
    if (shape != picture_ || marks_.Pixels() != layer_.size()) {
        picture_ = shape;
        layer_.assign(
            static_cast<size_t>(std::max(shape.width, 0)) * static_cast<size_t>(std::max(shape.height, 0)),
            0);
        marks_.Resize(shape.width, shape.height);
    } else {
        // Only what the items before drew is cleared.
        const auto width = static_cast<size_t>(shape.width);
        // The marks say which pixels to zero, so they are cleared only afterwards.
        marks_.ForEachRun([&](int row, int begin, int end) {
            std::fill_n(layer_.data() + static_cast<size_t>(row) * width + static_cast<size_t>(begin),
                        end - begin, 0u);
        });
        marks_.Clear();
    }
    // The characters first, in room kept between frames, so that the views into them stay put.
    size_t chars = 0;
    for (size_t i = from; i < list.items.size(); ++i)
        chars += list.items[i].text.size() + list.items[i].sprite.size();
    chars_.clear();
    // Growing during the appends would move the buffer and leave earlier items' views dangling.
    chars_.reserve(chars);
    items_.assign(list.items.begin() + static_cast<std::ptrdiff_t>(from), list.items.end());
    for (DrawItem& item : items_) {
        const size_t text = chars_.size();
        chars_.append(item.text);
        const size_t sprite = chars_.size();
        chars_.append(item.sprite);
        // Until here the copied item still views the list's characters.
        item.text = std::string_view(chars_).substr(text, item.text.size());
        item.sprite = std::string_view(chars_).substr(sprite, item.sprite.size());
    }
    remembered_ = true;
    // A Decline lasts only until other items are remembered.
    usable_ = true;
}

}  // namespace Orvane::Engine::Presentation
