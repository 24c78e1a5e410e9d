#pragma once

#include "Features/GameResources/ResourceData.h"

namespace Orvane::Features::GameResources {

class ResourcesRepository;

// How features earn and pay: each operation ends with one call of the repository's onChange.

void Add(ResourcesRepository& repository, const ResourceData& resource);
void Add(ResourcesRepository& repository, const CostList& resources);
// Without any check: the amount may go below zero.
void Remove(ResourcesRepository& repository, const ResourceData& resourceData);
// Pays every entry that is covered and skips the others; check the whole cost first.
void Remove(ResourcesRepository& repository, const CostList& cost);

}  // namespace Orvane::Features::GameResources
