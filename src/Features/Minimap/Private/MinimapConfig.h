#pragma once

#include <cstdint>
#include <string>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Utils/SerializedDictionary.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/UI/Color.h"

namespace Orvane::Features::Minimap {

enum class PictogramType : int32_t {
    Player = 0,
    Ally = 1,
    Enemy = 2,
    Boss = 3,
    Quest = 4,
    Business = 5,
    Gate = 6,
    Training = 7,
    Quester = 8,
    Resource = 9,
    House = 10,
    GunSmith = 11,
    Coffee = 12,
    Mount = 13,
    Bank = 14,
    Workshop = 15,
    ItemsMerge = 16,
    Laboratory = 17,
    Silo = 18,
    Mansion = 19,
    Spawn = 20,
};

inline constexpr Engine::EnumName<PictogramType> PictogramTypeNames[] = {
    {"Player", PictogramType::Player},
    {"Ally", PictogramType::Ally},
    {"Enemy", PictogramType::Enemy},
    {"Boss", PictogramType::Boss},
    {"Quest", PictogramType::Quest},
    {"Business", PictogramType::Business},
    {"Gate", PictogramType::Gate},
    {"Training", PictogramType::Training},
    {"Quester", PictogramType::Quester},
    {"Resource", PictogramType::Resource},
    {"House", PictogramType::House},
    {"GunSmith", PictogramType::GunSmith},
    {"Coffee", PictogramType::Coffee},
    {"Mount", PictogramType::Mount},
    {"Bank", PictogramType::Bank},
    {"Workshop", PictogramType::Workshop},
    {"ItemsMerge", PictogramType::ItemsMerge},
    {"Laboratory", PictogramType::Laboratory},
    {"Silo", PictogramType::Silo},
    {"Mansion", PictogramType::Mansion},
    {"Spawn", PictogramType::Spawn},
};

// How the markers of one pictogram type look.
struct PictogramData {
    // Key of an icon of the icon registry.
    std::string icon;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float scale = 1.0f;
    // The marker turns with the element's heading.
    bool rotate = false;
    // The marker goes under the map's static layer instead of the moving one.
    bool staticElement = false;
};

class PictogramsConfig : public Core::Utils::SerializedDictionary<PictogramType, PictogramData> {};

// The pictogram of `type`; throws std::out_of_range when the designers gave the type none.
const PictogramData& PictogramOf(const PictogramsConfig& config, PictogramType type);

// Puts the designers' pictogram table into the context at start. Designer data:
// {"pictograms": {"Player": {"icon", "color", "scale", "rotate", "staticElement"}, ...}}.
class MinimapConfig final : public Core::DataProvider {
public:
    PictogramsConfig pictograms;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Minimap
