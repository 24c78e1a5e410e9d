#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/Utils/ShortTypeName.h"
#include "Core/Utils/StringHash.h"

namespace Orvane::Core {

// A feature with one model per string key: a saved dictionary of TData under "main" (keyed by the short
// name of TData), configurations in the context's key bin of TStaticData, models in its key bin of TModel.
// Subclasses create the models of their configured keys in Init after calling this one.
template <class TModel, class TData, class TStaticData, class TBalance>
class KeyedModelRepository : public IModelRepository<TModel> {
public:
    KeyBin<TModel*>* models = nullptr;
    DicDataModel<TData>* data = nullptr;
    KeyBin<TStaticData*>* staticData = nullptr;
    TBalance* balance = nullptr;

    void Setup(DataModel& root) override { root.Create(data, ShortTypeName<TData>()); }

    void Init(GameContext& ctx) override {
        models = &ctx.GetKeyBin<TModel*>();
        staticData = &ctx.GetKeyBin<TStaticData*>();
        balance = ctx.Get<TBalance>();
    }

    // The model of `key`, created (with its save entry) on first request.
    TModel* Get(std::string_view key) {
        TModel* model = nullptr;
        if (TryGet(*models, StringHash(key), model))
            return model;
        return Create(key);
    }

    // A new model over the save entry of `key` (created when missing) and its configuration, if any,
    // published in the key bin; the published model when the key has one already.
    TModel* Create(std::string_view key) {
        TModel* published = nullptr;
        if (TryGet(*models, StringHash(key), published))
            return published;
        auto& created = owned_.emplace_back(std::make_unique<TModel>());
        TData& entry = data->GetOrCreate(key);
        TStaticData* configuration = nullptr;
        TryGet(*staticData, StringHash(key), configuration);
        created->Init(&entry, configuration, balance);
        publications_.ToKeyBin(*models, StringHash(key), created.get());
        return created.get();
    }

    // Empties the model key bin and its listener lists, telling nobody. The repository takes its models
    // out of the bin when it goes in any case.
    void Dispose(GameContext& ctx) override { Core::Dispose(ctx.GetKeyBin<TModel*>()); }

private:
    // Models live as long as their repository.
    std::vector<std::unique_ptr<TModel>> owned_;
    Publications publications_;  // after the models: withdrawn before they go
};

}  // namespace Orvane::Core
