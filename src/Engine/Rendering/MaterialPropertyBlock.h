#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Material.h"

namespace Orvane::Engine {

namespace Shader {
// The id of a shader property name; the same name gives the same id in every run.
int32_t PropertyToID(std::string_view name);
}  // namespace Shader

// Colour values that one renderer draws with in place of its material's, by shader property id, so that
// a single object can be tinted without copying the shared material.
class MaterialPropertyBlock {
public:
    void Clear() { colors_.clear(); }
    bool isEmpty() const { return colors_.empty(); }
    void SetColor(int32_t id, MaterialColor value);
    // Transparent black when the block has no colour under `id`.
    MaterialColor GetColor(int32_t id) const;
    bool HasColor(int32_t id) const;

private:
    struct Entry {
        int32_t id;
        MaterialColor value;
    };
    std::vector<Entry> colors_;
};

}  // namespace Orvane::Engine
