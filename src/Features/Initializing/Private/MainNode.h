#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "Core/Boot/GameNode.h"

namespace Orvane::Features::Initializing {

// A repository's place in the game's order.
struct RepositoryPlace {
    int32_t place;  // from 1
    std::string_view name;
    // Its save node under "main"; empty for a repository without one or not written yet.
    std::string_view saveKey;
    // Creates and registers it; null for a repository not written yet, which joins at its place.
    void (*create)(Core::RepositoriesRegistry& registry);
};

// The game's repositories in one fixed order: the order of their creation, of their save nodes under
// "main" (and so in the save file), of the repository bin and of their initialisation. A repository's Init
// may use any repository registered before it.
std::span<const RepositoryPlace> RepositoryOrder();

// The game's one node; it registers the repositories of RepositoryOrder that exist, in that order.
class MainNode final : public Core::GameNode {
public:
    using GameNode::GameNode;

    void RegisterRepositories(Core::RepositoriesRegistry& registry) override;
};

}  // namespace Orvane::Features::Initializing
