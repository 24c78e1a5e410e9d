/*
 * Gives testers console commands to start, play, inspect and stop a gym visit. The first command
 * that needs the gym builds a LiveGym, which publishes the gym's data and starts both
 * repositories; it stays until the subsystem is disposed, so progress carries over between visits.
 * Tap and weight act through the HUD's own controls, then report what the model holds. A command
 * that cannot run throws a ConsoleError with the reason.
 */
#include "Features/Gym/Private/GymConsoleCommands.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/Publications.h"
#include "Core/SaveTree/GameData.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"
#include "Engine/UI/Selectable.h"
#include "Features/Gym/GymBalance.h"
#include "Features/Gym/GymBarView.h"
#include "Features/Gym/GymCommands.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/GymPerks.h"
#include "Features/Gym/GymRepository.h"
#include "Features/Gym/GymStaticData.h"
#include "Features/Gym/GymUpgrades.h"
#include "Features/Gym/Private/GymHudViews.h"
#include "Features/Gym/Private/GymWindows.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Training/TrainingView.h"
#include "Game/CameraCore.h"
#include "Game/UI/OpenWindow.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Features::Gym {

// What the game would provide at start-up if the gym were live, and its two repositories.
struct LiveGym {
    // Members are destroyed in reverse order, so the tables, balances and save tree declared first
    // outlive the repositories that point into them.
    GymStaticData staticData = GymStaticData::Shipped();
    GymTables tables = GymTables::Shipped();
    std::vector<GymUpgrade> upgrades = ShippedGymUpgrades();
    GymNormalBalance balance;
    GymCorporateUpgradeBalance upgradeBalance;
    // A save tree of its own, so levels gained through these commands do not go into the game's
    // tree.
    std::unique_ptr<Core::GameData> root = std::make_unique<Core::GameData>();
    GymRepository repository;
    GymUpgradeRepository upgradeRepository;
    Core::Publications published;
    Core::GameContext* ctx = nullptr;

    explicit LiveGym(Core::GameContext& context) : ctx(&context) {
        // Everything the repositories look up in Init has to be published first.
        published.Slot<GymStaticData>(context, &staticData);
        published.Slot<GymTables>(context, &tables);
        published.Slot<std::vector<GymUpgrade>>(context, &upgrades);
        // Published under the base type, because the repositories ask for GymBalance and
        // GymUpgradeBalance.
        published.Slot<GymBalance>(context, &balance);
        published.Slot<GymUpgradeBalance>(context, &upgradeBalance);
        Core::DataModel* main = nullptr;
        root->Create(main, "main");
        repository.Setup(*main);
        upgradeRepository.Setup(*main);
        // The gym goes first: the upgrade repository looks up the GymModel it publishes and throws
        // without it.
        repository.Init(context);
        upgradeRepository.Init(context);
    }
    ~LiveGym() {
        // Reverse of the start order. The upgrades take their modifiers off the gym model's stats,
        // which the gym repository's Dispose destroys.
        upgradeRepository.Dispose(*ctx);
        repository.Dispose(*ctx);
        published.Withdraw();
    }
    LiveGym(const LiveGym&) = delete;
    LiveGym& operator=(const LiveGym&) = delete;
};

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Driven = Core::ConsoleOwner<GymConsoleSubsystem>;
namespace X = GymModelExtensions;

// Dispose detaches by this list, so it must match the names added in OnAwake.
constexpr const char* Commands[] = {"gym start", "gym stop", "gym tap", "gym weight", "print gym"};

// The figure of the city's training station.
Training::TrainingView& Station(Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    // Any missing link, from the provider to the station's core, ends as a null view and the one
    // error below.
    Training::TrainingView* view =
        city != nullptr && city->training.core != nullptr
            ? city->training.core->GetComponentInChildren<Training::TrainingView>(true)
            : nullptr;
    if (view == nullptr)
        throw ConsoleError("the city places no training station");
    return *view;
}

