/*
 * Checks, pays, merges and prints costs. Checks and payments go through the context's
 * ResourcesRepository, and the forms that own their list run the const reference form before
 * giving the list back to the pool. The rich-text functions fill a rented builder and pass it on
 * to the caller.
 */
#include "Features/GameResources/CostExtensions.h"

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Text/TextBuilder.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameResources/RentCost.h"

namespace Orvane::Features::GameResources {

namespace {

ResourcesRepository& Resources(Core::GameContext& ctx) {
    return ResourcesRepository::Of(ctx);
}

void AppendSprite(Engine::TextBuilder& text, const ResourceData& entry) {
    text.Append("<sprite=\"").Append(entry.key).Append("\" index=0> ");
}

}  // namespace

bool CanBuy(const CostList& price, Core::GameContext& ctx) {
    return Resources(ctx).IsEnough(price);
}

// The list is gone after this call, so a caller that wants to pay the same price next must use the
// const reference form.
bool CanBuy(std::unique_ptr<CostList> price, Core::GameContext& ctx) {
    const bool result = CanBuy(*price, ctx);
    // Released last, since the check still reads the list.
    Core::ListPool<ResourceData>::Release(std::move(price));
    return result;
}

bool TryBuy(const CostList& price, Core::GameContext& ctx, bool withBuy) {
    ResourcesRepository& resources = Resources(ctx);
    const bool result = resources.IsEnough(price, ctx, withBuy, true);
    // Resources are removed only once the check has accepted the price, so a refused one costs
    // nothing.
    if (result)
        Remove(resources, price);
    return result;
}

bool TryBuy(std::unique_ptr<CostList> price, Core::GameContext& ctx, bool withBuy) {
    const bool result = TryBuy(*price, ctx, withBuy);
    Core::ListPool<ResourceData>::Release(std::move(price));
    return result;
}

// Adding 5 Money + 1 New_Pistol to 15 Money gives 20 Money + 1 New_Pistol.
void Add(CostList& a, const CostList& b) {
    for (const ResourceData& entry : b) {
        bool found = false;
        for (int32_t i = 0; i < a.length; ++i)
            if (a.data[i].key == entry.key) {
                a.data[i].value += entry.value;
                found = true;
            }
        // An appended entry is seen by the later rounds: when `b` holds 3 Money and 4 Money and
        // `a` none, the first is appended and the second raises it to 7.
        if (!found)
            Core::Add(a, entry);
    }
}

Engine::PooledTextBuilder ToStringCost(const CostList& price, bool withNewLine) {
    Engine::PooledTextBuilder text = Engine::RentTextBuilder();
    for (const ResourceData& entry : price) {
        AppendSprite(*text, entry);
        text->Append(Core::FloatExtension::Format(entry.value)).Append(' ');
        if (withNewLine)
            text->Append('\n');
    }
    return text;
}

// Unlike the list form, leaves no space after the amount.
Engine::PooledTextBuilder ToStringCost(const ResourceData& price) {
    Engine::PooledTextBuilder text = Engine::RentTextBuilder();
    AppendSprite(*text, price);
    text->Append(Core::FloatExtension::Format(price.value));
    return text;
}

Engine::PooledTextBuilder ToColoredCost(const CostList& price, const ResourcesRepository& resources,
                                        bool withMax, bool withNewLine) {
    Engine::PooledTextBuilder text = Engine::RentTextBuilder();
    for (const ResourceData& entry : price) {
        // Skips the line break as well, so a free entry leaves no blank line.
        if (entry.value == 0.0)
            continue;
        text->Append("<sprite=\"").Append(entry.key).Append("\" index=0> <color=");
        text->Append(resources.IsEnough(entry.key, entry.value) ? "white" : "#FF6666").Append('>');
        // The held amount stands inside the color tag, so both numbers turn red when the resource
        // is short.
        if (withMax)
            text->Append(Core::FloatExtension::Format(resources.ModelOf(entry.key).Amount())).Append('/');
        text->Append(Core::FloatExtension::Format(entry.value)).Append("</color> ");
        if (withNewLine)
            text->Append('\n');
    }
    return text;
}

// Declared in RentCost.h. An empty cost gives an empty string.
std::string CostText(const CostList& cost) {
    std::string text;
    // Ten significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3 and 15.0 as 15; from
    // 1e10 up the number turns to exponent form.
    for (int32_t i = 0; i < cost.length; ++i)
        text += fmt::format("{}{:.10g} {}", i > 0 ? " + " : "", cost.data[i].value, cost.data[i].key);
    return text;
}

}  // namespace Orvane::Features::GameResources
