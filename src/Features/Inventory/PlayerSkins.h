#pragma once

#include <string>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::GameData {
class SkinDataModel;
}

namespace Orvane::Features::Inventory {

// The designer data of one character skin, as far as the player's start-up reads it.
struct SkinStaticData {
    std::string key;
};

// The skins in designer order ({"skins": ["Pavel", ...]}), published in the key bin of skin data under
// the hash of each key.
class SkinStaticDataProvider final : public Core::DataProvider {
public:
    std::vector<SkinStaticData> skins;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

// One skin of the player over its saved record.
struct SkinModel {
    GameData::SkinDataModel* data = nullptr;
    const SkinStaticData* staticData = nullptr;
};

}  // namespace Orvane::Features::Inventory
