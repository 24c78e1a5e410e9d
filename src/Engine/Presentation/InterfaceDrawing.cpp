/*
 * Lays out root screen-space canvases and flattens the interface into draw items. DrawInterface
 * gathers a pass for each active canvas that sorts on its own, sorts the passes, and has a Walker
 * descend each canvas's objects, parents before children, carrying the alpha down. For each object
 * with a rectangle the walker finds its box in pixels and appends its image, raw image and text in
 * that order. The passes, the component buffer and the table of component types live in a scratch
 * slot of the Runtime and are reused. FitScreenCanvases writes the sizes and positions that the
 * drawing reads, so a new screen size shows only in drawing done after it.
 */
#include "Engine/Presentation/InterfaceDrawing.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Presentation/DrawList.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Font.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::Engine::Presentation {

namespace {

// The search starts at the parent, so a canvas on the object itself is not the answer. Null means
// there is no canvas further up.
Canvas* CanvasAbove(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent != nullptr ? Canvas::Enclosing(parent->gameObject()) : nullptr;
}

// A canvas drawn in a pass of its own.
struct Pass {
    const Canvas* canvas;
    int32_t order;
    int32_t depth;  // canvases above it
    // Place in the list of enabled canvases, the last tie-breaker. No two passes share it, so the
    // sort has one possible result although std::sort does not keep equal elements in order.
    size_t enabledIndex;
    // Taken from the outermost canvas above, not from this one's own render mode.
    bool world;
    float alpha;  // of the groups above it
};

// What a component is to the drawing, found once for each type of component rather than by casting
// every component of every object in every frame.
enum KindBits : uint8_t {
    kCanvas = 1,
    kGroup = 2,
    kRect = 4,
    kImage = 8,
    kLabel = 16,
    kRaw = 32,
};

struct KnownKind {
    const std::type_info* type;
    uint8_t bits;
};

struct InterfaceScratch {
    std::vector<Pass> passes;
    std::vector<KnownKind> kinds;
    std::vector<Component*> components;
};

// Looks the component's dynamic type up by the address of its type_info and runs the casts only on
// a miss. Should one type have two such addresses, it merely gets a second entry with the same
// bits. Bits are combined because a type may be of several kinds.
uint8_t KindOf(std::vector<KnownKind>& kinds, const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const KnownKind& known : kinds)
        if (known.type == type)
            return known.bits;
    uint8_t bits = 0;
    bits |= dynamic_cast<const Canvas*>(&component) != nullptr ? kCanvas : 0;
    bits |= dynamic_cast<const CanvasGroup*>(&component) != nullptr ? kGroup : 0;
    bits |= dynamic_cast<const RectTransform*>(&component) != nullptr ? kRect : 0;
    bits |= dynamic_cast<const Image*>(&component) != nullptr ? kImage : 0;
    bits |= dynamic_cast<const TextLabel*>(&component) != nullptr ? kLabel : 0;
    bits |= dynamic_cast<const RawImage*>(&component) != nullptr ? kRaw : 0;
    kinds.push_back({type, bits});
    return bits;
}

// The first component of each kind the drawing reads, as GetComponent would find them.
struct Parts {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectTransform* rect = nullptr;
    const Image* image = nullptr;
    const TextLabel* label = nullptr;
    const RawImage* raw = nullptr;
};

// A nested canvas that does not override sorting has no pass: its objects are drawn while the walk
// goes through the canvas around it.
bool OwnPass(const Canvas& canvas) {
    return canvas.overrideSorting || CanvasAbove(canvas.gameObject()) == nullptr;
}

// Draws one pass. It holds references to the pass, the list and the scratch, so it must not
// outlive them, and the vector of passes must not change while it walks.
class Walker {
public:
    Walker(const Pass& pass, DrawList& out, InterfaceScratch& scratch)
        : pass_(pass), out_(out), scratch_(scratch), height_(static_cast<float>(Screen::height())) {
        // Without a main camera this stays null, ToScreen fails for each corner, and a world-space
        // pass draws nothing.
        camera_ = pass.world ? Camera::main() : nullptr;
    }

