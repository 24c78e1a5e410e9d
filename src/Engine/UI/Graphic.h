#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {

class Material;

// Anything drawn in an interface: a tint and the material it is drawn with (nullptr: the default one;
// the material belongs to whoever made it).
class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Material* material = nullptr;
};

// A picture from a sprite named by its key. Filled images draw only a part of it.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::string sprite;  // empty: a plain rectangle in `color`
    Type type = Type::Simple;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace Orvane::Engine
