#pragma once

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Game/IReward.h"

namespace Orvane::Features::MailBox {

// Sends the player a mail with its rewards (resources only reach the mail).
struct MailBoxCommand : Core::ICommand {
    std::string title;    // phrase key
    std::string message;  // phrase key
    std::string date;
    std::vector<Game::Reward> rewards;
};

}  // namespace Orvane::Features::MailBox
