#include "Features/Cutscene/CutsceneCommandRunner.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/KeyNames.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Console/Console.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Text/Printable.h"
#include "Engine/Time.h"
#include "Features/AB/ABModel.h"
#include "Features/AB/ABTestModel.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/Camera/DisplayFades.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Cutscene/CutsceneKeys.h"
#include "Features/Cutscene/CutsceneRepository.h"
#include "Features/Cutscene/CutsceneView.h"
#include "Features/Quests/DialoguePresenter.h"
#include "Features/UI/UIModule.h"
#include "Features/UI/WorldCanvas.h"
#include "Game/CheatVariables.h"
#include "Game/Keys/ABTests.h"

namespace Orvane::Features::Cutscene {

namespace {

// Where a cutscene's scene is taken out of its pool: far from the city.
const Engine::Vector3 ViewPosition{3333.0f, 3333.0f, 3333.0f};

void SendSystemInitialized(Core::GameContext& ctx) {
    Core::ExecuteImmediate(ctx,
                           Analytics::AnalyticsCommand::Create("SystemInitialized", "CutsceneCommand", ""));
}

bool WithoutCutscenes(Core::GameContext& ctx) {
    const auto* ab = ctx.Find<AB::ABModel>();
    AB::ABTestModel* test = nullptr;
    return ab != nullptr && ab->TryGetAB(Keys::ABTests::WITHCUTSCENE, test) && test != nullptr &&
           test->Variant() == "B";
}

void SetWorldRootActive(Core::GameContext& ctx, bool active) {
    if (UI::WorldCanvas* canvas = UI::WorldCanvas::First(ctx);
        canvas != nullptr && canvas->worldRoot != nullptr)
        canvas->worldRoot->gameObject().SetActive(active);
}

void HideDisplay(Core::GameContext& ctx) {
    Camera::DisplayFades::FadeHud(ctx, CutsceneCommandRunner::FadeSeconds, false);
    SetWorldRootActive(ctx, false);
    Camera::DisplayFades::FadeSticks(ctx, CutsceneCommandRunner::FadeSeconds, false, false);
}

void RestoreDisplay(Core::GameContext& ctx) {
    Camera::DisplayFades::FadeHud(ctx, CutsceneCommandRunner::FadeSeconds, true);
    SetWorldRootActive(ctx, true);
    Camera::DisplayFades::FadeSticks(ctx, CutsceneCommandRunner::FadeSeconds, true, false);
}

// The bosses map's part of the intro. The map's entries gain their reveal flags, its window its chapter
// reveal and the city its boss objects with the bosses' own feature; until then these steps find
// nothing to do.

// Marks boss `index` of the map unlocked and animated, in that order or (animatedFirst) the other way
// round, so that the map's listeners see the flags arrive as the reveal expects.
// Reveals the boss entry at `index` of the bosses map: both flags, in the order asked. An entry the map
// does not hold yet is left to the bosses map when it makes it.
void SetBossFlags(Core::GameContext& ctx, int32_t index, bool animatedFirst) {
    auto* bosses = ctx.Find<BossesMap::BossesMapRepository>();
    if (bosses == nullptr || bosses->data == nullptr)
        return;
    const auto& entries = bosses->data->bossesData->values;
    if (index < 0 || index >= entries.length)
        return;
    BossesMap::BossMapData& boss = *entries.data[index];
    if (animatedFirst) {
        boss.animated->Value(true);
        boss.unlocked->Value(true);
    } else {
        boss.unlocked->Value(true);
        boss.animated->Value(true);
    }
}

// Shows the first chapter in the bosses window; the reveal itself comes with the window's feature.
void RevealFirstChapter(Core::GameContext& ctx) {
    UI::UIModule* module = ctx.Find<UI::UIModule>();
    const bool window = module != nullptr && module->Get("BossesView") != nullptr;
    if (window)
        module->Open("BossesView", ctx);
    SetBossFlags(ctx, 9, false);
    if (window)
        module->Close("BossesView", ctx);
}

std::optional<Engine::Vector3> FirstBossPosition(Core::GameContext&) {
    return std::nullopt;
}

// The view of a play while it is in the bin of playing views: the pointer to take out of the bin (it
// stays valid as a key once the view is gone) and the handle that says whether the view still lives.
struct Listed {
    CutsceneView* entry = nullptr;
    Engine::Handle<CutsceneView> view;
};

// The play from hiding the display to sending the intro's event. `hidden` and `listed` tell the caller
// what to undo should it fail.
Engine::Task<void> Show(Core::GameContext& ctx, CutsceneModel& model, std::string key, bool& hidden,
                        Listed& listed) {
    model.showing = true;
    hidden = true;
    HideDisplay(ctx);

    Engine::Handle<CutsceneView> view =
        Core::CreatePooled<CutsceneView>(ctx, key, ViewPosition, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    listed = Listed{view.Get(), view};
    Core::Add(ctx.GetBin<CutsceneView*>(), listed.entry);

    Engine::TimelinePlayer* director = view->playableDirector;
    if (director == nullptr)
        throw std::logic_error("The cutscene " + key + " has no timeline");
    director->SetTime(CutsceneCommandRunner::FirstFrameTime);
    director->Evaluate();

    const CutsceneConfig* config = model.staticData;
    if (config != nullptr && config->dialogue.has_value()) {
        UI::UIModule* module = ctx.Find<UI::UIModule>();
        auto* dialogue = module != nullptr
                             ? module->Get<Quests::DialoguePresenter>(Quests::DialoguePresenter::WindowKey)
                             : nullptr;
        if (dialogue == nullptr)
            throw std::logic_error("No presenter registered for key Dialogue");
        const Engine::Handle<Engine::TimelinePlayer> timeline = director;
        dialogue->SetData({*config->dialogue,
                           [timeline] {
                               if (timeline)
                                   timeline->Play();
                           },
                           CutsceneCommandRunner::SpeakerIcon, CutsceneCommandRunner::SpeakerName});
        module->Open(Quests::DialoguePresenter::WindowKey, ctx);
        while (dialogue->Opened)
            co_await Engine::NextFrame();
    } else {
        // Nothing to wait for before the film runs.
        director->Play();
    }
    if (!view)
        throw std::logic_error("The cutscene " + key + " was destroyed while it played");
    view->canSkip = true;

    const double duration = director->duration();
    double elapsed = 0.0;
    while (view && elapsed < duration && !view->ForceSkipRequested) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    Core::Remove(ctx.GetBin<CutsceneView*>(), std::exchange(listed, Listed{}).entry);
    // Back to its pool: a later play of the same cutscene takes it again.
    if (view)
        Core::ReclaimPooled(ctx, view.Get());

    if (model.IsIntro()) {
        RevealFirstChapter(ctx);
        SetBossFlags(ctx, 0, false);
        if (const std::optional<Engine::Vector3> boss = FirstBossPosition(ctx)) {
            Camera::FocusCameraProcess focus;
            focus.title = CutsceneCommandRunner::FirstTargetTitle;
            focus.position = *boss;
            Core::ExecuteProcess(ctx, focus);
        }
    }
    hidden = false;
    model.showing = false;
    RestoreDisplay(ctx);
    model.data->shown->Value(true);
    if (model.IsIntro())
        SendSystemInitialized(ctx);
}

}  // namespace

Engine::Task<void> CutsceneCommandRunner::PlaySequence(Core::GameContext& ctx, std::string key) {
    if (WithoutCutscenes(ctx)) {
        SetBossFlags(ctx, 0, true);
        co_return;
    }
    CutsceneModel* model = nullptr;
    Core::TryGet(ctx.GetKeyBin<CutsceneModel*>(), Core::StringHash(key), model);
    if (model == nullptr) {
        Engine::Log::Error(fmt::format("No cutscene {}", Engine::Printable(key)));
        co_return;
    }
    // Asked for twice (the start-up and the console, say), it plays once.
    if (model->showing)
        co_return;
    if (model->data->shown->Value() || Inventory::CheatVariables::SkipFocus()) {
        if (model->IsIntro())
            SendSystemInitialized(ctx);
        co_return;
    }
    // Whatever ends the play, the game must not stay without its display nor wait for the cutscene.
    bool hidden = false;
    Listed listed;
    std::exception_ptr failure;
    try {
        co_await Show(ctx, *model, key, hidden, listed);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The frame driver ends its waits so only when the game is going: nothing of it is left to restore.
    if (Engine::IsCancellation(failure))
        std::rethrow_exception(failure);
    // Its screen would stay over the city.
    if (listed.entry != nullptr)
        Core::Remove(ctx.GetBin<CutsceneView*>(), listed.entry);
    if (listed.view)
        Core::ReclaimPooled(ctx, listed.view.Get());
    model->showing = false;
    if (hidden) {
        // The fades out run on their own to their end: bring things back once they are done, or their
        // last step would hide them again.
        for (float waited = 0.0f; waited <= FadeSeconds; waited += Engine::Time::deltaTime())
            co_await Engine::NextFrame();
        RestoreDisplay(ctx);
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("Cutscene {} failed: {}", Engine::Printable(key), error.what()));
    } catch (...) {
        Engine::Log::Error(fmt::format("Cutscene {} failed", Engine::Printable(key)));
    }
}

void CutsceneCommandRunner::Run(CutsceneCommand command, Core::GameContext& ctx) {
    Engine::Forget(PlaySequence(ctx, std::move(command.cutSceneKey)));
}

void CutscenesInitializeOrCreateCommandRunner::Run(CutscenesInitializeOrCreateCommand,
                                                   Core::GameContext& ctx) {
    auto* repository = ctx.Find<CutsceneRepository>();
    if (repository == nullptr)
        throw std::logic_error("No cutscene repository");
    Core::KeyBin<CutsceneConfig*>& configs = ctx.GetKeyBin<CutsceneConfig*>();
    for (int32_t i = 0; i < configs.iteration.length; ++i) {
        const CutsceneConfig* config = Core::GetByIndex(configs, i);
        CutsceneModel* model = repository->Create(config->key);
        if (config->key == CutsceneKeys::INTRO && repository->data != nullptr &&
            repository->data->shown->Value())
            model->data->shown->SetWithoutNotify(true);
    }
    CutsceneCommand intro;
    intro.cutSceneKey = CutsceneKeys::INTRO;
    Core::Execute(ctx, intro);
}

namespace {

// Which game the console's cutscene command drives.
struct Driven {
    Core::GameContext* ctx = nullptr;
};

Core::GameContext& Game() {
    Core::GameContext* ctx = Engine::Runtime::Slot<Driven>().ctx;
    if (ctx == nullptr)
        throw Engine::ConsoleError("the game has no cutscenes");
    return *ctx;
}

// Asks for the cutscene as the game does: once per save, and not with the cutscenes switched off.
void PlayCutscene(Engine::Console& console, const Engine::Console::Arguments& arguments) {
    Core::GameContext& ctx = Game();
    const std::string& key = arguments.words[0];
    auto* repository = ctx.Find<CutsceneRepository>();
    if (repository == nullptr || !Core::Has(ctx.GetKeyBin<CutsceneConfig*>(), Core::StringHash(key)))
        throw Engine::ConsoleError(fmt::format("'{}' is no cutscene (the cutscenes: {})",
                                               Engine::Printable(key),
                                               Core::KeyNames(ctx.GetKeyBin<CutsceneConfig*>())));
    repository->Create(key);
    CutsceneCommand command;
    command.cutSceneKey = key;
    Core::Execute(ctx, command);
    console.Print("asked for cutscene " + key);
}

// "cutscenes: Intro showing, Ghost not shown": each created cutscene in creation order.
void PrintCutscenes(Engine::Console& console, const Engine::Console::Arguments&) {
    Core::KeyBin<CutsceneModel*>& models = Game().GetKeyBin<CutsceneModel*>();
    std::string text;
    for (int32_t i = 0; i < models.iteration.length; ++i) {
        const CutsceneModel* model = Core::GetByIndex(models, i);
        const std::string_view key = model->staticData != nullptr ? model->staticData->Key() : "?";
        const char* state = model->showing ? "showing" : model->data->shown->Value() ? "shown" : "not shown";
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", key, state);
    }
    console.Print("cutscenes: " + (text.empty() ? std::string("none") : text));
}

void SkipCutscene(Engine::Console& console, const Engine::Console::Arguments&) {
    Core::GameContext* ctx = &Game();
    const Core::Bin<CutsceneView*>& views = ctx->GetBin<CutsceneView*>();
    if (views.elems.length == 0)
        throw Engine::ConsoleError("no cutscene is playing");
    std::string keys;
    for (int32_t i = 0; i < views.elems.length; ++i) {
        views.elems.data[i]->ForceSkipRequested = true;
        keys += (keys.empty() ? "" : ", ") + views.elems.data[i]->key;
    }
    console.Print("skipping " + keys);
}

}  // namespace

void CutsceneProcessor::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    views = &context.GetBin<CutsceneView*>();
    Engine::Runtime::Slot<Driven>().ctx = &context;
    Engine::Console::Current().AddCommand(
        "skip cutscene", ": ends the playing cutscene once it may be skipped", 0, 0, &SkipCutscene);
    Engine::Console::Current().AddCommand("play cutscene", "KEY: plays a cutscene", 1, 1, &PlayCutscene);
    Engine::Console::Current().AddCommand("print cutscenes", ": lists the cutscenes and the playing one", 0,
                                          0, &PrintCutscenes);
}

void CutsceneProcessor::Dispose() {
    if (views != nullptr)
        Core::Dispose(*views);
    Driven& driven = Engine::Runtime::Slot<Driven>();
    if (driven.ctx == gameContext && gameContext != nullptr) {
        driven.ctx = nullptr;
        Engine::Console::Current().RemoveCommand("skip cutscene");
        Engine::Console::Current().RemoveCommand("play cutscene");
        Engine::Console::Current().RemoveCommand("print cutscenes");
    }
}

}  // namespace Orvane::Features::Cutscene
