#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::MiniQuest {

class MiniQuestsData final : public Core::DataModel {
public:
    MiniQuestsData() {
        Create(currentQuest, "current_quest");
        Create(progress, "progress");
        Create(show, "show");
    }

    // Index of the current mini-quest; the list is done when it reaches the list's length.
    Core::DataVar<int32_t>* currentQuest = nullptr;
    // Of the current mini-quest; back to 0 on each claim.
    Core::DataVar<double>* progress = nullptr;
    // The mini-quests are switched on.
    Core::DataVar<bool>* show = nullptr;
};

}  // namespace Orvane::Features::MiniQuest
