/*
 * Reads vectors from asset nodes, with a left-out axis or field counting as zero rather than as an
 * error.
 */
#include "Features/Location/Private/LocationAssets.h"

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Location {

Engine::Vector3 ReadVector3(const Engine::AssetNode& node) {
    return {node.OptionalFloat("x").value_or(0.0f), node.OptionalFloat("y").value_or(0.0f),
            node.OptionalFloat("z").value_or(0.0f)};
}

Engine::Vector3 OptionalVector3(const Engine::AssetNode& node, std::string_view field) {
    const auto value = node.OptionalField(field);
    // A field that is present but null counts as absent.
    return value.has_value() && !value->IsNull() ? ReadVector3(*value) : Engine::Vector3(0.0f);
}

}  // namespace Orvane::Features::Location
