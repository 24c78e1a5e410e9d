/*
 * Turns saved mail records into models that can be claimed. Add writes a record into the save list
 * and then wraps it, while Init wraps the unread ones already saved. Models hold bare pointers to
 * those records, so a record must outlive its model. Claims should go through MailBoxModel, which
 * flips refresh afterwards; MailModel pays and marks the record but leaves refresh alone.
 */
#include "Features/MailBox/MailBoxModel.h"

#include <utility>

#include <fmt/format.h>

#include "Core/Pools/ListPool.h"
#include "Engine/Log.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/MailBox/MailBoxData.h"

namespace Orvane::Features::MailBox {

bool MailModel::IsRead() const {
    return data->read->Value();
}

// Does not look at the read flag: both callers check it first, and a second call would pay the
// mail again.
void MailModel::ClaimInto(Core::GameContext& ctx, Game::RewardList& shown) {
    const auto& resources = data->resources->values;
    for (int32_t i = 0; i < resources.length; ++i) {
        const ResourceRewardData& entry = *resources.data[i];
        GameResources::ResourceData reward(entry.key->Value().value_or(std::string()), entry.value->Value());
        reward.Apply(ctx);
        Core::Add(shown, Game::Reward(std::move(reward)));
    }
    data->read->Value(true);
}

void MailModel::Claim(Core::GameContext& ctx) {
    if (IsRead())
        return;
    std::unique_ptr<Game::RewardList> shown = Core::ListPool<Game::Reward>::Rent();
    ClaimInto(ctx, *shown);
    GameReward::Show(std::move(shown), ctx);
}

void MailBoxModel::Init(MailBoxData* record) {
    data = record;
    mailModels.clear();
    auto& mails = data->mails->values;
    // Runs backwards so that RemoveAt shifts only entries already visited, and so that the newest
    // comes first. Saved mails A, B (read), C leave A, C in the save and give the models C, A.
    for (int32_t i = mails.length - 1; i >= 0; --i) {
        MailDataModel& mail = *mails.data[i];
        if (mail.read->Value()) {
            data->mails->RemoveAt(i);
            continue;
        }
        auto model = std::make_unique<MailModel>();
        model->data = &mail;
        mailModels.push_back(std::move(model));
    }
}

MailModel& MailBoxModel::Add(std::string_view title, std::string_view message, std::string_view date,
                             const std::vector<Game::Reward>& rewards) {
    MailDataModel& mail = data->mails->Add(std::make_unique<MailDataModel>());
    mail.title->Value(std::string(title));
    mail.message->Value(std::string(message));
    mail.date->Value(std::string(date));
    mail.read->Value(false);
    for (const Game::Reward& held : rewards) {
        const Game::IReward* reward = held.get();
        const auto* resource = dynamic_cast<const GameResources::ResourceData*>(reward);
        // An empty reward lands here too, since the cast of a null pointer gives null; hence the
        // null checks in the warning.
        if (resource == nullptr) {
            Engine::Log::Warning(fmt::format("A mail carries resources only: {} {} left out of \"{}\"",
                                             reward != nullptr ? reward->Key() : std::string("nothing"),
                                             reward != nullptr ? reward->Amount() : 0.0, title));
            continue;
        }
        ResourceRewardData& entry = mail.resources->Add(std::make_unique<ResourceRewardData>());
        entry.key->Value(resource->Key());
        entry.value->Value(resource->Amount());
    }
    auto model = std::make_unique<MailModel>();
    model->data = &mail;
    mailModels.push_back(std::move(model));
    Refresh();
    // Stays valid when the vector grows, as each model has its own allocation.
    return *mailModels.back();
}

void MailBoxModel::Claim(Core::GameContext& ctx, MailModel& mail) {
    mail.Claim(ctx);
    Refresh();
}

bool MailBoxModel::CanClaimAll() const {
    for (const auto& mail : mailModels)
        if (!mail->IsRead())
            return true;
    return false;
}

void MailBoxModel::ClaimAll(Core::GameContext& ctx) {
    std::unique_ptr<Game::RewardList> shown = Core::ListPool<Game::Reward>::Rent();
    for (const auto& mail : mailModels)
        if (!mail->IsRead())
            mail->ClaimInto(ctx, *shown);
    // The rented list goes either to the pop-up or back to the pool. It is empty when no mail was
    // unread or the unread ones carried no resources.
    if (shown->length > 0)
        GameReward::Show(std::move(shown), ctx);
    else
        Core::ListPool<Game::Reward>::Release(std::move(shown));
    Refresh();
}

bool MailBoxModel::HasUnread() const {
    // The badge may ask before Init has set the record.
    if (data == nullptr)
        return false;
    const auto& mails = data->mails->values;
    for (int32_t i = 0; i < mails.length; ++i)
        if (!mails.data[i]->read->Value())
            return true;
    return false;
}

}  // namespace Orvane::Features::MailBox
