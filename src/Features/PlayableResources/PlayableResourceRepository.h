#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/Repositories/ModelRepositoryProvider.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/PlayableResources/PlayableResourceModel.h"

namespace Orvane::Features::PlayableResources {

inline constexpr std::string_view PlayableResourcesDataKey = "playableResources";

// The saved state of the location's destructible objects, by placement key. It builds its models itself,
// one per placed object, when the objects are created.
class PlayableResourceRepository final : public Core::IModelRepository<PlayableResourceModel> {
public:
    Core::DicDataModel<PlayableResourceDataModel>* dataModels = nullptr;
    Core::KeyBin<PlayableResourceModel*>* resourceModels = nullptr;
    PlayableResourceBalance* balance = nullptr;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // A model over the saved entry of `key` (created when missing), filed in the key bin under the hash of
    // `key`. The model keeps its own copy of the config.
    PlayableResourceModel* Create(std::string_view key, const PlayableResourceConfig& config);

private:
    struct Owned {
        std::unique_ptr<PlayableResourceConfig> config;
        std::unique_ptr<PlayableResourceModel> model;
    };
    std::vector<Owned> owned_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

using PlayableResourceRepositoryProvider =
    Core::ModelRepositoryProvider<PlayableResourceRepository, PlayableResourceModel>;

}  // namespace Orvane::Features::PlayableResources
