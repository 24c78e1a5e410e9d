/*
 * Owns the gym models and ties each one to its saved record. Setup creates the save node; Init
 * then fetches the key bin and the balance and creates the gym the location places. Create needs
 * both steps done. It keeps configs and models in owning vectors and publishes a plain pointer in
 * the key bin, which First and AnyUpgradeAffordable read and through which Set reaches the gym it
 * overwrites.
 */
#include "Features/Training/TrainingRepository.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Training/Private/TrainingConsoleCommands.h"

namespace Orvane::Features::Training {

using Core::StatType;

// The position in this list is the index of the line's saved record, so reordering would hand
// saved levels to other lines: index 3 holds the speed level. A new line belongs at the end.
TrainingRepository::TrainingRepository()
    : statData{{StatType::Damage, "Damage", "Damage", 500},
               {StatType::Health, "Heath", "Health_White", 500},
               {StatType::Regen, "Regen", "Regen_White", 500},
               {StatType::Speed, "Speed", "Dodge", 100},
               {StatType::CritChance, "CritChance", "Crit_chance", 50},
               {StatType::CritMult, "CritMult", "Crit_multiplicator", 50}} {}

// Init passes this repository to the console commands, so they are removed before it goes.
TrainingRepository::~TrainingRepository() {
    TrainingConsoleCommands::Remove(*this);
}

void TrainingRepository::Setup(Core::DataModel& root) {
    root.Create(dataModels, TrainingsKey);
}

void TrainingRepository::Init(Core::GameContext& ctx) {
    models = &ctx.GetKeyBin<TrainingModel*>();
    balance = ctx.Get<TrainingBalance>();
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    // A location without a gym is accepted: no model is created here, and First gives nullptr
    // while the bin is empty.
    if (city != nullptr && city->training.core != nullptr) {
        if (city->training.key.empty())
            throw std::logic_error("The location places a gym without a training key");
        TrainingConfig config;
        config.key = city->training.key;
        Create(config.key, config);
    }
    publications_.Slot<Game::IGymBadge>(ctx, this);
    TrainingConsoleCommands::Add(*this, ctx);
}

bool TrainingRepository::AnyUpgradeAffordable(Core::GameContext& ctx) const {
    for (int32_t i = 0; models != nullptr && i < models->iteration.length; ++i) {
        const TrainingModel* model = Core::GetByIndex(*models, i);
        if (model == nullptr || !model->IsUnlocked())
            continue;
        // One affordable line is enough, so the search stops at the first.
        for (const auto& line : model->modifiers)
            if (line->CanUpgrade(ctx, false))
                return true;
    }
    return false;
}

void TrainingRepository::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetKeyBin<TrainingModel*>());
}

TrainingModel& TrainingRepository::Create(std::string_view key, const TrainingConfig& config) {
    if (models == nullptr || dataModels == nullptr || balance == nullptr)
        throw std::logic_error("The training repository is used before its set-up");
    TrainingModel* published = nullptr;
    // A key already published returns its existing model, and the `config` passed in is then
    // ignored.
    if (Core::TryGet(*models, Core::StringHash(key), published) && published != nullptr)
        return *published;
    // The model is given a pointer to its config, so a copy is kept on the heap, where its address
    // holds when the vector grows.
    TrainingConfig* kept = configs_.emplace_back(std::make_unique<TrainingConfig>(config)).get();
    TrainingDataModel& record = dataModels->GetOrCreate(key);
    TrainingModel& model = *owned_.emplace_back(std::make_unique<TrainingModel>());
    model.Init(&record, kept, balance);
    for (int32_t i = 0; i < static_cast<int32_t>(statData.size()); ++i) {
        auto line = std::make_unique<UpgradeModel>();
        // Records missing from the save are created here. The line is given a pointer into
        // `statData`, so that vector must not be resized once a gym exists.
        line->Init(&record.upgrades->GetOrCreate(i), &statData[static_cast<size_t>(i)], balance);
        model.modifiers.push_back(std::move(line));
    }
    // Published last, so readers of the key bin find the gym with all its lines, and a throw while
    // building them leaves nothing published.
    publications_.ToKeyBin(*models, Core::StringHash(key), &model);
    return model;
}

TrainingModel* TrainingRepository::First() const {
    return models != nullptr && models->iteration.length > 0 ? Core::GetByIndex(*models, 0) : nullptr;
}

void TrainingRepository::Set(std::span<const SimulationTrainingData> simulationData) {
    TrainingModel* model = First();
    if (model == nullptr)
        return;
    // Checked before the loop so that a short snapshot changes no level. Entries beyond the line
    // count are ignored.
    if (simulationData.size() < model->modifiers.size())
        throw std::invalid_argument("The snapshot lists " + std::to_string(simulationData.size()) +
                                    " training lines, the gym has " +
                                    std::to_string(model->modifiers.size()));
    for (size_t i = 0; i < model->modifiers.size(); ++i) {
        // Entries are matched by position alone; their `statType` is not read. The level is
        // written as given, without payment or a limit check.
        model->modifiers[i]->data->level->Value(simulationData[i].level);
        model->modifiers[i]->Refresh();
    }
}

}  // namespace Orvane::Features::Training
