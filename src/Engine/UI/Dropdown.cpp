/*
 * Keeps a list of options, the index of the chosen one, and a caption that mirrors it. Changes to
 * the list refresh the caption without raising onValueChanged; only Set can notify. The index
 * stays 0 while the list is empty, otherwise it lies inside the list, which RefreshShownValue
 * relies on.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>
#include <utility>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::Engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int32_t>(options_.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options_.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int32_t index, bool notify) {
    if (options_.empty() || index == value_)
        return;
    // With three options and index 2 chosen, a request for 7 clamps to 2 and so counts as
    // unchanged.
    const int32_t clamped = std::clamp(index, 0, static_cast<int32_t>(options_.size()) - 1);
    if (clamped == value_)
        return;
    value_ = clamped;
    RefreshShownValue();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (captionText != nullptr)
        captionText->SetText(shown != nullptr ? shown->text : std::string());
    if (captionImage != nullptr) {
        captionImage->sprite = shown != nullptr ? shown->image : std::string();
        captionImage->SetEnabled(!captionImage->sprite.empty());
    }
}

}  // namespace Orvane::Engine
