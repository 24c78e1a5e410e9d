#pragma once

#include <map>
#include <string>

namespace Orvane::Features::MailBox {

class MailData {
public:
    bool read = false;
};

// The mailbox, as far as its badge reads it: the mails by key.
class MailBoxModel {
public:
    std::map<std::string, MailData> mailsData;
};

}  // namespace Orvane::Features::MailBox
