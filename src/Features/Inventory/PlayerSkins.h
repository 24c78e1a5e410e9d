#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Core {
template <class T>
class CompositePool;
}
namespace Orvane::Features::Views {
class UnitView;
}

namespace Orvane::Features::GameData {
class SkinDataModel;
}

namespace Orvane::Features::Inventory {

// The designer data of one character skin: the body template its pool of views is made from, and the
// colours the body is dressed in.
struct SkinStaticData {
    std::string key;
    std::string asset = std::string(DefaultSkinTemplate);
    bool warmUp = false;
    int32_t amount = 0;
    // Carried for the designers; the worn skin is chosen by key.
    bool defaultSkin = false;
    Engine::Color skin{0.93f, 0.72f, 0.55f, 1.0f};
    Engine::Color shirt{0.95f, 0.55f, 0.15f, 1.0f};
    Engine::Color trousers{0.2f, 0.25f, 0.45f, 1.0f};

    static constexpr std::string_view DefaultSkinTemplate = "Units/Body";
};

// The skins in designer order ({"skins": [{"key": "Pavel", "shirt": [r, g, b], ...}, ...]}, or bare keys),
// published in the key bin of skin data under the hash of each key, each with a keyed pool of body views.
class SkinStaticDataProvider final : public Core::DataProvider {
public:
    std::vector<SkinStaticData> skins;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
    Core::CompositePool<Views::UnitView>* pools_ = nullptr;
};

// One skin of the player over its saved record.
struct SkinModel {
    GameData::SkinDataModel* data = nullptr;
    const SkinStaticData* staticData = nullptr;
};

}  // namespace Orvane::Features::Inventory
