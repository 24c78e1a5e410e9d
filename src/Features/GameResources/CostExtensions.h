#pragma once

#include <memory>
#include <string>

#include "Engine/Text/TextBuilderPool.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::GameResources {

class ResourcesRepository;

// Operations on cost lists. The forms that take the list by unique_ptr release it to
// Core::ListPool<ResourceData> when they are done.

bool CanBuy(const CostList& price, Core::GameContext& ctx);
bool CanBuy(std::unique_ptr<CostList> price, Core::GameContext& ctx);
// Pays the price when it is covered; with `withBuy` a short resource the store sells opens its store
// window instead, and nothing is paid.
bool TryBuy(const CostList& price, Core::GameContext& ctx, bool withBuy);
bool TryBuy(std::unique_ptr<CostList> price, Core::GameContext& ctx, bool withBuy);

// Merges `b` into `a`: each entry's amount goes to every entry of `a` with its key, or is appended.
void Add(CostList& a, const CostList& b);

// Rich-text price tags, each entry with the resource key as its inline sprite. The caller owns the
// builder until it disposes it.
//   ToStringCost: "<sprite=\"KEY\" index=0> AMOUNT " per entry (+ "\n" with `withNewLine`).
//   ToColoredCost: entries of amount 0 left out; the amount white when held, else #FF6666, with
//   `withMax` preceded by the amount held and "/".
Engine::PooledTextBuilder ToStringCost(const CostList& price, bool withNewLine);
Engine::PooledTextBuilder ToStringCost(const ResourceData& price);
Engine::PooledTextBuilder ToColoredCost(const CostList& price, const ResourcesRepository& resources,
                                        bool withMax, bool withNewLine);
// Plain text for the console: "15 Money + 1 New_Pistol", the list released.
std::string ToPlainCost(std::unique_ptr<CostList> price);

}  // namespace Orvane::Features::GameResources
