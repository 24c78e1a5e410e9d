#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Pools/ComponentReference.h"
#include "Core/Providers/IConfig.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Core {

template <class T = void>
class StaticData;

// Base of designer-made configurations.
template <>
class StaticData<void> : public IConfig {};

// A configuration naming a view template for the keyed pool of view T under `key`.
// Designer data: {"asset": template key, "key": ..., "warmUp": false, "amount": 0}.
template <class T>
class StaticData : public StaticData<> {
public:
    // A typed reference to the template; the type lets a reader of the data say what it must carry.
    class Asset : public ComponentReference<T> {
    public:
        Asset() = default;
        explicit Asset(std::string templateKey) : ComponentReference<T>(std::move(templateKey)) {}
    };

    Asset asset;
    std::string key;
    // Make `amount` copies in advance.
    bool warmUp = false;
    int32_t amount = 0;

    std::string_view Key() const override { return key; }

    // Configurations that add fields read these first: `static_cast<StaticData<T>&>(mine) = Read(node)`.
    static StaticData Read(const Engine::AssetNode& node) {
        StaticData data;
        data.asset = Asset(node.String("asset"));
        data.key = node.String("key");
        data.warmUp = node.OptionalBool("warmUp").value_or(false);
        data.amount = node.OptionalInt32("amount").value_or(0);
        if (data.amount < 0)
            node.Field("amount").Fail("must not be negative");
        return data;
    }
};

}  // namespace Orvane::Core
