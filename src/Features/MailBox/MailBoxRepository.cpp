/*
 * Builds the model over the record Setup creates, so Setup must run first, then publishes that one
 * object under two types.
 */
#include "Features/MailBox/MailBoxRepository.h"

#include "Core/SaveTree/DataModel.h"

namespace Orvane::Features::MailBox {

void MailBoxRepository::Init(Core::GameContext& ctx) {
    model = std::make_unique<MailBoxModel>();
    model->Init(data);
    publications_.Slot<MailBoxModel>(ctx, model.get());
    publications_.Slot<Game::IMailBoxBadge>(ctx, model.get());
}

}  // namespace Orvane::Features::MailBox
