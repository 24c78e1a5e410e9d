/*
 * Answers text lookups from values_, which a successful fetch replaces as a whole. FetchConfigs
 * waits, lets Load parse the file, and then calls the handlers in the order they were added, so a
 * handler already sees the new values through HasKey and GetString. Until a fetch has succeeded,
 * lookups find nothing and give the caller's default.
 */
#include "Engine/Services/RemoteConfig.h"

#include "Engine/Text/Printable.h"

#include <fmt/format.h>

#include <exception>

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Services/RemoteConfigValues.h"
#include "Engine/Services/ServiceSlot.h"
#include "Engine/Tasks/Awaiters.h"

namespace Orvane::Engine {

Task<void> LocalRemoteConfig::FetchConfigs(const RemoteConfigAttributes&, const RemoteConfigAttributes&) {
    co_await DelayUnscaled(FetchSeconds);
    if (!Load())
        co_return;
    const RemoteConfigResponse response;
    // A copy: a handler may add or remove handlers.
    const auto handlers = handlers_;
    // A handler removed by an earlier one in this loop is still called; one added here first hears
    // of the next completed fetch.
    for (const auto& [id, handler] : handlers)
        handler(response);
}

bool LocalRemoteConfig::Load() {
    // Starts as the bare name so the catch blocks have something to log when finding the full path
    // throws.
    std::string path = std::string(FileName);
    try {
        const Files& files = Files::Persistent();
        path = files.FullPath(FileName);
        const auto bytes = files.ReadAllBytes(FileName, MaxFileBytes);
        if (!bytes) {
            // Keys of an earlier fetch must not outlive the file they came from.
            values_.clear();
            return true;
        }
        RemoteConfigValues read = ParseRemoteConfig(*bytes);
        for (const std::string& key : read.ignoredKeys)
            Log::Warning(fmt::format("Remote config {}: the value of \"{}\" is not a text and is ignored",
                                     path, Printable(key)));
        // Reached only once parsing has succeeded, so a throw above leaves the previous values
        // whole.
        values_ = std::move(read.values);
        return true;
    } catch (const RemoteConfigError& error) {
        Log::Error(fmt::format("Remote config {} {}: fetch failed", path, error.what()));
        return false;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Remote config {} cannot be read: {}: fetch failed", path, error.what()));
        return false;
    }
}

RemoteConfigHandlerId LocalRemoteConfig::AddFetchCompleted(
    std::function<void(const RemoteConfigResponse&)> handler) {
    // Ids only count up from 1, so the id of a removed handler never comes to mean another one.
    const RemoteConfigHandlerId id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void LocalRemoteConfig::RemoveFetchCompleted(RemoteConfigHandlerId id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

bool LocalRemoteConfig::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(defaultValue);
}

namespace Services {
namespace {
ServiceSlot<IRemoteConfig, LocalRemoteConfig>& Slot() {
    return CurrentServiceSlot<IRemoteConfig, LocalRemoteConfig>();
}
}  // namespace

IRemoteConfig& RemoteConfig() {
    return Slot().Get();
}
IRemoteConfig* SetRemoteConfig(IRemoteConfig* service) {
    return Slot().Set(service);
}

}  // namespace Services
}  // namespace Orvane::Engine
