/*
 * Loads the designers' pictogram table and makes it available to the marker commands. ReadData
 * fills the table, Provide publishes its address, and the command runners find it in the context
 * and pick entries with PictogramOf.
 */
#include "Features/Minimap/Private/MinimapConfig.h"

#include <stdexcept>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/UI/StyleConfigs.h"

namespace Orvane::Features::Minimap {

const PictogramData& PictogramOf(const PictogramsConfig& config, PictogramType type) {
    const auto found = config.find(type);
    if (found == config.end())
        throw std::out_of_range("The minimap has no pictogram of type " +
                                std::to_string(static_cast<int32_t>(type)));
    // The reference points into the table and does not outlast a ReadData, which clears it.
    return found->second;
}

void MinimapConfig::ReadData(const Engine::AssetNode& node) {
    pictograms.clear();
    for (const auto& [name, entry] : node.Object("pictograms").Members()) {
        PictogramType type = PictogramType::Player;
        bool known = false;
        for (const auto& candidate : PictogramTypeNames)
            if (candidate.name == name) {
                type = candidate.value;
                known = true;
            }
        // `type` starts as Player, so an unknown name that got past this check would overwrite the
        // player's pictogram.
        if (!known)
            entry.Fail("is no pictogram type");
        PictogramData data;
        data.icon = entry.String("icon");
        data.color = UI::ReadColor(entry, "color");
        // An entry with just an icon and a colour gets scale 1, does not turn and goes on the
        // moving layer.
        data.scale = entry.OptionalFloat("scale").value_or(1.0f);
        data.rotate = entry.OptionalBool("rotate").value_or(false);
        data.staticElement = entry.OptionalBool("staticElement").value_or(false);
        pictograms.insert_or_assign(type, data);
    }
}

Engine::Task<void> MinimapConfig::Provide(Core::GameContext& ctx) {
    publications_.Slot<PictogramsConfig>(ctx, &pictograms);
    co_return;
}

}  // namespace Orvane::Features::Minimap
