/*
 * Ties each saved variable to the key it is stored under; a changed string would no longer match
 * existing saves.
 */
#include "Features/User/UserData.h"

namespace Orvane::Features::User {

UserData::UserData() {
    Create(sessionCnt, "session_cnt");
    Create(currentSessionPlaytime, "current_session_playtime");
    Create(lastSessionTime, "last_session_time");
    Create(previousSessionPlaytime, "previous_session_playtime");
    Create(hoursSinceLastGame, "hourse_since_last_game");
}

}  // namespace Orvane::Features::User
