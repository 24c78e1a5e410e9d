/*
 * Hands a newly built model to its readers and its owner in one step, and creates the saved
 * assignments' node during Setup.
 */
#include "Features/AB/ABRepository.h"

#include "Core/Context/GameContext.h"

namespace Orvane::Features::AB {

void ABRepository::SetModel(Core::GameContext& ctx, std::unique_ptr<ABModel> built) {
    publications_.Slot<ABModel>(ctx, built.get());
    model = std::move(built);
}

void ABRepository::Setup(Core::DataModel& root) {
    root.Create(abData, ABDataKey);
}

}  // namespace Orvane::Features::AB
