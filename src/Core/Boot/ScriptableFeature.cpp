/*
 * Turns asset nodes into feature records, resolving the asset keys they name through AssetObjects.
 */
#include "Core/Boot/ScriptableFeature.h"

#include "Core/Context/AssetObjects.h"
#include "Core/Providers/DataProvider.h"

namespace Orvane::Core {

ScriptableFeature ScriptableFeature::Read(const Engine::AssetNode& asset) {
    ScriptableFeature feature;
    feature.dataProviders = AssetObjects::LoadList<DataProvider>(asset, "dataProviders");
    feature.subsystems = AssetObjects::LoadList<Subsystem<>>(asset, "subsystems");
    return feature;
}

ScriptableFeatureSocket ScriptableFeatureSocket::Read(const Engine::AssetNode& socket) {
    ScriptableFeatureSocket read;
    read.enabled = socket.Bool("enabled");
    read.priority = socket.Int32("priority");
    // Keeps the address of the object Load returns a reference to, not a copy, so the socket is
    // valid only while that object lives.
    read.scriptableFeature = &AssetObjects::Load<ScriptableFeature>(socket.String("scriptableFeature"));
    return read;
}

}  // namespace Orvane::Core
