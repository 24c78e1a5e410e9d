#pragma once

#include <memory>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Utils/ShortTypeName.h"

namespace Orvane::Core {

// A feature with one model: one save record under "main", keyed by the short name of TData
// ("PlayerDataModel"), one configuration and one balance from the context.
template <class TModel, class TData, class TStaticData, class TBalance>
class SingleRepository : public IModelRepository<TModel> {
public:
    TData* data = nullptr;
    TStaticData* staticData = nullptr;
    std::unique_ptr<TModel> model;
    TBalance* balance = nullptr;

    void Setup(DataModel& root) override { root.Create(data, ShortTypeName<TData>()); }

    // Makes the model over the record and publishes it in the context's bin of TModel.
    void Init(GameContext& ctx) override {
        staticData = ctx.Get<TStaticData>();
        balance = ctx.Get<TBalance>();
        model = std::make_unique<TModel>();
        model->Init(data, staticData, balance);
        publications_.ToBin(ctx.GetBin<TModel*>(), model.get());
    }

    // Empties the model bin and its listener lists, telling nobody. The repository takes its model out
    // of the bin when it goes in any case.
    void Dispose(GameContext& ctx) override { Core::Dispose(ctx.GetBin<TModel*>()); }

private:
    Publications publications_;  // after the model: withdrawn before it goes
};

}  // namespace Orvane::Core
