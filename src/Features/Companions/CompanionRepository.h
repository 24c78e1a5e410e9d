#pragma once

#include "Core/Repositories/KeyedModelRepository.h"
#include "Features/Companions/CompanionDataModel.h"
#include "Features/Companions/CompanionModel.h"

namespace Orvane::Features::Companions {

// Binds the key bins of companion models and configurations. Nothing asks it for a model, so its saved
// dictionary stays empty: the live companions are those the player repository puts in the key bin.
class CompanionRepository final : public Core::KeyedModelRepository<CompanionModel, CompanionDataModel,
                                                                    CompanionStaticData, CompanionBalance> {
public:
    ~CompanionRepository() override;

    // Also adds the crew's console commands.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Companions
