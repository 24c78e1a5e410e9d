/*
 * Keeps the saved house record and, when the location names a house configuration, builds one
 * model over it. Setup must come before Init, because the model is handed the record that Setup
 * creates. Dispose takes back the console commands and the published model.
 */
#include "Features/House/HouseRepository.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/House/Private/HouseConsoleCommands.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::House {

HouseRepository::HouseRepository() = default;
HouseRepository::~HouseRepository() {
    HouseConsoleCommands::Remove(*this);
}

void HouseRepository::Setup(Core::DataModel& root) {
    root.Create(data, HouseDataKey);
}

void HouseRepository::Init(Core::GameContext& ctx) {
    houseModels = &ctx.GetBin<HouseModel*>();
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city != nullptr && !city->houseProxyData.cfg.empty()) {
        HouseConfig* config = nullptr;
        const std::string& key = city->houseProxyData.cfg;
        if (!Core::TryGet(ctx.GetKeyBin<HouseConfig*>(), Core::StringHash(key), config) || config == nullptr)
            throw std::runtime_error("The location's house names the configuration " + Engine::Printable(key) +
                                     ", which no house configuration has");
        Create(*config, ctx);
    }
    // Added even when no model was built; the commands then answer that no house is placed.
    HouseConsoleCommands::Add(*this, ctx);
}

HouseModel* HouseRepository::Create(HouseConfig& config, Core::GameContext& ctx) {
    owned_ = std::make_unique<HouseModel>();
    model = owned_.get();
    model->ctx = &ctx;
    // The model works on this balance through a raw pointer, so the repository owns it beside the
    // model.
    balance_ = std::make_unique<HouseBalance>();
    model->Init(data, &config, balance_.get());
    // Runs before publication, so a configuration that throws here never puts the model in the
    // bin.
    model->ValidateCompanions(ctx);
    publications_.ToBin(*houseModels, model);
    return model;
}

void HouseRepository::Dispose(Core::GameContext& ctx) {
    HouseConsoleCommands::Remove(*this);
    publications_.Withdraw();
    Core::Dispose(ctx.GetBin<HouseModel*>());
}

// The names differ between the two sides: tier is written to the house level, level to the roll
// level. Nothing is paid or range-checked here.
void HouseRepository::Set(const SimulationHouse& simulationData) {
    data->level->Value(simulationData.tier);
    data->rollLevel->Value(simulationData.level);
    data->rollExp->Value(simulationData.exp);
}

}  // namespace Orvane::Features::House
