/*
 * Moves the running game to a recorded step of its progression timeline. The three public look-ups
 * pick a step and pass it to SetTimeDataInternal, which checks it against the game, then converts
 * its sections to the features' own types and sets them one repository after another. A repository
 * that is not in the context is skipped, so the jump also works with only some features present. A
 * missing timeline or step throws runtime_error, and a step that does not fit throws
 * invalid_argument.
 */
#include "Features/TimelineJump/TimelineJump.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Laboratory/LaboratoryRepository.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Simulation/SimulationData.h"
#include "Features/Training/TrainingRepository.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::TimelineJump {

namespace {

using Simulation::SimulationStepData;

// Turns a failed look-up into an exception, with the same message as a missing timeline. The
// reference is to the timeline's own step, not a copy.
const SimulationStepData& Picked(const SimulationStepData* step) {
    if (step == nullptr)
        throw std::runtime_error("the game has no progression timeline");
    return *step;
}

const Simulation::SimulationData& Timeline(Core::GameContext& ctx) {
    const auto* timeline = ctx.Find<Simulation::SimulationData>();
    if (timeline == nullptr)
        throw std::runtime_error("the game has no progression timeline");
    return *timeline;
}

[[noreturn]] void Refuse(const SimulationStepData& step, const std::string& problem) {
    throw std::invalid_argument(fmt::format("The timeline step at {} minutes {}", step.playTime, problem));
}

// Zero lines mean that the step says nothing about this feature, and surplus lines are accepted.
// With 5 needed, 0, 5 and 7 pass, while 3 is refused with "lists 3 training levels, the game has
// 5".
void CheckLines(const SimulationStepData& step, std::size_t given, std::size_t needed, const char* what) {
    if (given != 0 && given < needed)
        Refuse(step, fmt::format("lists {} {} levels, the game has {}", given, what, needed));
}

// Every check before the first change, so that a step that does not fit the game changes nothing. The
// repositories' own look-ups throw, naming the key, for an unknown resource, business or item.
void Check(Core::GameContext& ctx, const SimulationStepData& step) {
    if (auto* resources = ctx.Find<GameResources::ResourcesRepository>())
        for (const auto& entry : step.resourcesData)
            resources->ModelOf(entry.key);
    if (auto* businesses = ctx.Find<FreshBusiness::FreshBusinessRepository>())
        for (const auto& entry : step.businessesData) {
            const std::size_t lines = businesses->ModelOf(entry.key).upgrades.size();
            // Unlike CheckLines, this has no exemption for zero: a business named by the step
            // needs a level for each of its upgrade lines. With 4 lines, an empty list or 3 levels
            // are refused, and 4 or more pass.
            if (entry.upgradesLevel.size() < lines)
                Refuse(step, fmt::format("lists {} levels of business '{}', it has {} upgrade lines",
                                         entry.upgradesLevel.size(), Engine::Printable(entry.key), lines));
        }
    if (auto* players = ctx.Find<Inventory::PlayerRepository>())
        for (const auto& entry : step.itemsData)
            players->ItemData(entry.key);
    // The number of lines to compare with comes from the live model, so without a first training
    // model there is nothing to measure and the check is left out.
    if (auto* trainings = ctx.Find<Training::TrainingRepository>(); trainings != nullptr && trainings->First())
        CheckLines(step, step.trainingData.size(), trainings->First()->modifiers.size(), "training");
    if (auto* advanced = ctx.Find<ExpensiveTraining::ExpensiveTrainingRepository>();
        advanced != nullptr && advanced->Model())
        CheckLines(step, step.expensiveTrainingData.size(), advanced->Model()->upgrades.size(),
                   "advanced training");
    if (auto* coffee = ctx.Find<EliteTraining::EliteTrainingRepository>(); coffee != nullptr && coffee->model)
        CheckLines(step, step.eliteTrainingData.size(), coffee->model->upgradeModels.size(), "coffee shop");
    if (auto* gates = ctx.Find<Gates::GatesRepository>(); gates != nullptr && gates->configs != nullptr)
        for (const auto& entry : step.gatesData) {
            Gates::GatesConfig* config = nullptr;
            // Only the answer matters here; the config found is not used. Gates are looked up by
            // the hash of their key, so the step must spell the key exactly as the config does.
            if (!Core::TryGet(*gates->configs, Core::StringHash(entry.key), config))
                Refuse(step, "names the unknown gate '" + Engine::Printable(entry.key) + "'");
        }
}

// The target type is named by the caller and the other two are deduced. Order and count are kept,
// which matters for lists that are matched by position, and an empty list gives an empty list.
template <class To, class From, class Convert>
std::vector<To> Converted(const std::vector<From>& entries, Convert convert) {
    std::vector<To> out;
    out.reserve(entries.size());
    for (const From& entry : entries)
        out.push_back(convert(entry));
    return out;
}

// The simulation and the training feature each have a struct of this name, and they are distinct
// types, so the fields are copied one by one.
std::vector<Training::SimulationTrainingData> TrainingLines(
    const std::vector<Simulation::SimulationTrainingData>& lines) {
    return Converted<Training::SimulationTrainingData>(lines, [](const auto& line) {
        return Training::SimulationTrainingData{line.statType, line.level};
    });
}

}  // namespace

