#include "Engine/Services/LocalNotifications.h"

#include <algorithm>
#include <exception>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/ServiceSlot.h"

namespace Orvane::Engine {
namespace {

using Json = nlohmann::json;

ServiceSlot<ILocalNotificationsService, LocalNotificationsService>& Slot() {
    return CurrentServiceSlot<ILocalNotificationsService, LocalNotificationsService>();
}

class GrantedRequest final : public INotificationPermissionRequest {
public:
    NotificationPermission Status() const override { return NotificationPermission::Granted; }
};

template <class T>
T Field(const Json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->template get<std::string>() : fallback;
    } else if constexpr (std::is_floating_point_v<T>) {
        return found->is_number() ? found->template get<T>() : fallback;
    } else {
        return found->is_number_integer() ? found->template get<T>() : fallback;
    }
}

// Items of an array member that are objects; anything else in the journal is skipped.
template <class F>
void EachObject(const Json& root, const char* key, F&& read) {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_array())
        return;
    for (const Json& item : *found)
        if (item.is_object())
            read(item);
}

Json ToJson(const LocalNotification& n) {
    Json object = {{"id", n.id},
                   {"channel", n.channel},
                   {"title", n.title},
                   {"text", n.text},
                   {"fireTicks", n.fireTime.ticks},
                   {"fireTime", ToIsoString(n.fireTime)},
                   {"style", static_cast<int>(n.style)},
                   {"smallIcon", n.smallIcon},
                   {"largeIcon", n.largeIcon}};
    if (n.color)
        object["color"] = {n.color->r, n.color->g, n.color->b, n.color->a};
    return object;
}

LocalNotification NotificationFrom(const Json& object) {
    LocalNotification n;
    n.id = Field<int32_t>(object, "id", 0);
    n.channel = Field<std::string>(object, "channel", "");
    n.title = Field<std::string>(object, "title", "");
    n.text = Field<std::string>(object, "text", "");
    n.fireTime.ticks = Field<int64_t>(object, "fireTicks", 0);
    n.style = Field<int>(object, "style", 0) == static_cast<int>(NotificationStyle::BigText)
                  ? NotificationStyle::BigText
                  : NotificationStyle::None;
    n.smallIcon = Field<std::string>(object, "smallIcon", "");
    n.largeIcon = Field<std::string>(object, "largeIcon", "");
    const auto color = object.find("color");
    if (color != object.end() && color->is_array() && color->size() == 4 &&
        std::all_of(color->begin(), color->end(), [](const Json& c) { return c.is_number(); }))
        n.color = Color((*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(),
                        (*color)[3].get<float>());
    return n;
}

template <class T>
void Upsert(std::vector<T>& list, const T& value) {
    auto same = std::find_if(list.begin(), list.end(), [&](const T& held) { return held.id == value.id; });
    if (same != list.end())
        *same = value;
    else
        list.push_back(value);
}

}  // namespace

std::unique_ptr<INotificationPermissionRequest> LocalNotificationsService::RequestPermission() {
    return std::make_unique<GrantedRequest>();
}

void LocalNotificationsService::RegisterChannelGroup(const NotificationChannelGroup& group) {
    Load();
    Upsert(groups_, group);
    Save();
}

void LocalNotificationsService::RegisterChannel(const NotificationChannel& channel) {
    Load();
    Upsert(channels_, channel);
    Save();
}

