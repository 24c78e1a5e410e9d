#pragma once

#include <memory>
#include <string_view>

#include "Core/Repositories/IModelRepository.h"
#include "Features/AB/ABData.h"
#include "Features/AB/ABModel.h"

namespace Orvane::Features::AB {

// The stored key of the A/B tests under the game node "main"; changing it loses every assignment.
inline constexpr std::string_view ABDataKey = "ab_data";

// The saved A/B assignments and, once InitABCommand has run, the model over them. The model is built
// by ABModule (it needs the loaded save and the fetch), so Init and Dispose have nothing to do.
class ABRepository final : public Core::IModelRepository<ABModel> {
public:
    ABData* abData = nullptr;
    std::unique_ptr<ABModel> model;

    ABRepository() = default;
    ABRepository(const ABRepository&) = delete;
    ABRepository& operator=(const ABRepository&) = delete;
    // Empties the context's ABModel slot while it still holds this repository's model.
    ~ABRepository() override;

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext&) override {}
    void Dispose(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::AB
