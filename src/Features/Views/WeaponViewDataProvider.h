#pragma once

#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Features/Views/WeaponView.h"

namespace Orvane::Features::Views {

// The model of one weapon view key: {"key": view key, "asset": template, "warmUp", "amount"}.
class WeaponViewStaticData final : public Core::StaticData<WeaponView> {
public:
    static WeaponViewStaticData Read(const Engine::AssetNode& node) {
        WeaponViewStaticData data;
        static_cast<Core::StaticData<WeaponView>&>(data) = Core::StaticData<WeaponView>::Read(node);
        return data;
    }
};

// A keyed pool of weapon views per model.
class WeaponViewDataProvider final : public Core::StaticDataProvider<WeaponView, WeaponViewStaticData> {};

}  // namespace Orvane::Features::Views
