#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {

// Attributes a fetch may send about the user or the application; the game sends none.
struct RemoteConfigAttributes {};

struct RemoteConfigResponse {
    enum class Status : uint8_t { Success, Failed };
    Status status = Status::Success;
};

using RemoteConfigHandlerId = uint64_t;

// The remote configuration service: one fetch, a completion notification, and text values by key.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // Completes once the fetch is over; a completed fetch is also announced to the handlers (before the
    // task completes). A fetch that failed announces nothing and leaves the previous values.
    virtual Task<void> FetchConfigs(const RemoteConfigAttributes& user,
                                    const RemoteConfigAttributes& app) = 0;
    virtual RemoteConfigHandlerId AddFetchCompleted(
        std::function<void(const RemoteConfigResponse&)> handler) = 0;
    virtual void RemoveFetchCompleted(RemoteConfigHandlerId id) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
};

// The local stand-in: "remote-config.json" in the persistent data directory, an object from key to text
// value, read half a second of unscaled time after the fetch starts (it waits on the frame driver). A
// missing file is a completed fetch without values. A file that is unreadable, too large, not JSON or
// not an object is logged as an error and fails the fetch; a value that is not a text is skipped with a
// warning.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    static constexpr std::string_view FileName = "remote-config.json";
    static constexpr double FetchSeconds = 0.5;
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    Task<void> FetchConfigs(const RemoteConfigAttributes& user, const RemoteConfigAttributes& app) override;
    RemoteConfigHandlerId AddFetchCompleted(
        std::function<void(const RemoteConfigResponse&)> handler) override;
    void RemoveFetchCompleted(RemoteConfigHandlerId id) override;
    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

private:
    // False (logged) when the file cannot be used.
    bool Load();

    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::pair<RemoteConfigHandlerId, std::function<void(const RemoteConfigResponse&)>>> handlers_;
    RemoteConfigHandlerId nextId_ = 1;
};

namespace Services {
// The process-wide remote configuration: the local one unless replaced. Main thread only.
IRemoteConfig& RemoteConfig();
IRemoteConfig* SetRemoteConfig(IRemoteConfig* service);
}  // namespace Services

}  // namespace Orvane::Engine
