/*
 * Parses arbitrary bytes and reads them as an initializer. AssetError is the expected refusal and
 * is swallowed; other exceptions escape to the caller.
 */
#include "Engine/Assets/FuzzReadAsset.h"

#include <span>

#include "Engine/Assets/AssetJson.h"
#include "Engine/Assets/InitializerConfig.h"

namespace Orvane::Tests {

int FuzzReadAsset(const std::uint8_t* data, std::size_t size) {
    try {
        const auto document = Engine::AssetDocument::Parse(std::span(data, size), "fuzz.json");
        InitializerConfig::Read(document.Root());
    } catch (const Engine::AssetError&) {
    }
    return 0;
}

}  // namespace Orvane::Tests
