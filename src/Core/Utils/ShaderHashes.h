#pragma once

#include <cstdint>

#include "Engine/Rendering/MaterialPropertyBlock.h"
#include "Engine/Runtime/Runtime.h"

namespace Orvane::Core {

struct ShaderHashes {
    inline static const int32_t color = Engine::Shader::PropertyToID("_Color");
    inline static const int32_t outline = Engine::Shader::PropertyToID("_OutlineColor");

    // The one block that all code overriding a renderer's material values fills before it sets it; the
    // game's own, so two games never share one.
    static Engine::MaterialPropertyBlock& sharedPropertyBlock() {
        return Engine::Runtime::Slot<Engine::MaterialPropertyBlock>();
    }
};

}  // namespace Orvane::Core
