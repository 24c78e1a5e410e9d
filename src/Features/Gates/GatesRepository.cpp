/*
 * Keeps one model per gate over the gate's save entry and shares models and configs through the
 * context's key bins, filed by the hash of the gate key. Setup binds the save node and Init takes
 * the bins and publishes the configs; GetOrCreate throws until both have run. Models are made on
 * demand, so a gate can have a config, and even a save entry, without a model.
 */
#include "Features/Gates/GatesRepository.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/Gates/Private/GatesConsoleCommands.h"

namespace Orvane::Features::Gates {

// The console commands act on this object, so they are detached before its members go.
GatesRepository::~GatesRepository() {
    GatesConsoleCommands::Remove(*this);
}

void GatesRepository::Setup(Core::DataModel& root) {
    root.Create(dataModels, GatesKey);
}

void GatesRepository::Init(Core::GameContext& ctx) {
    gatesModels = &ctx.GetKeyBin<GatesModel*>();
    configs = &ctx.GetKeyBin<GatesConfig*>();
    balance = ctx.Find<GatesBalance>();
    for (GatesConfig& config : ProvideGatesConfigs()) {
        // Each config has its own allocation, so the pointer published in the key bin stays valid
        // when the vector grows.
        GatesConfig* kept =
            ownedConfigs_.emplace_back(std::make_unique<GatesConfig>(std::move(config))).get();
        publications_.ToKeyBin(*configs, Core::StringHash(kept->key), kept);
    }
    GatesConsoleCommands::Add(*this, ctx);
}

void GatesRepository::Dispose(Core::GameContext& ctx) {
    Core::Dispose(ctx.GetKeyBin<GatesModel*>());
    Core::Dispose(ctx.GetKeyBin<GatesConfig*>());
}

GatesModel* GatesRepository::Find(std::string_view key) const {
    GatesModel* model = nullptr;
    if (gatesModels == nullptr || !Core::TryGet(*gatesModels, Core::StringHash(key), model))
        return nullptr;
    return model;
}

GatesModel* GatesRepository::GetOrCreate(std::string_view key) {
    if (gatesModels == nullptr || configs == nullptr || dataModels == nullptr)
        throw std::logic_error("The gates repository is used before its set-up");
    // Returning the published model keeps one model per gate, so its subscriptions and flags are
    // not split between two objects.
    if (GatesModel* published = Find(key))
        return published;
    GatesConfig* config = nullptr;
    if (!Core::TryGet(*configs, Core::StringHash(key), config) || config == nullptr) {
        Engine::Log::Error(std::string(Engine::Printable(key)));
        return nullptr;
    }
    GatesModel& model = *owned_.emplace_back(std::make_unique<GatesModel>());
    model.Init(&dataModels->GetOrCreate(config->key), config, balance);
    publications_.ToKeyBin(*gatesModels, Core::StringHash(config->key), &model);
    return &model;
}

bool GatesRepository::AnyOpened() const {
    if (dataModels == nullptr)
        return false;
    // Reads the save entries and not the models, so an open gate that nobody has asked for yet
    // still counts.
    for (auto [key, entry] : dataModels->values())
        if (entry.opened->Value())
            return true;
    return false;
}

void GatesRepository::Set(std::span<const Simulation::SimulationGateData> simulationData) {
    for (const Simulation::SimulationGateData& entry : simulationData)
        if (GatesModel* model = GetOrCreate(entry.key))
            model->data->opened->Value(entry.opened);
}

}  // namespace Orvane::Features::Gates
