#include "Engine/Services/RemoteConfigValues.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Engine/Text/Printable.h"

namespace Orvane::Engine {

RemoteConfigValues ParseRemoteConfig(std::span<const std::uint8_t> bytes) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& error) {
        // The parser quotes the bytes it stopped at: outside input, kept out of the log as it is.
        throw RemoteConfigError(fmt::format("cannot be read: {}", Printable(error.what())));
    }
    if (!root.is_object())
        throw RemoteConfigError("is not a JSON object of text values");
    RemoteConfigValues read;
    for (auto& [key, value] : root.get_ref<nlohmann::json::object_t&>()) {
        if (value.is_string())
            read.values.emplace(key, std::move(value.get_ref<std::string&>()));
        else
            read.ignoredKeys.push_back(key);
    }
    return read;
}

}  // namespace Orvane::Engine