    // The alpha passed in is the product of the groups above the object. Under a group of 0.5, a
    // child with a group of 0.5 draws at 0.25, and so do the objects below it.
    void Walk(const GameObject& object, float alpha) {
        if (!object.activeInHierarchy())
            return;
        const Parts parts = PartsOf(object);
        // The pass's own canvas is exempt from this test; otherwise an overriding canvas would
        // return at once and never be drawn.
        if (&object != &pass_.canvas->gameObject()) {
            const Canvas* canvas = parts.canvas;
            if (canvas != nullptr && canvas->enabled() && canvas->overrideSorting)
                return;  // drawn in its own pass
        }
        if (const CanvasGroup* group = parts.group; group != nullptr && group->enabled())
            alpha *= group->alpha;
        // Alpha is only multiplied on the way down, so the whole subtree can be skipped. A canvas
        // inside it that overrides sorting has its own pass, with its own starting alpha.
        if (alpha <= 0.0f)
            return;
        // An object without a rectangle draws nothing itself, but its children are still visited.
        if (parts.rect != nullptr)
            Draw(parts, alpha);
        const Transform& tr = object.transform();
        for (int32_t i = 0; i < tr.childCount(); ++i)
            Walk(tr.GetChild(i)->gameObject(), alpha);
    }

private:
    // The component buffer is shared by the whole recursion and refilled for each object. That
    // works because the pointers are copied into Parts before Walk goes on to the children.
    Parts PartsOf(const GameObject& object) {
        Parts parts;
        std::vector<Component*>& components = scratch_.components;
        object.GetComponents(components);
        for (const Component* component : components) {
            const uint8_t bits = KindOf(scratch_.kinds, *component);
            // The static casts here rely on KindOf: a bit is set only where the dynamic cast for
            // that same type succeeded.
            if ((bits & kCanvas) != 0 && parts.canvas == nullptr)
                parts.canvas = static_cast<const Canvas*>(component);
            if ((bits & kGroup) != 0 && parts.group == nullptr)
                parts.group = static_cast<const CanvasGroup*>(component);
            if ((bits & kRect) != 0 && parts.rect == nullptr)
                parts.rect = static_cast<const RectTransform*>(component);
            if ((bits & kImage) != 0 && parts.image == nullptr)
                parts.image = static_cast<const Image*>(component);
            if ((bits & kLabel) != 0 && parts.label == nullptr)
                parts.label = static_cast<const TextLabel*>(component);
            if ((bits & kRaw) != 0 && parts.raw == nullptr)
                parts.raw = static_cast<const RawImage*>(component);
        }
        return parts;
    }

    bool ToScreen(const Vector3& world, Vector2& pixel) const {
        if (!pass_.world) {
            // A screen-space canvas already has one world unit per pixel, so only Y is turned
            // over: on a screen 1080 high, a Y of 1000 becomes 80 from the top.
            pixel = {world.x, height_ - world.y};
            return true;
        }
        if (camera_ == nullptr)
            return false;
        const Vector3 p = camera_->WorldToScreenPoint(world);
        // The negated test also turns away a NaN depth.
        if (!(p.z >= camera_->nearClipPlane()))
            return false;
        pixel = {p.x, height_ - p.y};
        return true;
    }

    // The rectangle's box on the screen and the pixels per canvas unit.
    bool Place(const RectTransform& rect, DrawItem& item, float& scale) const {
        const Rect r = rect.rect();
        const Transform& tr = rect.transform();
        const Vector3 position = tr.position();
        const Quaternion rotation = tr.rotation();
        const Vector3 lossy = tr.lossyScale();
        // The bounds start inside out, so the first corner sets both. All four corners are needed
        // because a rotated rectangle yields the upright box around it, and two opposite corners
        // would not span that.
        Vector2 lo(1e30f);
        Vector2 hi(-1e30f);
        for (const Vector2 corner :
             {r.min(), r.max(), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y)}) {
            Vector2 pixel;
            // One corner that cannot be projected drops the whole rectangle; it is not clipped.
            if (!ToScreen(position + rotation * (lossy * Vector3(corner, 0.0f)), pixel))
                return false;
            lo = glm::min(lo, pixel);
            hi = glm::max(hi, pixel);
        }
        item.x = lo.x;
        item.y = lo.y;
        item.width = hi.x - lo.x;
        item.height = hi.y - lo.y;
        // A rectangle 50 units high that covers 100 pixels gives 2. The width stands in when the
        // height is zero, and the transform's vertical scale when both are, which avoids dividing
        // by zero.
        scale = r.height > 0.0f ? item.height / r.height : (r.width > 0.0f ? item.width / r.width : lossy.y);
        return true;
    }

    void Draw(const Parts& parts, float alpha) {
        const RectTransform& rect = *parts.rect;
        const Image* image = parts.image;
        const TextLabel* label = parts.label;
        const bool showImage = image != nullptr && image->enabled() && image->color.a > 0.0f;
        const bool showLabel =
            label != nullptr && label->enabled() && label->color.a > 0.0f && !label->text().empty();
        const RawImage* raw = parts.raw;
        const bool showRaw =
            raw != nullptr && raw->enabled() && raw->texture != nullptr && raw->color.a > 0.0f;
        // Checked before Place so that objects with nothing to show cost no projection.
        if (!showImage && !showLabel && !showRaw)
            return;
        DrawItem item;
        float scale = 1.0f;
        if (!Place(rect, item, scale))
            return;
        if (showImage) {
            // Works on a copy, so that the sprite and fill set here do not leak into the text
            // item, which reuses the original.
            DrawItem picture = item;
            picture.kind = image->sprite.empty() ? DrawKind::Rect : DrawKind::Image;
            picture.color = image->color * Color(1.0f, 1.0f, 1.0f, alpha);
            picture.sprite = image->sprite;
            picture.fill = image->type == Image::Type::Filled ? image->fillAmount() : 1.0f;
            out_.items.push_back(picture);
        }
        if (showRaw)
            DrawTexture(*raw, item, alpha);
        if (showLabel) {
            // Finding the font can throw. By then the image and the raw image are already in the
            // list, so only the text is lost.
            try {
                item.font = &label->resolvedFont();
            } catch (const FontError&) {
                return;  // no font to draw with: the text stays unseen, as headless
            }
            item.kind = DrawKind::Text;
            item.color = label->color * Color(1.0f, 1.0f, 1.0f, alpha);
            item.text = label->text();
            // Font sizes are in canvas units: a size of 20 at a scale of 2 becomes 40 pixels.
            item.fontSize = label->resolvedFontSize() * scale;
            item.rich = label->richText();
            item.wrap = label->wordWrapping();
            item.horizontal = label->horizontalAlignment;
            item.vertical = label->verticalAlignment;
            out_.items.push_back(item);
        }
    }

    // The texture's pictures, each over its share of the raw image's box.
    void DrawTexture(const RawImage& raw, const DrawItem& box, float alpha) {
        for (const RenderTexture::Layer& layer : raw.texture->layers()) {
            DrawItem picture = box;
            picture.kind = layer.sprite.empty() ? DrawKind::Rect : DrawKind::Image;
            // Layers are placed in fractions of the box. With a box at x 100 and 200 wide, a layer
            // at 0.25 with width 0.5 starts at 150 and is 100 wide.
            picture.x = box.x + layer.x * box.width;
            picture.y = box.y + layer.y * box.height;
            picture.width = layer.width * box.width;
            picture.height = layer.height * box.height;
            picture.color = layer.color * raw.color * Color(1.0f, 1.0f, 1.0f, alpha);
            picture.sprite = layer.sprite;
            out_.items.push_back(picture);
        }
    }

    const Pass& pass_;
    DrawList& out_;
    InterfaceScratch& scratch_;
    float height_;
    const Camera* camera_ = nullptr;
};

}  // namespace

