/*
 * Ties each field to a named node of the save tree; the names are the save format, so changing one
 * orphans stored values.
 */
#include "Features/MailBox/MailBoxData.h"

namespace Orvane::Features::MailBox {

ResourceRewardData::ResourceRewardData() {
    Create(key, "key");
    Create(value, "value");
}

MailDataModel::MailDataModel() {
    Create(title, "title");
    Create(message, "message");
    Create(date, "date");
    Create(read, "read");
    Create(resources, "resources");
}

MailBoxData::MailBoxData() {
    Create(mails, "mails");
}

}  // namespace Orvane::Features::MailBox
