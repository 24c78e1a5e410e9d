#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::User {

// Sessions and their play time, the node "UserData" under "main".
class UserData final : public Core::DataModel {
public:
    UserData();

    // Sessions started, the current one included.
    Core::DataVar<int32_t>* sessionCnt = nullptr;
    // Seconds.
    Core::DataVar<float>* currentSessionPlaytime = nullptr;
    // Unix seconds (UTC) of the current session's start; 0 before the first.
    Core::DataVar<int64_t>* lastSessionTime = nullptr;
    Core::DataVar<float>* previousSessionPlaytime = nullptr;
    // Whole hours between the previous and the current session's start; stored under the key
    // "hourse_since_last_game".
    Core::DataVar<int32_t>* hoursSinceLastGame = nullptr;
};

}  // namespace Orvane::Features::User
