#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvane::Engine {

// What a remote configuration file holds: an object from key to text value.
struct RemoteConfigValues {
    std::map<std::string, std::string, std::less<>> values;
    // Keys whose value is not a text, in key order: skipped, for the caller to warn about.
    std::vector<std::string> ignoredKeys;
};

// Why the bytes are no remote configuration. The message completes "Remote config <file> ...".
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values of a remote configuration file's bytes, without touching the file or the current values.
// Throws RemoteConfigError for bytes that are not JSON and for JSON that is not an object.
RemoteConfigValues ParseRemoteConfig(std::span<const std::uint8_t> bytes);

}  // namespace Orvane::Engine
