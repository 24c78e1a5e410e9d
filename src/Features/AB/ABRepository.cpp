#include "Features/AB/ABRepository.h"

#include "Core/Context/GameContext.h"

namespace Orvane::Features::AB {

ABRepository::~ABRepository() {
    if (model != nullptr && Core::GameContext::Handle<ABModel>::Get(false) == model.get())
        Core::GameContext::Handle<ABModel>::Set(nullptr);
}

void ABRepository::Setup(Core::DataModel& root) {
    root.Create(abData, ABDataKey);
}

}  // namespace Orvane::Features::AB
