#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Laboratory/LaboratoryData.h"
#include "Features/Simulation/SimulationRecords.h"

namespace Orvane::Features::Laboratory {

// Its save node under "main".
inline constexpr std::string_view LaboratoryDataKey = "LaboratoryData";

// The laboratory: one record.
class LaboratoryRepository final : public Core::SaveNodeRepository<LaboratoryData, LaboratoryDataKey> {
public:
    // A timeline snapshot: each upgrade level goes to the first upgrade of its key, then the saved
    // scientist count becomes the snapshot's. The laboratory's upgrades are not configured yet, so no key
    // matches and only the scientists are taken.
    void Set(const Simulation::SimulationLaboratoryData& snapshot);
};

}  // namespace Orvane::Features::Laboratory
