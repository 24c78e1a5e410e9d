/*
 * Stores colour overrides as a short list with one entry per id, searched from the front. Ids come
 * from the same function as the animator's, so equal names give equal ids in both.
 */
#include "Engine/Rendering/MaterialPropertyBlock.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"

namespace Orvane::Engine {

int32_t Shader::PropertyToID(std::string_view name) {
    // The engine names its ids one way.
    return Animator::StringToId(name);
}

void MaterialPropertyBlock::SetColor(int32_t id, MaterialColor value) {
    for (Entry& entry : colors_)
        if (entry.id == id) {
            entry.value = value;
            return;
        }
    colors_.push_back({id, value});
}

MaterialColor MaterialPropertyBlock::GetColor(int32_t id) const {
    const auto found =
        std::find_if(colors_.begin(), colors_.end(), [id](const Entry& e) { return e.id == id; });
    return found != colors_.end() ? found->value : MaterialColor(0.0f);
}

// Tells a stored transparent black from a missing colour, which GetColor returns alike.
bool MaterialPropertyBlock::HasColor(int32_t id) const {
    return std::any_of(colors_.begin(), colors_.end(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace Orvane::Engine
