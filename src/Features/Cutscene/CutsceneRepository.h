#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Repositories/ModelRepositoryProvider.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Cutscene/CutsceneModel.h"
#include "Game/ICutscenePlayback.h"

namespace Orvane::Features::Cutscene {

// Its two save nodes under "main": the single flag of an earlier layout (read only to carry the intro's
// flag over) and the flags by cutscene key.
inline constexpr std::string_view LegacyCutsceneDataKey = "CutsceneData";
inline constexpr std::string_view CutscenesCollectionKey = "cutscenes_collection";

class CutsceneRepository final : public Core::IModelRepository<CutsceneModel>,
                                 public Game::ICutscenePlayback {
public:
    CutsceneData* data = nullptr;
    Core::KeyBin<CutsceneModel*>* models = nullptr;
    Core::DicDataModel<CutsceneData>* dataModels = nullptr;
    Core::KeyBin<CutsceneConfig*>* staticData = nullptr;
    Core::BaseBalance* balance = nullptr;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The model of `key` over its save entry (created when missing) and its configuration, published
    // under the key's hash; the published one when the key has one already.
    CutsceneModel* Create(std::string_view key);
    bool AnyIsShowing() const override;

private:
    std::unique_ptr<Core::BaseBalance> ownBalance_;
    std::vector<std::unique_ptr<CutsceneModel>> owned_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

class CutsceneRepositoryProvider final
    : public Core::ModelRepositoryProvider<CutsceneRepository, CutsceneModel> {};

}  // namespace Orvane::Features::Cutscene
