#pragma once

#include <memory>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/MailBox/MailBoxData.h"
#include "Features/MailBox/MailBoxModel.h"

namespace Orvane::Features::MailBox {

// Its save node under "main".
inline constexpr std::string_view MailBoxDataKey = "MailBoxData";

// The mailbox: one record and its model, published in the context's slots.
class MailBoxRepository final : public Core::IModelRepository<MailBoxModel> {
public:
    MailBoxData* data = nullptr;
    std::unique_ptr<MailBoxModel> model;

    void Setup(Core::DataModel& root) override { root.Create(data, MailBoxDataKey); }
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::MailBox
