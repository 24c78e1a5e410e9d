#pragma once

#include <string>

#include "Core/Commands/Command.h"

namespace Orvane::Features::Analytics {

// The revenue of one paid rewarded-ad impression.
struct AdRevenueCommand : Core::ICommand {
    double revenue = 0.0;
    std::string currency;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
    std::string creativeId;
    std::string adFormat;
};

// One real-money purchase, sent once it has been granted.
struct RevenueCommand : Core::ICommand {
    std::string product;  // the bought product's identifier
    double price = 0.0;   // in the currency's units
    std::string currency;
};

}  // namespace Orvane::Features::Analytics
