#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/MailBox/MailBoxData.h"

namespace Orvane::Features::MailBox {

// Its save node under "main".
inline constexpr std::string_view MailBoxDataKey = "MailBoxData";

// The mailbox: one record.
class MailBoxRepository final : public Core::SaveNodeRepository<MailBoxData, MailBoxDataKey> {};

}  // namespace Orvane::Features::MailBox