// The step is applied before it is returned, so a caller that gets a reference knows the jump went
// through. This and the two functions below differ only in the timeline look-up they use.
const SimulationStepData& SetTimeData(Core::GameContext& ctx, float time) {
    const SimulationStepData& step = Picked(Timeline(ctx).Get(time));
    SetTimeDataInternal(ctx, step);
    return step;
}

// When there is no step to go back to, Picked throws before anything is set and the game stays
// where it was.
const SimulationStepData& SetPrevTimeData(Core::GameContext& ctx, float time) {
    const SimulationStepData& step = Picked(Timeline(ctx).GetPrev(time));
    SetTimeDataInternal(ctx, step);
    return step;
}

// As with the previous step, a null look-up throws here and leaves the game unchanged.
const SimulationStepData& SetNextTimeData(Core::GameContext& ctx, float time) {
    const SimulationStepData& step = Picked(Timeline(ctx).GetNext(time));
    SetTimeDataInternal(ctx, step);
    return step;
}

void SetTimeDataInternal(Core::GameContext& ctx, const SimulationStepData& step) {
    // Has to stay first: the setters below change one repository after another and nothing here
    // rolls them back, so a refusal midway would leave the game split between two steps.
    Check(ctx, step);
    // Takes the time of the step, not the time that was asked for: if a look-up for 47 answers the
    // step at 45, this becomes 45.
    Game::CheatVariables::Current().time = step.playTime;
    if (auto* resources = ctx.Find<GameResources::ResourcesRepository>())
        resources->Set(step.resourcesData);
    if (auto* businesses = ctx.Find<FreshBusiness::FreshBusinessRepository>())
        businesses->Set(Converted<FreshBusiness::FreshBusinessSimulationData>(
            step.businessesData, [](const Simulation::SimulationBusinessData& entry) {
                return FreshBusiness::FreshBusinessSimulationData{entry.key, entry.upgradesLevel};
            }));
    // An empty item list means that the step does not cover items, so the player's present ones
    // are left alone. The training, advanced training and coffee shop sections below follow the
    // same rule; resources, businesses, gates and mounts are passed on even when empty.
    if (auto* players = ctx.Find<Inventory::PlayerRepository>(); players != nullptr && !step.itemsData.empty())
        players->Set(Converted<Inventory::SimulationItem>(step.itemsData, [](const Simulation::SimulationItemData& entry) {
            return Inventory::SimulationItem{entry.key, entry.rarity, entry.level};
        }));
    if (auto* trainings = ctx.Find<Training::TrainingRepository>(); trainings != nullptr && !step.trainingData.empty())
        trainings->Set(TrainingLines(step.trainingData));
    if (auto* advanced = ctx.Find<ExpensiveTraining::ExpensiveTrainingRepository>();
        advanced != nullptr && !step.expensiveTrainingData.empty())
        advanced->Set(Converted<ExpensiveTraining::SimulationTieredData>(
            step.expensiveTrainingData, [](const Simulation::SimulationTrainingData& line) {
                return ExpensiveTraining::SimulationTieredData{line.statType, line.level};
            }));
    // The gun store section is optional and is read only after this test.
    if (auto* smith = ctx.Find<GunSmith::GunSmithRepository>(); smith != nullptr && step.gunStoreData) {
        const Simulation::SimulationGunStoreData& store = *step.gunStoreData;
        // Filled by position, so the order tier, level, exp, totalExp must match the target
        // struct; a swap of two fields could still compile.
        smith->Set(GunSmith::SimulationGunStoreData{store.tier, store.level, store.exp, store.totalExp});
    }
    if (auto* coffee = ctx.Find<EliteTraining::EliteTrainingRepository>(); coffee != nullptr && !step.eliteTrainingData.empty())
        coffee->Set(Converted<EliteTraining::SimulationEliteTrainingData>(
            step.eliteTrainingData, [](const Simulation::SimulationEliteTrainingData& entry) {
                return EliteTraining::SimulationEliteTrainingData{entry.currency, entry.statType, entry.level};
            }));
    // Gates take the step's entries as they are, with no conversion, so their Set shares its entry
    // type with the timeline.
    if (auto* gates = ctx.Find<Gates::GatesRepository>())
        gates->Set(step.gatesData);
    if (auto* mounts = ctx.Find<Mounts::MountRepository>())
        mounts->Set(Converted<Mounts::SimulationMountUpgradeData>(
            step.mountData, [](const Simulation::SimulationMountData& entry) {
                return Mounts::SimulationMountUpgradeData{entry.key, entry.level};
            }));
    // Optional like the gun store: a step without lab data leaves the laboratory as it is.
    if (auto* lab = ctx.Find<Laboratory::LaboratoryRepository>(); lab != nullptr && step.labData)
        lab->Set(*step.labData);
}

}  // namespace Orvane::Features::TimelineJump
