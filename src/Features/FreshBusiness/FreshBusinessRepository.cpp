/*
 * Finds business models by key, overwrites their upgrade levels from simulation records, and keeps
 * the console commands registered for as long as the repository lives.
 */
#include "Features/FreshBusiness/FreshBusinessRepository.h"

#include <stdexcept>
#include <string>

#include "Engine/Text/Printable.h"
#include "Features/FreshBusiness/Private/FreshBusinessConsoleCommands.h"

namespace Orvane::Features::FreshBusiness {

FreshBusinessRepository::~FreshBusinessRepository() {
    // The commands were added with this repository, so they must go before it does.
    FreshBusinessConsoleCommands::Remove(*this);
}

void FreshBusinessRepository::Init(Core::GameContext& ctx) {
    KeyedModelRepository::Init(ctx);
    FreshBusinessConsoleCommands::Add(*this, ctx);
}

FreshBusinessModel& FreshBusinessRepository::ModelOf(std::string_view key) const {
    FreshBusinessModel* model = nullptr;
    if (models == nullptr || !Core::TryGet(*models, Core::StringHash(key), model) || model == nullptr)
        throw std::out_of_range("No production business stands under the key '" +
                                std::string(Engine::Printable(key)) + "'");
    return *model;
}

void FreshBusinessRepository::Set(std::span<const FreshBusinessSimulationData> simulationData) {
    for (const FreshBusinessSimulationData& record : simulationData) {
        FreshBusinessModel& model = ModelOf(record.key);
        // Checked before this record writes anything. Records are applied in turn, so those ahead
        // of a failing one stay applied. Levels beyond the last upgrade line are ignored.
        if (record.levels.size() < model.upgrades.size())
            throw std::out_of_range("The simulation gives business '" + std::string(Engine::Printable(record.key)) +
                                    "' fewer levels than it has upgrade lines");
        for (std::size_t i = 0; i < model.upgrades.size(); ++i) {
            model.upgrades[i]->data->level->Value(record.levels[i]);
            // Comes after the level is written, so the line refreshes from the new value.
            model.upgrades[i]->Refresh();
        }
    }
}

}  // namespace Orvane::Features::FreshBusiness
