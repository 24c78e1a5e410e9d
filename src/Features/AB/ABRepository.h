#pragma once

#include <memory>
#include <string_view>

#include "Core/Context/Publications.h"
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

    // Publishes `built` in the context's ABModel slot, then lets the earlier model go, so the slot never
    // dangles; the repository takes the slot back when it goes.
    void SetModel(Core::GameContext& ctx, std::unique_ptr<ABModel> built);

    void Setup(Core::DataModel& root) override;
    void Init(Core::GameContext&) override {}
    void Dispose(Core::GameContext&) override {}

private:
    Core::Publications publications_;  // after the model: withdrawn before it goes
};

}  // namespace Orvane::Features::AB