void LocalNotificationsService::Send(const LocalNotification& notification) {
    Load();
    std::erase_if(pending_, [&](const LocalNotification& held) { return held.id == notification.id; });
    const auto later = std::upper_bound(
        pending_.begin(), pending_.end(), notification,
        [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
    pending_.insert(later, notification);
    Log::Info(fmt::format("Notification {} \"{}\" scheduled on \"{}\" for {}", notification.id,
                          notification.title, notification.channel, ToIsoString(notification.fireTime)));
    Save();
}

bool LocalNotificationsService::Cancel(int32_t id) {
    Load();
    if (std::erase_if(pending_, [id](const LocalNotification& held) { return held.id == id; }) == 0)
        return false;
    Save();
    return true;
}

std::vector<LocalNotification> LocalNotificationsService::Pending() {
    Load();
    return pending_;
}

std::vector<NotificationChannelGroup> LocalNotificationsService::ChannelGroups() {
    Load();
    return groups_;
}

std::vector<NotificationChannel> LocalNotificationsService::Channels() {
    Load();
    return channels_;
}

void LocalNotificationsService::CheckDue(DateTime now) {
    // Nothing scheduled in this run means nothing read yet: the frame costs one comparison.
    if (!loaded_ || pending_.empty() || pending_.front().fireTime > now)
        return;
    if (DropDue(now))
        Save();
}

bool LocalNotificationsService::DropDue(DateTime now) {
    const auto due = std::find_if(pending_.begin(), pending_.end(),
                                  [now](const LocalNotification& n) { return n.fireTime > now; });
    if (due == pending_.begin())
        return false;
    for (auto it = pending_.begin(); it != due; ++it)
        Log::Info(fmt::format("Notification {} \"{}\" on \"{}\" fell due: {}", it->id, it->title, it->channel,
                              it->text));
    pending_.erase(pending_.begin(), due);
    return true;
}

// The journal is outside bytes: anything that is not the shape written here is skipped, and a file
// that cannot be read at all leaves an empty service (logged) that overwrites it with the next change.
void LocalNotificationsService::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    try {
        const std::optional<std::vector<uint8_t>> bytes = Files::Persistent().ReadAllBytes(FileName);
        if (!bytes)
            return;
        const Json root = Json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (!root.is_object()) {
            Log::Warning(fmt::format("{} is not a notification journal; starting empty", FileName));
            return;
        }
        EachObject(root, "groups", [this](const Json& g) {
            groups_.push_back({Field<std::string>(g, "id", ""), Field<std::string>(g, "name", ""),
                               Field<std::string>(g, "description", "")});
        });
        EachObject(root, "channels", [this](const Json& c) {
            const int importance =
                Field<int>(c, "importance", static_cast<int>(NotificationImportance::Default));
            channels_.push_back(
                {Field<std::string>(c, "id", ""), Field<std::string>(c, "name", ""),
                 Field<std::string>(c, "description", ""), Field<std::string>(c, "group", ""),
                 importance >= 0 && importance <= static_cast<int>(NotificationImportance::High)
                     ? static_cast<NotificationImportance>(importance)
                     : NotificationImportance::Default});
        });
        EachObject(root, "pending", [this](const Json& n) { pending_.push_back(NotificationFrom(n)); });
        std::stable_sort(
            pending_.begin(), pending_.end(),
            [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
        if (DropDue(Clock::UtcNow()))
            Save();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Notification journal unreadable: {}", error.what()));
    }
}

void LocalNotificationsService::Save() const {
    Json groups = Json::array();
    for (const NotificationChannelGroup& g : groups_)
        groups.push_back({{"id", g.id}, {"name", g.name}, {"description", g.description}});
    Json channels = Json::array();
    for (const NotificationChannel& c : channels_)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"group", c.group},
                            {"importance", static_cast<int>(c.importance)}});
    Json pending = Json::array();
    for (const LocalNotification& n : pending_)
        pending.push_back(ToJson(n));
    const Json root = {{"groups", groups}, {"channels", channels}, {"pending", pending}};
    // Replaced whole, so a crash mid-write leaves the previous journal.
    try {
        const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace);
        Files::Persistent().WriteAtomically(
            FileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Notification journal cannot be written: {}", error.what()));
    }
}

namespace Services {

ILocalNotificationsService& LocalNotifications() {
    return Slot().Get();
}

ILocalNotificationsService* SetLocalNotifications(ILocalNotificationsService* service) {
    return Slot().Set(service);
}

void AttachLocalNotifications(FrameDriver& driver) {
    driver.AddUpdate([] {
        Runtime* runtime = Runtime::TryCurrent();
        if (runtime == nullptr)
            return;
        auto* slot = runtime->TryGet<ServiceSlot<ILocalNotificationsService, LocalNotificationsService>>();
        if (slot != nullptr)
            slot->Get().CheckDue(Clock::UtcNow());
    });
}

}  // namespace Services
}  // namespace Orvane::Engine
