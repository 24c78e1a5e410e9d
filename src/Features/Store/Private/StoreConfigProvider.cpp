/*
 * Fills the store's configuration from an asset node and publishes it to the game context.
 * ReadData reads five pack lists through one row reader, which puts defaults in place of absent
 * fields and calls Fail on a field that breaks a rule. Provide then hands out the address of the
 * config member, not a copy, so the provider has to stay alive and in place while the
 * configuration is published.
 */
#include "Features/Store/Private/StoreConfigProvider.h"

#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Store {

namespace {

double NotNegative(const Engine::AssetNode& node, std::string_view name) {
    const double value = node.OptionalDouble(name).value_or(0.0);
    if (value < 0.0)
        node.Field(name).Fail("must not be negative");
    return value;
}

StoreResourceConfig ReadPack(const Engine::AssetNode& node) {
    StoreResourceConfig pack;
    pack.key = node.String("Key");
    pack.currency = node.String("currency");
    pack.icon = node.String("icon");
    pack.value = NotNegative(node, "value");
    pack.byGps = node.OptionalBool("byGps").value_or(false);
    pack.free = node.OptionalBool("free").value_or(false);
    pack.ads = node.OptionalBool("ads").value_or(false);
    pack.freeCooldown = node.OptionalInt64("freeCooldown").value_or(0);
    if (pack.freeCooldown < 0)
        node.Field("freeCooldown").Fail("must not be negative");
    pack.limit = node.OptionalInt32("limit").value_or(0);
    if (pack.limit < 0)
        node.Field("limit").Fail("must not be negative");
    if (pack.free && pack.ads)
        node.Field("ads").Fail("a free pack is not paid by an advertisement");
    return pack;
}

}  // namespace

void StoreConfigProvider::ReadData(const Engine::AssetNode& node) {
    config.bucksConfigs = node.List("bucksConfigs", &ReadPack);
    config.itemTokensConfig = node.List("itemTokensConfig", &ReadPack);
    config.companionTokensConfig = node.List("companionTokensConfig", &ReadPack);
    config.heistTicketsConfig = node.List("heistTicketsConfig", &ReadPack);
    config.labTicketsConfig = node.List("labTicketsConfig", &ReadPack);
    // 86400 stands in only for an absent rate: a rate written as 0 is kept as 0 and fails the
    // check below.
    config.refreshRate = node.OptionalInt64("refreshRate").value_or(86400);
    if (config.refreshRate <= 0)
        node.Field("refreshRate").Fail("must be above 0");
}

Engine::Task<void> StoreConfigProvider::Provide(Core::GameContext& ctx) {
    // Withdrawing first lets Provide run again without leaving an earlier publication beside the
    // new one.
    publications_.Withdraw();
    publications_.Slot<StoreConfig>(ctx, &config);
    co_return;
}

}  // namespace Orvane::Features::Store
