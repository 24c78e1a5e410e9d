/*
 * Keeps a material's properties in one list searched by exact name, with floats and colours
 * sharing the same four-component storage and told apart by a flag. Declaring adds or redefines an
 * entry, while setting and getting work only on an entry of the matching kind.
 */
#include "Engine/Rendering/Material.h"

namespace Orvane::Engine {

bool Material::IsClone() const {
    // Judged by the current name alone, so SetName can change the answer.
    return name_.ends_with(CloneSuffix);
}

const Material::Property* Material::Find(std::string_view property) const {
    for (const Property& entry : properties_)
        if (entry.name == property)
            return &entry;
    return nullptr;
}

// Gives null for a property of the other kind too, which is what makes the setters ignore it. The
// pointer lasts only until Declare grows the list.
Material::Property* Material::Find(std::string_view property, bool isColor) {
    for (Property& entry : properties_)
        if (entry.name == property)
            return entry.isColor == isColor ? &entry : nullptr;
    return nullptr;
}

void Material::Declare(std::string_view property, bool isColor, MaterialColor value) {
    for (Property& entry : properties_)
        if (entry.name == property) {
            // A repeated declaration may also switch the kind, after which the getter of the old
            // kind gives its default.
            entry.isColor = isColor;
            entry.value = value;
            return;
        }
    properties_.push_back(Property{std::string(property), isColor, value});
}

void Material::AddFloat(std::string_view property, float value) {
    Declare(property, false, MaterialColor(value, 0.0f, 0.0f, 0.0f));
}

void Material::AddColor(std::string_view property, MaterialColor value) {
    Declare(property, true, value);
}

void Material::SetFloat(std::string_view property, float value) {
    if (Property* entry = Find(property, false))
        entry->value.x = value;
}

void Material::SetColor(std::string_view property, MaterialColor value) {
    if (Property* entry = Find(property, true))
        entry->value = value;
}

float Material::GetFloat(std::string_view property) const {
    const Property* entry = Find(property);
    return entry != nullptr && !entry->isColor ? entry->value.x : 0.0f;
}

MaterialColor Material::GetColor(std::string_view property) const {
    const Property* entry = Find(property);
    return entry != nullptr && entry->isColor ? entry->value : MaterialColor(0.0f);
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>(*this);
    // Cloning a clone appends the suffix again: "Stone(Clone)" becomes "Stone(Clone)(Clone)".
    copy->name_ += CloneSuffix;
    return copy;
}

}  // namespace Orvane::Engine
