#pragma once

#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/Mansion/MansionData.h"
#include "Features/Mansion/MansionModel.h"

namespace Orvane::Features::Mansion {

// Its save node under "main".
inline constexpr std::string_view MansionDataKey = "MansionData";

// The mansion: one record and its model, published as the model's slot too, so that the city's
// recruiting reaches it.
class MansionRepository final
    : public Core::SingleRepository<MansionModel, MansionData, MansionConfig, MansionBalance> {
public:
    ~MansionRepository() override;

    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The model, or nullptr in a game without the mansion.
    static MansionModel* Find(Core::GameContext& ctx);

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Mansion
