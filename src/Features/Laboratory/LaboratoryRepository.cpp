/*
 * Copies a snapshot's scientist count into the saved record.
 */
#include "Features/Laboratory/LaboratoryRepository.h"

namespace Orvane::Features::Laboratory {

void LaboratoryRepository::Set(const Simulation::SimulationLaboratoryData& snapshot) {
    // With no record the snapshot is ignored.
    if (data == nullptr)
        return;
    data->scientists->Value(snapshot.scientists);
}

}  // namespace Orvane::Features::Laboratory
