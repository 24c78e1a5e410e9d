#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Var.h"
#include "Game/IMailBoxBadge.h"
#include "Game/IReward.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::MailBox {

class MailBoxData;
class MailDataModel;

// One mail over its saved record.
class MailModel {
public:
    MailDataModel* data = nullptr;

    bool IsRead() const;
    // Applies the mail's resources and shows them in one pop-up, then marks it read; a read mail does
    // nothing.
    void Claim(Core::GameContext& ctx);
    // Applies the resources into `shown` and marks the mail read, showing nothing.
    void ClaimInto(Core::GameContext& ctx, Game::RewardList& shown);
};

// The mailbox: the unread mails of the save (newest first after a start) and those that arrived since
// (in arrival order). `refresh` flips whenever a mail arrives or is claimed.
class MailBoxModel final : public Game::IMailBoxBadge {
public:
    MailBoxData* data = nullptr;
    std::vector<std::unique_ptr<MailModel>> mailModels;
    Core::Var<bool> refresh;

    // Read mails leave the save here.
    void Init(MailBoxData* record);
    // Keeps only the resource rewards; any other kind is logged and left out.
    MailModel& Add(std::string_view title, std::string_view message, std::string_view date,
                   const std::vector<Game::Reward>& rewards);
    void Claim(Core::GameContext& ctx, MailModel& mail);
    bool CanClaimAll() const;
    void ClaimAll(Core::GameContext& ctx);
    // Any saved mail unread: the badge's question.
    bool HasUnread() const override;
    Core::Var<bool>& Changed() override { return refresh; }

private:
    void Refresh() { refresh.Value(!refresh.Value()); }
};

}  // namespace Orvane::Features::MailBox
