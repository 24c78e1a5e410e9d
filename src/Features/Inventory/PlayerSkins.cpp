#include "Features/Inventory/PlayerSkins.h"

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Inventory {

void SkinStaticDataProvider::ReadData(const Engine::AssetNode& node) {
    skins.clear();
    for (std::string& key : node.List("skins", &Engine::AssetNode::AsString))
        skins.push_back(SkinStaticData{std::move(key)});
}

Engine::Task<void> SkinStaticDataProvider::Provide(Core::GameContext& ctx) {
    Core::KeyBin<SkinStaticData*>& bin = ctx.GetKeyBin<SkinStaticData*>();
    for (SkinStaticData& skin : skins)
        publications_.ToKeyBin(bin, Core::StringHash(skin.key), &skin);
    return Engine::CompletedTask();
}

void SkinStaticDataProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Inventory
