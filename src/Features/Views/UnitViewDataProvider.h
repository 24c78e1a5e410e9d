#pragma once

#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Features/Views/UnitView.h"

namespace Orvane::Features::Views {

// The body of one view key that is not a player's skin (enemies, dummies):
// {"key": view key, "asset": template, "warmUp", "amount"}.
class UnitViewStaticData final : public Core::StaticData<UnitView> {
public:
    static UnitViewStaticData Read(const Engine::AssetNode& node) {
        UnitViewStaticData data;
        static_cast<Core::StaticData<UnitView>&>(data) = Core::StaticData<UnitView>::Read(node);
        return data;
    }
};

// A keyed pool of bodies per view key, beside the skins' pools.
class UnitViewDataProvider final : public Core::StaticDataProvider<UnitView, UnitViewStaticData> {};

}  // namespace Orvane::Features::Views
