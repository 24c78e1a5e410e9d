#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Services/NotificationJournal.h"

namespace Orvane::Engine {

class FrameDriver;

enum class NotificationPermission : uint8_t { Pending, Granted, Denied };

// A running permission request; its status leaves Pending once the player has answered.
class INotificationPermissionRequest {
public:
    virtual ~INotificationPermissionRequest() = default;
    virtual NotificationPermission Status() const = 0;
};

// The device's local notification service.
class ILocalNotificationsService {
public:
    virtual ~ILocalNotificationsService() = default;

    virtual std::unique_ptr<INotificationPermissionRequest> RequestPermission() = 0;
    virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification, replacing a pending one with the same id.
    virtual void Send(const LocalNotification& notification) = 0;
    // False when nothing with that id was pending.
    virtual bool Cancel(int32_t id) = 0;
    // The notification the game was opened from, if it was.
    virtual std::optional<LocalNotification> LastNotificationIntent() = 0;
    // The notifications not yet fallen due, by fire time.
    virtual std::vector<LocalNotification> Pending() = 0;
    virtual std::vector<NotificationChannelGroup> ChannelGroups() = 0;
    virtual std::vector<NotificationChannel> Channels() = 0;
    // Called every frame: the service's chance to see notifications fall due while the game runs.
    virtual void CheckDue(DateTime) {}
};

// The local stand-in: the player always grants the permission and never opens the game from a
// notification. Groups, channels and pending notifications are kept in the journal
// "notifications.json" of the persistent data directory, read on first use and rewritten whole (temp
// file and rename) after every change. A notification whose time has come is logged and dropped, also
// when that happened while the game was closed.
class LocalNotificationsService final : public ILocalNotificationsService {
public:
    static constexpr std::string_view FileName = "notifications.json";

    std::unique_ptr<INotificationPermissionRequest> RequestPermission() override;
    void RegisterChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& notification) override;
    bool Cancel(int32_t id) override;
    std::optional<LocalNotification> LastNotificationIntent() override { return std::nullopt; }
    std::vector<LocalNotification> Pending() override;
    std::vector<NotificationChannelGroup> ChannelGroups() override;
    std::vector<NotificationChannel> Channels() override;
    void CheckDue(DateTime now) override;

private:
    void Load();
    void Save() const;
    bool DropDue(DateTime now);

    bool loaded_ = false;
    bool kept_ = false;  // the journal could not be read and is never written over
    NotificationJournal journal_;  // pending by fire time
};

namespace Services {
ILocalNotificationsService& LocalNotifications();
// Installs a service (nullptr restores the local one) and returns the previous override or nullptr.
ILocalNotificationsService* SetLocalNotifications(ILocalNotificationsService* service);
// Lets the current game's service check for due notifications once per frame of the driver.
void AttachLocalNotifications(FrameDriver& driver);
}  // namespace Services

}  // namespace Orvane::Engine
