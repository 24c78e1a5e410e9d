/*
 * Keeps one model per cutscene key, joining its saved flag with its configuration. Setup attaches
 * the save nodes and Init fetches the shared bins, so both must have run before Create.
 */
#include "Features/Cutscene/CutsceneRepository.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Features::Cutscene {

void CutsceneRepository::Setup(Core::DataModel& root) {
    root.Create(data, LegacyCutsceneDataKey);
    root.Create(dataModels, CutscenesCollectionKey);
}

void CutsceneRepository::Init(Core::GameContext& ctx) {
    ownBalance_ = std::make_unique<Core::BaseBalance>();
    balance = ownBalance_.get();
    models = &ctx.GetKeyBin<CutsceneModel*>();
    staticData = &ctx.GetKeyBin<CutsceneConfig*>();
    publications_.Slot<Game::ICutscenePlayback>(ctx, this);
}

void CutsceneRepository::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetKeyBin<CutsceneModel*>());
}

CutsceneModel* CutsceneRepository::Create(std::string_view key) {
    const int32_t hash = Core::StringHash(key);
    CutsceneModel* published = nullptr;
    // A repeated key returns the model already published, so no second model is made over the same
    // save entry.
    if (Core::TryGet(*models, hash, published))
        return published;
    CutsceneData& entry = dataModels->GetOrCreate(key);
    CutsceneConfig* configuration = nullptr;
    // The result is ignored on purpose: a key without configuration still gets a model, and
    // IsIntro checks for the null.
    Core::TryGet(*staticData, hash, configuration);
    auto& model = owned_.emplace_back(std::make_unique<CutsceneModel>());
    model->Init(&entry, configuration, balance);
    publications_.ToKeyBin(*models, hash, model.get());
    return model.get();
}

bool CutsceneRepository::AnyIsShowing() const {
    if (models == nullptr)
        return false;
    // The iteration array holds indices into elems, so only those slots are visited.
    for (int32_t i = 0; i < models->iteration.length; ++i)
        if (const CutsceneModel* model = models->elems.data[models->iteration.data[i]];
            model != nullptr && model->showing)
            return true;
    return false;
}

}  // namespace Orvane::Features::Cutscene
