/*
 * Turns a badge key into a fixed text name through one switch.
 */
#include "Features/Notifications/Notifications.h"

namespace Orvane::Features::Notifications {

// The result is a string literal, so it stays valid for the whole run and must not be freed. Key 6
// gives "MAIL_BOX"; 0 and 11 fall to the default.
const char* KeyName(int32_t key) {
    switch (key) {
        case Keys::INVENTORY:
            return "INVENTORY";
        case Keys::INVENTORY_NEW:
            return "INVENTORY_NEW";
        case Keys::COMPANIONS:
            return "COMPANIONS";
        case Keys::STORE:
            return "STORE";
        case Keys::SPECIAL_OFFER:
            return "SPECIAL_OFFER";
        case Keys::MAIL_BOX:
            return "MAIL_BOX";
        case Keys::GYM:
            return "GYM";
        case Keys::BOSSES:
            return "BOSSES";
        case Keys::MANSION:
            return "MANSION";
        case Keys::QUEST_BOARD:
            return "QUEST_BOARD";
        default:
            return "?";
    }
}

}  // namespace Orvane::Features::Notifications
