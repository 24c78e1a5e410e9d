#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Color.h"

namespace Orvane::Engine {

// An offscreen target: whoever renders into it (a preview rig's camera) lists what it draws, back to
// front, and every raw image showing the texture draws that list stretched over its own rectangle. The
// list is the texture's contents, so a headless run keeps exactly what a window would show.
class RenderTexture {
public:
    // One picture drawn into the texture: a sprite by key (empty: a plain rectangle in `color`) over
    // the area given in shares of the texture, (0, 0) top left, (1, 1) bottom right.
    struct Layer {
        std::string name;  // what it is, for tests and the debug console ("Skin Pavel")
        std::string sprite;
        float x = 0.0f;
        float y = 0.0f;
        float width = 1.0f;
        float height = 1.0f;
        Color color{1.0f};
    };

    RenderTexture(int32_t width, int32_t height, int32_t depthBits);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t depth() const { return depth_; }

    // Starts a new picture: what was drawn before is gone.
    void Clear();
    void Draw(Layer layer);
    const std::vector<Layer>& layers() const { return layers_; }
    // The named layers in order, "Skin Pavel, Weapon Pistol": what a test compares.
    std::string Describe() const;
    // Counts every change, so a drawing backend redraws only what changed.
    uint64_t version() const { return version_; }

private:
    int32_t width_;
    int32_t height_;
    int32_t depth_;
    std::vector<Layer> layers_;
    uint64_t version_ = 0;
};

}  // namespace Orvane::Engine
