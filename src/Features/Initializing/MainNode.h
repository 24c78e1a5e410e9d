#pragma once

#include "Core/Boot/GameNode.h"

namespace Orvane::Features::Initializing {

// The game's one node. Its repositories are registered in one fixed order: the order of their creation,
// of their save nodes under "main" (and so in the save file), of the repository bin and of their
// initialisation. A repository's Init may use any repository registered before it.
class MainNode final : public Core::GameNode {
public:
    using GameNode::GameNode;

    void RegisterRepositories(Core::RepositoriesRegistry& registry) override;
};

}  // namespace Orvane::Features::Initializing
