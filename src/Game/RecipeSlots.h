#pragma once

#include <memory>
#include <vector>

namespace Orvane::Game {

// The recipe slot a picked ingredient goes into, shared by the merge shop and the workshop: the first pick
// (after the caller filled the recipe from it) takes the first empty slot; a later pick takes the first
// previewing slot it fits, whose preview is hidden. Null when it fits none.
template <class Slot, class Ingredient>
Slot* TakeRecipeSlot(const std::vector<std::unique_ptr<Slot>>& slots, bool firstPick, const Ingredient& picked) {
    for (const auto& slot : slots) {
        if (firstPick ? !slot->showItem.Value() : slot->showPreview.Value() && slot->IsConvenient(picked)) {
            if (!firstPick)
                slot->HidePreview();
            return slot.get();
        }
    }
    return nullptr;
}

}  // namespace Orvane::Game
