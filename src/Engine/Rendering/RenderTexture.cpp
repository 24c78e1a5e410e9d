/*
 * Holds a picture as an ordered list of layers, raising the version on each change.
 */
#include "Engine/Rendering/RenderTexture.h"

#include <algorithm>
#include <utility>

namespace Orvane::Engine {

// A size below 1 is raised to 1, so a 0 by 64 request becomes 1 by 64; the depth is kept as given.
RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depthBits)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depthBits) {}

void RenderTexture::Clear() {
    layers_.clear();
    ++version_;
}

void RenderTexture::Draw(Layer layer) {
    layers_.push_back(std::move(layer));
    ++version_;
}

std::string RenderTexture::Describe() const {
    std::string out;
    for (const Layer& layer : layers_) {
        if (layer.name.empty())
            continue;
        if (!out.empty())
            out += ", ";
        out += layer.name;
    }
    return out;
}

}  // namespace Orvane::Engine
