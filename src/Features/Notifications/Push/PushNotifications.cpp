/*
 * Handles local notifications from start-up to the scheduled reminder. The start-up runner
 * launches a coroutine that waits for the permission answer, then registers the group and one
 * channel per push key. The other runner builds a reminder whose channel is its push key and whose
 * id is that key's hash, and sends it to the notifications service. The two meet only in the key
 * strings, so a reminder's key must be in the push key table to have a channel registered here.
 */
#include "Features/Notifications/Push/PushNotifications.h"

#include <memory>

#include <fmt/format.h>

#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Game/Keys/PushKeys.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::Notifications::Push {

namespace {

constexpr const char* PrintCommand = "print notifications";

void PrintPending(Engine::Console& console, const Engine::Console::Arguments&) {
    const auto pending = Engine::Services::LocalNotifications().Pending();
    if (pending.empty()) {
        console.Print("no pending notifications");
        return;
    }
    std::string block;
    for (const Engine::LocalNotification& n : pending)
        block += fmt::format("{} {} {} \"{}\" \"{}\"\n", n.channel, n.id, Engine::ToIsoString(n.fireTime),
                             n.title, n.text);
    // Drops the last line break. The early return above guarantees at least one line, and pop_back
    // on an empty string would be undefined.
    block.pop_back();
    console.Print(std::move(block));
}

}  // namespace

int32_t NotificationId(std::string_view pushKey) {
    return Core::StringHash(pushKey);
}

void CreateNotificationsGroupsAndChannelsCommandRunner::OnAwake(Core::GameContext& context) {
    CommandRunnerSubsystem::OnAwake(context);
    Engine::Console& console = Engine::Console::Current();
    // The flag is set only when this runner adds the command, so Dispose leaves alone one that was
    // already there.
    if (!console.HasCommand(PrintCommand)) {
        console.AddCommand(PrintCommand, ": lists the pending local notifications", 0, 0, &PrintPending);
        consoleCommand_ = true;
    }
}

void CreateNotificationsGroupsAndChannelsCommandRunner::Run(CreateNotificationsGroupsAndChannelsCommand,
                                                            Core::GameContext& ctx) {
    // The task goes on using ctx after this call returns; the token lets Dispose cancel it.
    Engine::Forget(CreateGroupsAndChannels(ctx, cts_.Token()));
}

Engine::Task<void> CreateNotificationsGroupsAndChannelsCommandRunner::CreateGroupsAndChannels(
    Core::GameContext& ctx, Engine::CancellationToken token) {
    Engine::ILocalNotificationsService& service = Engine::Services::LocalNotifications();
    const std::unique_ptr<Engine::INotificationPermissionRequest> request = service.RequestPermission();
    // Refused or granted, the channels are registered all the same.
    while (request->Status() == Engine::NotificationPermission::Pending)
        co_await Engine::NextFrame(token);
    if (service.LastNotificationIntent()) {
        using C = Analytics::AnalyticsConsts;
        Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(C::PUSH, C::PUSH, ctx));
    }
    // The group goes first, because each channel below refers to it by GroupId.
    service.RegisterChannelGroup({std::string(GroupId), std::string(GroupName), {}});
    for (std::string_view key : Features::Keys::PushKeys::Table)
        service.RegisterChannel({std::string(key), std::string(ChannelName), std::string(ChannelDescription),
                                 std::string(GroupId), Engine::NotificationImportance::High});
}

void CreateNotificationsGroupsAndChannelsCommandRunner::Dispose() {
    cts_.Cancel();
    if (consoleCommand_ && Engine::Runtime::TryCurrent() != nullptr)
        Engine::Console::Current().RemoveCommand(PrintCommand);
    consoleCommand_ = false;
    CommandRunnerSubsystem::Dispose();
}

void CreateNotificationsCommandRunner::Run(CreateNotificationsCommand command, Core::GameContext&) {
    Engine::LocalNotification notification;
    notification.id = NotificationId(command.id);
    // Must be the same string the channel was registered under, which is the bare push key.
    notification.channel = command.id;
    notification.text = StatefulUI::LocalizationUtils::GetPhrase(command.id, "---");
    notification.title = StatefulUI::LocalizationUtils::GetPhrase(command.id + "_TITLE", "---");
    // A delay of 24 gives 24 * 3600.0 = 86400 seconds from now, in UTC; 0 gives the present
    // moment.
    notification.fireTime =
        Engine::Clock::UtcNow().AddSeconds(static_cast<double>(command.hoursDelay) * 3600.0);
    notification.style = Engine::NotificationStyle::BigText;
    notification.color = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    notification.largeIcon = std::string(LargeIcon);
    Engine::Services::LocalNotifications().Send(notification);
}

}  // namespace Orvane::Features::Notifications::Push
