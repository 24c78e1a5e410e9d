/*
 * Keeps scheduled notifications, channels and channel groups in memory, backed by a journal file.
 * The methods that register, schedule, cancel or list call Load first, which reads the file once;
 * changes end in Save, which rewrites it whole. The pending list stays sorted by fire time, so the
 * due entries form its front part, which DropDue logs and removes. A per-frame update reaches this
 * through CheckDue. Falling due means a log line here, not something shown to the player.
 */
#include "Engine/Services/LocalNotifications.h"

#include <algorithm>
#include <exception>
#include <span>

#include <fmt/format.h>

#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/ServiceSlot.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {
namespace {

ServiceSlot<ILocalNotificationsService, LocalNotificationsService>& Slot() {
    return CurrentServiceSlot<ILocalNotificationsService, LocalNotificationsService>();
}

// Reports granted from the start, so a caller that polls the status has nothing to wait for.
class GrantedRequest final : public INotificationPermissionRequest {
public:
    NotificationPermission Status() const override { return NotificationPermission::Granted; }
};

// Replaces the entry with the same id where it stands, so the list keeps its order of first
// registration and holds no id twice.
template <class T>
void Upsert(std::vector<T>& list, const T& value) {
    auto same = std::find_if(list.begin(), list.end(), [&](const T& held) { return held.id == value.id; });
    if (same != list.end())
        *same = value;
    else
        list.push_back(value);
}

bool Earlier(const LocalNotification& a, const LocalNotification& b) {
    return a.fireTime < b.fireTime;
}

}  // namespace

std::unique_ptr<INotificationPermissionRequest> LocalNotificationsService::RequestPermission() {
    return std::make_unique<GrantedRequest>();
}

void LocalNotificationsService::RegisterChannelGroup(const NotificationChannelGroup& group) {
    Load();
    Upsert(journal_.groups, group);
    Save();
}

void LocalNotificationsService::RegisterChannel(const NotificationChannel& channel) {
    Load();
    Upsert(journal_.channels, channel);
    Save();
}

void LocalNotificationsService::Send(const LocalNotification& notification) {
    Load();
    std::vector<LocalNotification>& pending = journal_.pending;
    // Sending a held id again reschedules it. The old entry is removed rather than overwritten,
    // because its place would no longer fit the order by fire time.
    std::erase_if(pending, [&](const LocalNotification& held) { return held.id == notification.id; });
    // Goes behind entries of the same time, so equal times keep their order of sending: with 10,
    // 20, 20, 30 pending, a new 20 lands before the 30.
    pending.insert(std::upper_bound(pending.begin(), pending.end(), notification, &Earlier), notification);
    Log::Info(fmt::format("Notification {} \"{}\" scheduled on \"{}\" for {}", notification.id,
                          Printable(notification.title), Printable(notification.channel),
                          ToIsoString(notification.fireTime)));
    Save();
}

bool LocalNotificationsService::Cancel(int32_t id) {
    Load();
    // An unknown id changes nothing, so the file is not rewritten.
    if (std::erase_if(journal_.pending, [id](const LocalNotification& held) { return held.id == id; }) == 0)
        return false;
    Save();
    return true;
}

std::vector<LocalNotification> LocalNotificationsService::Pending() {
    Load();
    return journal_.pending;
}

std::vector<NotificationChannelGroup> LocalNotificationsService::ChannelGroups() {
    Load();
    return journal_.groups;
}

std::vector<NotificationChannel> LocalNotificationsService::Channels() {
    Load();
    return journal_.channels;
}

void LocalNotificationsService::CheckDue(DateTime now) {
    // Nothing scheduled in this run means nothing read yet: the frame costs one comparison.
    if (!loaded_ || journal_.pending.empty() || journal_.pending.front().fireTime > now)
        return;
    if (DropDue(now))
        Save();
}

// Needs the list sorted by fire time. Returns whether anything was removed, which tells the caller
// to save.
bool LocalNotificationsService::DropDue(DateTime now) {
    std::vector<LocalNotification>& pending = journal_.pending;
    // Finds the first entry still ahead. A time equal to now counts as due: at 20, the list 10,
    // 20, 30 loses its first two.
    const auto due = std::find_if(pending.begin(), pending.end(),
                                  [now](const LocalNotification& n) { return n.fireTime > now; });
    if (due == pending.begin())
        return false;
    for (auto it = pending.begin(); it != due; ++it)
        Log::Info(fmt::format("Notification {} \"{}\" on \"{}\" fell due: {}", it->id, Printable(it->title),
                              Printable(it->channel), Printable(it->text)));
    pending.erase(pending.begin(), due);
    return true;
}

// A journal that cannot be read is left as it is: the service starts empty, says so once, and keeps its
// changes in memory for this run.
void LocalNotificationsService::Load() {
    if (loaded_)
        return;
    // Set before the read, so a failed read is not repeated by the next call.
    loaded_ = true;
    try {
        const std::optional<std::vector<uint8_t>> bytes = Files::Persistent().ReadAllBytes(FileName);
        // With no bytes there is nothing to preserve: kept_ stays false and the next Save writes a
        // journal.
        if (!bytes)
            return;
        bool readable = false;
        journal_ = ReadNotificationJournal(*bytes, readable);
        if (!readable) {
            // Turns Save into a no-op for this run; otherwise the first change would overwrite the
            // file.
            kept_ = true;
            Log::Warning(fmt::format(
                "{} is not a notification journal; it is kept as it is and this run starts empty", FileName));
            return;
        }
        // The order in the file is not relied on, since DropDue, CheckDue and Send all need
        // ascending fire times.
        std::stable_sort(journal_.pending.begin(), journal_.pending.end(), &Earlier);
        // Entries that fell due since the last save are logged and dropped at the first use, and
        // the file is brought up to date.
        if (DropDue(Clock::UtcNow()))
            Save();
    } catch (const std::exception& error) {
        kept_ = true;
        Log::Error(fmt::format("Notification journal unreadable, kept as it is; this run starts empty: {}",
                               error.what()));
    }
}

void LocalNotificationsService::Save() const {
    if (kept_)
        return;
    // Replaced whole, so a crash mid-write leaves the previous journal.
    try {
        const std::string text = WriteNotificationJournal(journal_);
        Files::Persistent().WriteAtomically(
            FileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& error) {
        // The change stays in memory after a failure, and as each save writes the whole journal,
        // the next one that succeeds includes it.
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
        // Looked up on each update, so the callback holds no pointer to a runtime that may have
        // ended.
        Runtime* runtime = Runtime::TryCurrent();
        if (runtime == nullptr)
            return;
        auto* slot = runtime->TryGet<ServiceSlot<ILocalNotificationsService, LocalNotificationsService>>();
        // Goes through the slot, so an installed replacement gets the check instead of the local
        // service.
        if (slot != nullptr)
            slot->Get().CheckDue(Clock::UtcNow());
    });
}

}  // namespace Services
}  // namespace Orvane::Engine
