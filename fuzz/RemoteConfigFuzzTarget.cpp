#include "fuzz/RemoteConfigFuzzTarget.h"

#include <cstdlib>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Services/RemoteConfigValues.h"

namespace Orvane::Fuzz {

int FuzzReadRemoteConfig(const uint8_t* data, size_t size) {
    Engine::RemoteConfigValues read;
    try {
        read = Engine::ParseRemoteConfig(std::span(data, size));
    } catch (const Engine::RemoteConfigError&) {
        return 0;
    }
    for (const std::string& key : read.ignoredKeys)
        if (read.values.contains(key))
            std::abort();  // a key both taken and ignored
    nlohmann::json written = nlohmann::json::object();
    for (const auto& [key, value] : read.values)
        written[key] = value;
    const std::string text = written.dump();
    Engine::RemoteConfigValues again;
    try {
        again =
            Engine::ParseRemoteConfig(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const Engine::RemoteConfigError&) {
        std::abort();  // the values make a file that cannot be read
    }
    if (again.values != read.values || !again.ignoredKeys.empty())
        std::abort();  // a value changed on its way through the file
    return 0;
}

}  // namespace Orvane::Fuzz
