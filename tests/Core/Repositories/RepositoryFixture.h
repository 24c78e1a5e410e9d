#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/KeyedModelRepository.h"
#include "Core/Repositories/SingleRepository.h"

// Small features to drive the repository framework: two single-model features and one keyed one.
// Every repository's Init writes its name into `initJournal`.
namespace Orvane::Tests::Repos {

inline std::vector<std::string> initJournal;

class AlphaData final : public Core::DataModel {
public:
    AlphaData() { Create(count, "count"); }
    Core::DataVar<int32_t>* count = nullptr;
};

class BetaData final : public Core::DataModel {
public:
    BetaData() { Create(flag, "flag"); }
    Core::DataVar<bool>* flag = nullptr;
};

class ItemData final : public Core::DataModel {
public:
    ItemData() { Create(level, "level"); }
    Core::DataVar<int32_t>* level = nullptr;
};

// Made by the context on first request, as a feature's static data is when no provider published it.
struct AlphaConfig {
    int32_t bonus = 7;
};
struct AlphaBalance : Core::BaseBalance {
    int32_t rate = 3;
};

class ItemConfig final : public Core::IConfig {
public:
    ItemConfig(std::string key, int32_t power) : key(std::move(key)), power(power) {}
    std::string_view Key() const override { return key; }
    std::string key;
    int32_t power = 0;
};
struct ItemBalance : Core::BaseBalance {};

class AlphaModel final : public Core::BaseModel<AlphaData, AlphaConfig, AlphaBalance> {};
class BetaModel final : public Core::BaseModel<BetaData, AlphaConfig, AlphaBalance> {};

// Counts its Init calls to show each model is initialised once, with what the repository passed.
class ItemModel final : public Core::BaseModel<ItemData, ItemConfig, ItemBalance> {
public:
    void Init(ItemData* d, ItemConfig* c, ItemBalance* b) override {
        BaseModel::Init(d, c, b);
        ++inits;
    }
    int32_t inits = 0;
};

class AlphaRepository final
    : public Core::SingleRepository<AlphaModel, AlphaData, AlphaConfig, AlphaBalance> {
public:
    void Init(Core::GameContext& ctx) override {
        initJournal.push_back("Alpha");
        SingleRepository::Init(ctx);
    }
};

class BetaRepository final : public Core::SingleRepository<BetaModel, BetaData, AlphaConfig, AlphaBalance> {
public:
    void Init(Core::GameContext& ctx) override {
        initJournal.push_back("Beta");
        SingleRepository::Init(ctx);
    }
};

class ItemRepository final : public Core::KeyedModelRepository<ItemModel, ItemData, ItemConfig, ItemBalance> {
public:
    void Init(Core::GameContext& ctx) override {
        initJournal.push_back("Item");
        KeyedModelRepository::Init(ctx);
    }
};

// "a5 63 6f 75 6e 74" for "count": a short key as the save file writes it.
inline std::string KeyHex(std::string_view key) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    const auto add = [&](uint8_t b) {
        if (!hex.empty())
            hex += ' ';
        hex += digits[b >> 4];
        hex += digits[b & 0x0f];
    };
    add(static_cast<uint8_t>(0xa0 | key.size()));
    for (const char c : key)
        add(static_cast<uint8_t>(c));
    return hex;
}

}  // namespace Orvane::Tests::Repos
