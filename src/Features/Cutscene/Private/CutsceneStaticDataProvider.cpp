/*
 * Builds the cutscene configurations in its constructor, and Provide publishes their addresses
 * under the hashes of their keys.
 */
#include "Features/Cutscene/Private/CutsceneStaticDataProvider.h"

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/Cutscene/Private/CutsceneKeys.h"

namespace Orvane::Features::Cutscene {

CutsceneStaticDataProvider::CutsceneStaticDataProvider() {
    CutsceneConfig& intro = data.emplace_back();
    intro.key = CutsceneKeys::INTRO;
    intro.dialogue = std::vector<std::string>{"CUTSCENE_D_1", "CUTSCENE_D_2"};
    intro.isIntro = true;
    // Adding this entry may move the first one in memory, so the intro reference must not be used
    // from here on.
    CutsceneConfig& ghost = data.emplace_back();
    ghost.key = CutsceneKeys::GHOST;
}

Engine::Task<void> CutsceneStaticDataProvider::Provide(Core::GameContext& ctx) {
    Core::KeyBin<CutsceneConfig*>& bin = ctx.GetKeyBin<CutsceneConfig*>();
    // The bin receives pointers into data, so data must not grow or shrink while they are
    // published.
    for (CutsceneConfig& configuration : data)
        Core::Add(bin, Core::StringHash(configuration.key), &configuration);
    co_return;
}

void CutsceneStaticDataProvider::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetKeyBin<CutsceneConfig*>());
}

}  // namespace Orvane::Features::Cutscene
