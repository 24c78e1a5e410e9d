#pragma once

#include <string>
#include <string_view>

#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Core/Repositories/BaseBalance.h"

namespace Orvane::Features::Location {

// A location's configuration: {"key"}.
class LocationStaticData final : public Core::StaticData<> {
public:
    std::string key;

    std::string_view Key() const override { return key; }
    static LocationStaticData Read(const Engine::AssetNode& node) {
        LocationStaticData data;
        data.key = node.String("key");
        return data;
    }
};

// Publishes the locations' configurations by key.
class LocationDataProvider final : public Core::StaticDataProvider<LocationStaticData> {};

// The locations have no formulas.
class LocationBalance final : public Core::BaseBalance {};

}  // namespace Orvane::Features::Location
