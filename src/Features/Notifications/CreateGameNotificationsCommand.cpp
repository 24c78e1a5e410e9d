/*
 * Builds the badges in two passes: first each is created and put in the key bin, then each is
 * initialised. The runner's list owns the objects and the bin holds plain pointers to them.
 */
#include "Features/Notifications/CreateGameNotificationsCommand.h"

#include <utility>

#include "Features/Notifications/GameNotifications.h"
#include "Features/Notifications/Notifications.h"

namespace Orvane::Features::Notifications {

// Defined here, where the badge type is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
CreateNotificationsCommandRunner::CreateNotificationsCommandRunner() = default;
CreateNotificationsCommandRunner::~CreateNotificationsCommandRunner() = default;

namespace {

// The bin's pointer stays valid when the list grows, since only the owning pointers move.
template <class T>
void Create(std::vector<std::unique_ptr<ANotification>>& created, Core::KeyBin<ANotification*>& bin,
            int32_t key) {
    created.push_back(std::make_unique<T>());
    Core::Add(bin, key, created.back().get());
}

}  // namespace

void CreateNotificationsCommandRunner::Run(CreateGameNotificationsCommand, Core::GameContext& ctx) {
    // A repeated command must not create or subscribe the badges twice.
    if (!created_.empty())
        return;
    notifications = &ctx.GetKeyBin<ANotification*>();
    Create<InventoryNotification>(created_, *notifications, Keys::INVENTORY);
    Create<NewItemNotification>(created_, *notifications, Keys::INVENTORY_NEW);
    Create<StoreNotification>(created_, *notifications, Keys::STORE);
    Create<SpecialOfferNotification>(created_, *notifications, Keys::SPECIAL_OFFER);
    Create<MailBoxNotification>(created_, *notifications, Keys::MAIL_BOX);
    Create<GymNotification>(created_, *notifications, Keys::GYM);
    Create<BossesNotification>(created_, *notifications, Keys::BOSSES);
    Create<QuestsNotification>(created_, *notifications, Keys::QUEST_BOARD);
    for (auto& badge : created_)
        badge->Init(ctx);
}

void CreateNotificationsCommandRunner::Dispose() {
    CommandRunnerSubsystem::Dispose();
    for (auto& badge : created_)
        badge->Dispose();
    // Still null if the command never ran.
    if (notifications != nullptr)
        Core::Dispose(*notifications);
    notifications = nullptr;
}

}  // namespace Orvane::Features::Notifications
