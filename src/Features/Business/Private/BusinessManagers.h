#pragma once

#include <string_view>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Companions {
class CompanionModel;
}

namespace Orvane::Features::Business {

class BusinessModel;

// What the business windows and the console do to a business, in one place.

// Buys the next level; only a real purchase counts as the player's upgrade activity.
bool Upgrade(BusinessModel& model, Core::GameContext& ctx);

// The player's companion of that key; throws std::out_of_range naming the key when there is none.
Companions::CompanionModel& CompanionOf(Core::GameContext& ctx, std::string_view key);
// The business's manager, or nullptr.
Companions::CompanionModel* ManagerOf(const BusinessModel& model, Core::GameContext& ctx);

// One companion manages one business: the business's manager and the companion's other business are
// let go first.
void AssignManager(BusinessModel& model, Companions::CompanionModel& companion, Core::GameContext& ctx);
// Lets the business's manager go; false when it has none.
bool UnassignManager(BusinessModel& model, Core::GameContext& ctx);
// Lets `companion` go only when it is the business's manager; tells whether it was.
bool UnassignIfManager(BusinessModel& model, Companions::CompanionModel& companion);

}  // namespace Orvane::Features::Business
