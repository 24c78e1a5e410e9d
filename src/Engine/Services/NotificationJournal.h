#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {

enum class NotificationImportance : uint8_t { None, Low, Default, High };

enum class NotificationStyle : uint8_t { None, BigText };

struct NotificationChannelGroup {
    std::string id;
    std::string name;
    std::string description;
    friend bool operator==(const NotificationChannelGroup&, const NotificationChannelGroup&) = default;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct LocalNotification {
    // Sending another notification with the same id replaces the pending one.
    int32_t id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
    NotificationStyle style = NotificationStyle::None;
    std::optional<Color> color;
    std::string smallIcon;
    std::string largeIcon;
    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// What the local service keeps between runs.
struct NotificationJournal {
    std::vector<NotificationChannelGroup> groups;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> pending;
    friend bool operator==(const NotificationJournal&, const NotificationJournal&) = default;
};

// The journal's bytes are outside input: anything not of the shape WriteNotificationJournal gives is
// skipped (a value out of its range is brought into it); never throws. `readable` is false when the
// bytes are no JSON object at all.
NotificationJournal ReadNotificationJournal(std::span<const uint8_t> bytes, bool& readable);
std::string WriteNotificationJournal(const NotificationJournal& journal);

}  // namespace Orvane::Engine