// The open exercise HUD.
GymPresenter& Hud(Core::GameContext& ctx) {
    GymPresenter* hud = Game::UI::FindWindow<GymPresenter>(ctx);
    // The inner view is checked as well, because Tap and Weight dereference it without a test of
    // their own.
    if (hud == nullptr || !hud->Opened || hud->view == nullptr || hud->view->view == nullptr)
        throw ConsoleError("no gym visit: `gym start` begins one");
    return *hud;
}

void Start(Console& console, GymConsoleSubsystem& gym, Core::GameContext& ctx, const Console::Arguments&) {
    GymPresenter* hud = Game::UI::FindWindow<GymPresenter>(ctx);
    if (hud == nullptr)
        throw ConsoleError("the game has no gym HUD");
    if (hud->Opened)
        throw ConsoleError("a gym visit is on already");
    // Looked up before Live, so a city without a station fails before the gym is built.
    Training::TrainingView& station = Station(ctx);
    // Makes sure the gym's model is in the context before the visit starts.
    gym.Live();
    Core::Execute(ctx, GymStartCommand{{}, Engine::Handle<Training::TrainingView>(&station)});
    console.Print("the gym visit starts");
}

void Stop(Console& console, GymConsoleSubsystem&, Core::GameContext& ctx, const Console::Arguments&) {
    // Hud throws when no visit is open. The gym itself stays live after the visit, with its levels
    // and weight.
    Core::Execute(ctx, GymStopCommand{{}, Hud(ctx).training});
    console.Print("the gym visit ends");
}

void Tap(Console& console, GymConsoleSubsystem& gym, Core::GameContext& ctx, const Console::Arguments&) {
    GymPresenter& hud = Hud(ctx);
    StatefulUI::ObjectReference* area = hud.view->view->GetObject(StatefulUI::ObjectRole::ClickArea);
    GymClickArea* click = area != nullptr && area->Object.Get() != nullptr
                              ? area->Object->GetComponent<GymClickArea>()
                              : nullptr;
    if (click == nullptr)
        throw ConsoleError("the gym HUD has no tap area");
    GymModel& model = *gym.Live().repository.model;
    // Read before the click, which can change both; the message depends on the state the tap met.
    const bool exercising = model.isExercise.Value();
    const bool lifting = model.inRepeat.Value();
    click->Click();
    if (!exercising)
        console.Print("the exercise starts");
    else if (lifting)
        console.Print("a repeat runs: the tap does nothing");
    else
        console.Print(fmt::format("a repeat at {}: quality {}, energy -{}", F(model.pointerVal.Value()),
                                  model.quality.Value(), F(model.consumption.Value())));
}

void Weight(Console& console, GymConsoleSubsystem& gym, Core::GameContext& ctx,
            const Console::Arguments& args) {
    // The command is registered with exactly one argument, so front() has a word to return.
    const std::string& text = args.words.front();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject good input.
    errno = 0;
    const double kg = std::strtod(text.c_str(), &end);
    // Each test catches a different input: "80kg" stops before the end, "1e999" sets errno, and
    // "inf" parses fully but is not finite. Empty text needs its own test, since its end pointer
    // equals the end of the string and the result would pass as 0.
    if (text.empty() || end != text.c_str() + text.size() || errno != 0 || !std::isfinite(kg))
        throw ConsoleError("'" + std::string(Engine::Printable(text)) + "' is no weight in kg");
    StatefulUI::SliderReference* slider = Hud(ctx).view->view->GetSlider(StatefulUI::SliderRole::Weight);
    if (slider == nullptr || slider->Slider.Get() == nullptr)
        throw ConsoleError("the gym HUD has no weight slider");
    // Goes through the slider, as a drag would, instead of writing the model's weight directly.
    slider->Slider->SetValue(static_cast<float>(kg));
    // Prints the weight the model now holds, which need not be the number typed.
    console.Print("weight " + F(gym.Live().repository.model->data->weight->Value()) + " kg");
}

