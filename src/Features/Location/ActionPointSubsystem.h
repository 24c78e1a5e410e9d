#pragma once

#include "Core/Commands/Subsystem.h"
#include "Features/Location/ActionPoint.h"

namespace Orvane::Features::Location {

// Makes every action point of the loaded city live (its zone sends quest progress) and publishes it in
// the bin of ActionPoint, once; the quest feature calls it when it creates its quests. Nothing without a
// loaded city.
void InitActionPoints(Core::GameContext& ctx);

// Holds the action-point bin; the points act through their own zones.
class ActionPointSubsystem final : public Core::Subsystem<ActionPoint*> {};

}  // namespace Orvane::Features::Location
