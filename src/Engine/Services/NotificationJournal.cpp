/*
 * Turns the notification journal into JSON text and back, without touching files or keeping state.
 * Reading is lenient: only bytes that are no JSON object make it report the journal as unreadable,
 * while a missing or mistyped member takes a default and the rest is still read. Writer and reader
 * share their key names by hand, so a key changed on one side must change on the other.
 */
#include "Engine/Services/NotificationJournal.h"

#include <algorithm>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Orvane::Engine {
namespace {

using Json = nlohmann::json;

// Returns the member only when its JSON type fits T, otherwise `fallback`, so a wrong type does
// not throw. As an int, 3 is read, while 3.5 and "3" give the fallback.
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

// The fire time is written twice: "fireTicks" is the value NotificationFrom reads back, "fireTime"
// is text for people. Editing only the text in the file changes nothing.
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
    // Without a colour the key is left out, which the reader takes as no colour.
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
    // Any number other than BigText's becomes None, so the cast never makes a style the enum
    // lacks.
    n.style = Field<int>(object, "style", 0) == static_cast<int>(NotificationStyle::BigText)
                  ? NotificationStyle::BigText
                  : NotificationStyle::None;
    n.smallIcon = Field<std::string>(object, "smallIcon", "");
    n.largeIcon = Field<std::string>(object, "largeIcon", "");
    const auto color = object.find("color");
    // All four components must be numbers, or the notification is kept without a colour. [2, 0.5,
    // -1, 1] is read as (1, 0.5, 0, 1).
    if (color != object.end() && color->is_array() && color->size() == 4 &&
        std::all_of(color->begin(), color->end(), [](const Json& c) { return c.is_number(); })) {
        // Clamped before narrowing: a component beyond the float range would not convert.
        const auto component = [&](std::size_t i) {
            return static_cast<float>(std::clamp((*color)[i].get<double>(), 0.0, 1.0));
        };
        n.color = Color(component(0), component(1), component(2), component(3));
    }
    return n;
}

// Accepts 0 up to High; -1 or one past High gives Default. High must remain the largest value, or
// importances above it would be lost on reading.
NotificationImportance ImportanceFrom(int value) {
    return value >= 0 && value <= static_cast<int>(NotificationImportance::High)
               ? static_cast<NotificationImportance>(value)
               : NotificationImportance::Default;
}

}  // namespace

// Keeps the file's order and its duplicates: nothing is sorted or merged here. On unreadable bytes
// the returned journal is empty, so callers need `readable` to tell that from a journal with
// nothing in it.
NotificationJournal ReadNotificationJournal(std::span<const uint8_t> bytes, bool& readable) {
    NotificationJournal journal;
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    readable = root.is_object();
    if (!readable)
        return journal;
    EachObject(root, "groups", [&](const Json& g) {
        journal.groups.push_back({Field<std::string>(g, "id", ""), Field<std::string>(g, "name", ""),
                                  Field<std::string>(g, "description", "")});
    });
    EachObject(root, "channels", [&](const Json& c) {
        // The values are given by position, so their order must follow the members of the struct.
        journal.channels.push_back(
            {Field<std::string>(c, "id", ""), Field<std::string>(c, "name", ""),
             Field<std::string>(c, "description", ""), Field<std::string>(c, "group", ""),
             ImportanceFrom(Field<int>(c, "importance", static_cast<int>(NotificationImportance::Default)))});
    });
    EachObject(root, "pending", [&](const Json& n) { journal.pending.push_back(NotificationFrom(n)); });
    return journal;
}

std::string WriteNotificationJournal(const NotificationJournal& journal) {
    Json groups = Json::array();
    for (const NotificationChannelGroup& g : journal.groups)
        groups.push_back({{"id", g.id}, {"name", g.name}, {"description", g.description}});
    Json channels = Json::array();
    for (const NotificationChannel& c : journal.channels)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"group", c.group},
                            {"importance", static_cast<int>(c.importance)}});
    Json pending = Json::array();
    for (const LocalNotification& n : journal.pending)
        pending.push_back(ToJson(n));
    const Json root = {{"groups", groups}, {"channels", channels}, {"pending", pending}};
    // Titles and texts may hold invalid UTF-8. The replace handler swaps it for the replacement
    // character, where the default one would throw and lose the whole journal over one string.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Orvane::Engine
