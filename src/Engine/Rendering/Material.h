#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace Orvane::Engine {

// r, g, b, a
using MaterialColor = glm::vec4;

// A material: a name and the float and colour properties of its shader. Materials are shared by every
// renderer that uses them; code that changes one for a single image works on a copy.
class Material {
public:
    static constexpr std::string_view CloneSuffix = "(Clone)";

    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Whether this is a private copy made by Clone (its name says so).
    bool IsClone() const;

    // Declares a property of the shader with its value; declaring it again sets the value.
    void AddFloat(std::string_view property, float value);
    void AddColor(std::string_view property, MaterialColor value);
    bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }

    // Setting a property the shader does not have, or one of the other kind, does nothing; reading one
    // gives 0 or transparent black.
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, MaterialColor value);
    float GetFloat(std::string_view property) const;
    MaterialColor GetColor(std::string_view property) const;

    // A copy with the same properties, named after this one with "(Clone)" appended.
    std::unique_ptr<Material> Clone() const;

private:
    struct Property {
        std::string name;
        bool isColor;
        MaterialColor value;
    };
    const Property* Find(std::string_view property) const;
    Property* Find(std::string_view property, bool isColor);
    void Declare(std::string_view property, bool isColor, MaterialColor value);

    std::string name_;
    std::vector<Property> properties_;
};

}  // namespace Orvane::Engine