// Gives each enabled screen-space canvas without a parent the size of the screen and puts its
// lower left corner at the origin, which is what lets ToScreen read world positions as pixels.
void FitScreenCanvases() {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (const Canvas* canvas : Canvas::Enabled()) {
        if (canvas->renderMode != Canvas::RenderMode::ScreenSpace || canvas->transform().parent() != nullptr)
            continue;
        RectTransform* rect = RectTransform::Of(canvas->gameObject());
        if (rect == nullptr)
            continue;
        // Size and position are written only where they differ, so an unchanged screen leaves the
        // transforms untouched.
        if (rect->sizeDelta() != screen)
            rect->SetSizeDelta(screen);
        // Without a parent the anchors refer to an empty rectangle at the origin: the size is the size
        // delta and the position is the pivot's.
        const Vector2 pivot = rect->pivot() * screen;
        // On a 1920 by 1080 screen a centred pivot puts the canvas at 960, 540. The local Z is
        // kept as it was.
        Transform& tr = rect->transform();
        const Vector3 local = tr.localPosition();
        if (local.x != pivot.x || local.y != pivot.y)
            tr.SetLocalPosition({pivot.x, pivot.y, local.z});
    }
}

void DrawInterface(DrawList& out) {
    InterfaceScratch& scratch = Runtime::Slot<InterfaceScratch>();
    std::vector<Pass>& passes = scratch.passes;
    // Clearing drops last time's canvas pointers but keeps the vector's memory.
    passes.clear();
    const std::vector<Canvas*>& canvases = Canvas::Enabled();
    for (size_t i = 0; i < canvases.size(); ++i) {
        const Canvas& canvas = *canvases[i];
        if (!canvas.gameObject().activeInHierarchy() || !OwnPass(canvas))
            continue;
        int32_t depth = 0;
        const Canvas* outermost = &canvas;
        // Climbs canvas by canvas to the top, counting the depth on the way; the last one reached
        // decides whether the pass is in world space.
        for (const Canvas* above = CanvasAbove(canvas.gameObject()); above != nullptr;
             above = CanvasAbove(above->gameObject())) {
            outermost = above;
            ++depth;
        }
        const Transform* parent = canvas.transform().parent();
        // The starting alpha is read from the parent because Walk applies the canvas's own group
        // itself; starting at the canvas would count that group twice.
        passes.push_back({&canvas, canvas.sortingOrder, depth, i,
                          outermost->renderMode == Canvas::RenderMode::WorldSpace,
                          parent != nullptr ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f});
    }
    // Sorting order decides first, then nesting: with equal orders a canvas inside another is
    // appended after the one around it.
    std::sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.depth != b.depth)
            return a.depth < b.depth;
        return a.enabledIndex < b.enabledIndex;
    });
    for (const Pass& pass : passes)
        Walker(pass, out, scratch).Walk(pass.canvas->gameObject(), pass.alpha);
}

}  // namespace Orvane::Engine::Presentation
