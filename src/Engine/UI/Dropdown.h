#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/UI/Selectable.h"

namespace Orvane::Engine {

class Image;
class TextLabel;

// A choice of one option from a list; the caption shows the chosen one.
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite key, empty for none
    };

    UIEvent<int32_t> onValueChanged;
    TextLabel* captionText = nullptr;
    Image* captionImage = nullptr;

    const std::vector<OptionData>& options() const { return options_; }
    // The selected index stays as it is (clamped into the new list); the caption is shown again.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int32_t value() const { return value_; }
    // Clamped to the option list; nothing happens without options or when the index is unchanged.
    // Notifies the listeners with the new index.
    void SetValue(int32_t index) { Set(index, true); }
    void SetValueWithoutNotify(int32_t index) { Set(index, false); }
    // Writes the selected option into the caption.
    void RefreshShownValue();

private:
    void Set(int32_t index, bool notify);

    std::vector<OptionData> options_;
    int32_t value_ = 0;
};

// The dropdown of the rich-text renderer.
class RichDropdown final : public Dropdown {};

}  // namespace Orvane::Engine
