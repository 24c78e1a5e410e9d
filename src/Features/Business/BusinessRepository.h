#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/GameData/BusinessDataModel.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Business/BusinessModel.h"

namespace Orvane::Features::Business {

// Its save node under "main".
inline constexpr std::string_view BusinessesKey = "businesses";

// The timed businesses: one saved record per business key, one model per placed business.
class BusinessRepository final : public Core::IModelRepository<BusinessModel> {
public:
    Core::DicDataModel<Core::BusinessDataModel>* dataModels = nullptr;
    // By the string hash of the business key.
    Core::KeyBin<BusinessModel*>* businessModels = nullptr;
    BusinessBalance* balance = nullptr;

    BusinessRepository() = default;
    ~BusinessRepository() override;
    BusinessRepository(const BusinessRepository&) = delete;
    BusinessRepository& operator=(const BusinessRepository&) = delete;

    void Setup(Core::DataModel& root) override;
    // Takes the model key bin and the balance from the context, and drives the console's commands.
    void Init(Core::GameContext& ctx) override;
    // Empties the model key bin, telling nobody.
    void Dispose(Core::GameContext& ctx) override;

    // A model over the record of `key` (created empty when missing), published in the model key bin;
    // the published one when the key has a model already.
    BusinessModel& Create(std::string_view key, const BusinessConfig& config);

    // The model of a business key; throws std::out_of_range naming the key when it has none.
    BusinessModel& ModelOf(std::string_view key) const;

private:
    std::vector<std::unique_ptr<BusinessConfig>> configs_;
    std::vector<std::unique_ptr<BusinessModel>> owned_;
    Core::Publications publications_;  // after the models: withdrawn before they go
};

}  // namespace Orvane::Features::Business
