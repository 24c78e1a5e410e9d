#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/UI/Color.h"
#include "Features/Items/Rarity.h"
#include "Features/UI/HUDActionType.h"

namespace Orvane::Features::UI {

struct RarityConfig {
    Engine::Color color;
    Engine::Color detailColor;
    Engine::Color bgColor;
    std::string title;
};

// The look of each rarity, published as the context's single instance.
struct RaritiesConfig {
    std::map<Items::Rarity, RarityConfig> entries;

    // The entry of rarity tierOrDistrict - 1, clamped to the rarities there are; an empty record and
    // false when the table lacks it.
    bool TryGetRarityStyle(int32_t tierOrDistrict, RarityConfig& style) const {
        int32_t index = tierOrDistrict - 1;
        index = index < 0 ? 0
                : index > static_cast<int32_t>(Items::Rarity::Antique)
                    ? static_cast<int32_t>(Items::Rarity::Antique)
                    : index;
        const auto found = entries.find(static_cast<Items::Rarity>(index));
        style = found != entries.end() ? found->second : RarityConfig{};
        return found != entries.end();
    }
};

struct ActionConfig {
    std::string icon;  // icon key
};

// The icon of each kind of context action, published as the context's single instance. A kind absent
// from the table is a configuration fault: `at` throws.
struct ActionsConfig {
    std::map<HUDActionType, ActionConfig> entries;
};

namespace UiConstants::Colors {
// The background of reward items without a rarity style: #7C9DC2.
inline const Engine::Color ItemBgColor{124.0f / 255.0f, 157.0f / 255.0f, 194.0f / 255.0f, 1.0f};
}  // namespace UiConstants::Colors

}  // namespace Orvane::Features::UI
