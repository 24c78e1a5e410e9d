#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::Quests {

// The saved state of one quest.
class QuestDataModel final : public Core::DataModel {
public:
    QuestDataModel();

    Core::DataVar<bool>* completed = nullptr;
    // Started by the completion of the quest it waits for.
    Core::DataVar<bool>* active = nullptr;
    // The current step; stays at the last one once completed.
    Core::DataVar<int32_t>* step = nullptr;
    // Of the current step; back to 0 when a step ends.
    Core::DataVar<double>* progress = nullptr;
    // The current step has been announced.
    Core::DataVar<bool>* hadFocus = nullptr;
};

}  // namespace Orvane::Features::Quests
