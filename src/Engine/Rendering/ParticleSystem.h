#pragma once

#include <cstdint>

#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {

// Where new particles are born.
enum class ParticleSystemShapeType : uint8_t {
    Sphere,
    Hemisphere,
    Cone,
    Box,
    Mesh,
    MeshRenderer,
    SkinnedMeshRenderer
};

// A particle effect, headless: whether it emits, the colour new particles start with and the shape they
// are born on. The window draws the particles from this.
class ParticleSystem final : public Component {
public:
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        // The renderer of the SkinnedMeshRenderer shape; reads as null once it is gone.
        Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
    };

    ShapeModule shape;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Play() { playing_ = true; }
    // New particles stop; those alive live on.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace Orvane::Engine