// Where the camera stands relative to the station, while a visit is on.
std::string VisitLine(Core::GameContext& ctx) {
    GymPresenter* hud = Game::UI::FindWindow<GymPresenter>(ctx);
    Training::TrainingView* station = hud != nullptr && hud->Opened ? hud->training.Get() : nullptr;
    const Core::Bin<Game::CameraCore*>& cameras = ctx.GetBin<Game::CameraCore*>();
    if (station == nullptr)
        return "visit: none";
    // Only the first camera in the bin is measured.
    if (cameras.elems.length == 0 || cameras.elems.data[0]->tr == nullptr)
        return "visit: on, no camera";
    // A plain difference of positions: a camera at (3, 5, 1) and a station at (1, 0, 4) give 2 5
    // -3.
    const Engine::Vector3 away = cameras.elems.data[0]->tr->position() - station->transform().position();
    return fmt::format("visit: on, camera {} {} {} from the station", F(away.x), F(away.y), F(away.z));
}

void PrintGym(Console& console, GymConsoleSubsystem& gym, Core::GameContext& ctx, const Console::Arguments&) {
    // Needs no open visit, but builds the gym if no earlier command did.
    GymModel& model = *gym.Live().repository.model;
    const GymData& data = *model.data;
    using Core::StatType;
    console.Print(fmt::format(
        "gym: level {}, exp {}/{}, level points {}, energy {}/{}, stamina {}/{}, weight {}, strength {}, "
        "inner "
        "strength {}, max weight {}, potions {} energy {} stamina\nexercise: {}, repeats {}, points {}, "
        "quality {}, pointer {}\n{}",
        data.level->Value(), F(data.exp->Value()), F(X::GetRequiredExp(model)), data.levelPoints->Value(),
        F(data.energy->Value()), F(model.Value(StatType::Energy)), F(data.stamina->Value()),
        F(model.Value(StatType::Stamina)), F(data.weight->Value()), F(model.Value(StatType::Strength)),
        F(data.innerStrength->Value()), F(data.maxWeight->Value()), data.energyPotion->Value(),
        data.staminaPotion->Value(),
        !model.isExercise.Value() ? "off" : (model.inRepeat.Value() ? "lifting" : "on"),
        model.repeats.Value(), F(model.tempPoints.Value()), model.quality.Value(),
        F(model.pointerVal.Value()), VisitLine(ctx)));
}

}  // namespace

// Defined here because live_ owns a LiveGym, and destroying one needs the full type, which exists
// only in this file.
GymConsoleSubsystem::GymConsoleSubsystem() = default;
GymConsoleSubsystem::~GymConsoleSubsystem() = default;

void GymConsoleSubsystem::OnAwake(Core::GameContext& context) {
    // Stored for Live, which runs later, when a command first needs the gym.
    gameContext = &context;
    Driven::Attach(*this, context);
    Console& console = Console::Current();
    const auto guarded = [](auto body) { return Driven::Guarded("the game has no gym", body); };
    // The two numbers after the help text bound the argument count: none here, exactly one for the
    // weight.
    console.AddCommand("gym start", ": makes the dormant gym live and starts a visit at the training station",
                       0, 0, guarded(&Start));
    console.AddCommand("gym stop", ": ends the gym visit", 0, 0, guarded(&Stop));
    console.AddCommand("gym tap", ": taps the gym HUD: starts the exercise, or a repeat at the pointer", 0, 0,
                       guarded(&Tap));
    console.AddCommand("gym weight", "KG: drags the gym HUD's weight slider to KG", 1, 1, guarded(&Weight));
    console.AddCommand("print gym", ": the gym's level, energy, stamina, weight and running exercise", 0, 0,
                       guarded(&PrintGym));
}

// Builds the gym on first use and returns the same one afterwards. If the construction throws,
// live_ stays null and the next call tries again.
LiveGym& GymConsoleSubsystem::Live() {
    if (live_ == nullptr)
        live_ = std::make_unique<LiveGym>(*gameContext);
    return *live_;
}

void GymConsoleSubsystem::Dispose() {
    // The commands go first, so none can call Live and build a new gym after the reset. The reset
    // runs LiveGym's destructor, which uses the context, so the context must still be alive.
    Driven::Detach(*this, Commands);
    live_.reset();
}

}  // namespace Orvane::Features::Gym
