#pragma once

#include <string_view>

#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DataModel.h"

namespace Orvane::Core {

// The repository of a feature whose models are not written yet: it keeps the feature's save node under
// `Key` in its final shape, so that saves made now load into the whole feature later and the nodes of
// "main" keep their places. The registry publishes the repository itself.
template <class TNode, const std::string_view& Key>
class SaveNodeRepository : public IModelRepository<> {
public:
    TNode* data = nullptr;

    void Setup(DataModel& root) override { root.Create(data, Key); }
    void Init(GameContext&) override {}
    void Dispose(GameContext&) override {}
};

}  // namespace Orvane::Core
