#pragma once

#include <vector>

#include "Core/Providers/DataProvider.h"
#include "Features/Cutscene/CutsceneModel.h"

namespace Orvane::Features::Cutscene {

// The two cutscenes' configurations, built here rather than read: "Intro" with its two-phrase dialogue,
// then "Ghost". Published in the key bin of CutsceneConfig by the hash of their keys, in this order.
class CutsceneStaticDataProvider final : public Core::DataProvider {
public:
    CutsceneStaticDataProvider();

    std::vector<CutsceneConfig> data;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Cutscene
