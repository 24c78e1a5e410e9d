/*
 * Reads the skins from the designer data, publishes each under its key's hash and registers a body
 * pool for those whose template exists. ReadData must come before Provide, and the list must not
 * change while published, because the bin holds pointers into it. Dispose withdraws the entries
 * and disposes the pools.
 */
#include "Features/Inventory/PlayerSkins.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Utils/StringHash.h"

#include "Engine/Assets/AssetJson.h"
#include "Engine/Log.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Tasks/WhenAll.h"
#include "Features/Views/UnitView.h"

namespace Orvane::Features::Inventory {

namespace {

void ReadColor(const Engine::AssetNode& node, std::string_view name, Engine::Color& color) {
    const std::optional<Engine::AssetNode> field = node.OptionalField(name);
    // An absent field keeps the skin's default colour.
    if (!field.has_value())
        return;
    if (!field->IsArray() || field->Size() != 3)
        field->Fail("a colour is three numbers from 0 to 1: [red, green, blue]");
    for (std::size_t i = 0; i < 3; ++i) {
        const float channel = field->At(i).AsFloat();
        // Written as a negated range so that NaN, which fails every comparison, is rejected too.
        if (!(channel >= 0.0f && channel <= 1.0f))
            field->At(i).Fail("a colour's channel is from 0 to 1");
        color[static_cast<int>(i)] = channel;
    }
}

SkinStaticData ReadSkin(const Engine::AssetNode& node) {
    SkinStaticData skin;
    // A bare string is the short form: it gives the key, and everything else keeps its default.
    if (node.IsString()) {
        skin.key = node.AsString();
        return skin;
    }
    skin.key = node.String("key");
    skin.asset = node.OptionalString("asset").value_or(skin.asset);
    skin.warmUp = node.OptionalBool("warmUp").value_or(false);
    skin.amount = node.OptionalInt32("amount").value_or(0);
    // A negative amount can only come from the data, since the default is 0, so the field exists
    // to be named.
    if (skin.amount < 0)
        node.Field("amount").Fail("a pool prepares no fewer than 0 bodies");
    skin.defaultSkin = node.OptionalBool("defaultSkin").value_or(false);
    ReadColor(node, "skin", skin.skin);
    ReadColor(node, "shirt", skin.shirt);
    ReadColor(node, "trousers", skin.trousers);
    return skin;
}

}  // namespace

void SkinStaticDataProvider::ReadData(const Engine::AssetNode& node) {
    skins = node.List("skins", &ReadSkin);
}

Engine::Task<void> SkinStaticDataProvider::Provide(Core::GameContext& ctx) {
    Core::KeyBin<SkinStaticData*>& bin = ctx.GetKeyBin<SkinStaticData*>();
    Core::CompositePool<Views::UnitView>& pools = *ctx.Get<Core::CompositePool<Views::UnitView>>();
    pools_ = &pools;
    std::vector<Engine::Task<void>> registrations;
    registrations.reserve(skins.size());
    // Taken by reference: the address of a copy would dangle after the loop step.
    for (SkinStaticData& skin : skins) {
        publications_.ToKeyBin(bin, Core::StringHash(skin.key), &skin);
        // The player's start does not hang on a body: a skin without one is only never seen.
        if (!Engine::Templates::Contains(skin.asset)) {
            Engine::Log::Warning(fmt::format("The skin {} names no body template \"{}\": it has no body",
                                             skin.key, skin.asset));
            continue;
        }
        registrations.push_back(pools.RegisterPool(
            ctx, skin.key, Core::ComponentReference<Views::UnitView>(skin.asset), skin.warmUp, skin.amount));
    }
    // Provide finishes only when the registrations have.
    co_await Engine::WhenAll(std::move(registrations));
}

void SkinStaticDataProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
    // Null when Provide never ran or Dispose already did.
    if (pools_ != nullptr)
        pools_->Dispose();
    pools_ = nullptr;
}

}  // namespace Orvane::Features::Inventory
