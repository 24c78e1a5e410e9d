/*
 * Reads the designer's drop sources from an asset, checks them and publishes them for the
 * repository. ReadData fills the list of configs through ReadConfig, which hands the nested drop
 * to ReadDrop. Provide then puts pointers to those configs in the key bin, in list order. The
 * provider keeps ownership, so a published pointer is good only as long as its config stays in the
 * list.
 */
#include "Features/ItemDrop/Private/ItemDropConfigProvider.h"

#include <set>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::ItemDrop {

namespace {

// Qubic has no curve in the game: a source of it would fail at every kill, so it is refused here.
constexpr Engine::EnumName<EaseType> EaseNames[] = {{"Linear", EaseType::Linear},
                                                    {"InExpo", EaseType::InExpo}};

// The kind picks the class to build. WorldItem carries no settings of its own, since its chances
// come from the table in code, while Resource needs a key and an amount.
std::unique_ptr<DropConfig> ReadDrop(const Engine::AssetNode& node) {
    const std::string kind = node.String("kind");
    if (kind == "WorldItem")
        return std::make_unique<WorldItemDropConfig>();
    if (kind != "Resource")
        node.Field("kind").Fail("must be Resource or WorldItem");
    auto drop = std::make_unique<ResourceDropConfig>();
    const Engine::AssetNode resource = node.Object("resourceData");
    drop->resourceData = GameResources::ResourceData(resource.String("key"), resource.Double("value"));
    if (drop->resourceData.key.empty())
        resource.Field("key").Fail("must not be empty");
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!(drop->resourceData.value > 0))
        resource.Field("value").Fail("must be above 0");
    return drop;
}

}  // namespace

// The key, the drop and the chance are read as required fields, and the others fall back to a
// default. The checks that follow see the defaults too: a timed source that leaves out its
// cooldown gets 0 and is refused.
std::unique_ptr<ItemsDropConfig> ItemDropConfigProvider::ReadConfig(const Engine::AssetNode& node) {
    auto config = std::make_unique<ItemsDropConfig>();
    config->key = node.String("key");
    if (config->key.empty())
        node.Field("key").Fail("must not be empty");
    config->itemCap = node.OptionalInt32("itemCap").value_or(-1);
    config->district = node.OptionalInt32("district").value_or(0);
    config->refreshRate = node.OptionalFloat("refreshRate").value_or(0.0f);
    config->dropConfig = ReadDrop(node.Object("dropConfig"));
    config->byTime = node.OptionalBool("byTime").value_or(false);
    config->forBoss = node.OptionalBool("forBoss").value_or(false);
    config->items = node.OptionalBool("items").value_or(false);
    config->cooldown = node.OptionalFloat("cooldown").value_or(0.0f);
    config->type = node.OptionalEnum("type", EaseNames).value_or(EaseType::Linear);
    config->chance = node.Float("chance");
    config->isUnlockedByDefault = node.OptionalBool("isUnlockedByDefault").value_or(false);
    config->unlockEvent = node.OptionalString("unlockEvent").value_or("");
    config->value = node.OptionalInt32("value").value_or(0);
    if (config->byTime && !(config->cooldown > 0))
        node.Field("cooldown").Fail("must be above 0 for a timed source");
    // Leaves -1 for no cap and 1 upwards as real caps, so 0 cannot be used to switch a source off.
    if (config->itemCap == 0 || config->itemCap < -1)
        node.Field("itemCap").Fail("must be -1 (no cap) or above 0");
    // Only the lower end is checked, so a chance above 100 is accepted.
    if (config->chance < 0)
        node.Field("chance").Fail("must not be negative");
    return config;
}

void ItemDropConfigProvider::ReadData(const Engine::AssetNode& node) {
    configs.clear();
    std::set<std::string> keys;
    const Engine::AssetNode list = node.Array("configs");
    for (std::size_t i = 0; i < list.Size(); ++i) {
        std::unique_ptr<ItemsDropConfig> config = ReadConfig(list.At(i));
        // The key names the saved record and, hashed, the entry in the key bin, so two sources
        // with one key would share their saved state. The insert reports false for a key already
        // seen.
        if (!keys.insert(config->key).second)
            list.At(i).Field("key").Fail("is used by an earlier source");
        configs.push_back(std::move(config));
    }
}

Engine::Task<void> ItemDropConfigProvider::Provide(Core::GameContext& ctx) {
    // Withdrawing first lets Provide run again without leaving the entries of the previous run in
    // the bin.
    publications_.Withdraw();
    Core::KeyBin<ItemsDropConfig*>& bin = ctx.GetKeyBin<ItemsDropConfig*>();
    for (const auto& config : configs)
        publications_.ToKeyBin(bin, Core::StringHash(config->key), config.get());
    co_return;
}

}  // namespace Orvane::Features::ItemDrop
