#pragma once

#include <string>

namespace Orvane::Game {

// A store window that sells a short resource. Whoever finds a cost short tells it the whole amount of
// the cost entry (not the missing part) and the resource's key before opening it.
class IResourceBuyWindow {
public:
    virtual ~IResourceBuyWindow() = default;
    virtual void SetWanted(double amount, const std::string& resource) = 0;
};

}  // namespace Orvane::Game
