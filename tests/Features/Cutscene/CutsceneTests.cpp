/*
 * Plays cutscenes inside a booted game and checks their whole course: the dialogue over a halted
 * first frame, the running timeline, the end or a skip, and what is restored and saved. A
 * CutsceneCommand names a cutscene by key; while it plays, its view sits in the context's bin,
 * where tests reach the timeline and the skip state. Intro opens with a dialogue, Ghost does not.
 * The first two tests start the game twice over one directory, so the second start reads the save
 * of the first; the others share a fixture with a booted game and its display.
 */
#include "Features/Cutscene/CutsceneCommandRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Commands/IProcess.h"
#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Console/Console.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/AB/ABData.h"
#include "Features/AB/ABModel.h"
#include "Features/AB/ABTestModel.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Cutscene/CutsceneRepository.h"
#include "Features/Cutscene/Private/CutsceneView.h"
#include "Features/Input/InputSubsystem.h"
#include "Features/Quests/DialoguePresenter.h"
#include "Game/CheatVariables.h"
#include "Game/UI/WorldCanvas.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"
#include "Support/BootedGameWithHud.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::Cutscene {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::TextRole;

// Counts the lines that carry a CutsceneCommand parameter. The expectation inside also fails the
// calling test when such an event has other parameters or another value.
int32_t SystemInitializedEvents(const Tests::GameHarness& game) {
    int32_t count = 0;
    for (const std::string& line : game.AnalyticsLines()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // Other start-up systems report themselves under the same name.
        if (event.value("name", "") == "SystemInitialized" &&
            event.at("parameters").contains("CutsceneCommand")) {
            EXPECT_EQ(event.at("parameters"), nlohmann::json::parse(R"({"CutsceneCommand":""})"));
            ++count;
        }
    }
    return count;
}

bool WorldRootActive(Core::GameContext& ctx) {
    UI::WorldCanvas* canvas = UI::WorldCanvas::First(ctx);
    return canvas != nullptr && canvas->worldRoot != nullptr && canvas->worldRoot->gameObject().activeSelf();
}

float SticksAlpha(Core::GameContext& ctx) {
    const auto& providers = ctx.GetBin<Input::InputProvider*>();
    // Minus one lies outside the range of an alpha, so a missing input provider or fade group
    // fails the comparison with 1.
    return providers.elems.length > 0 && providers.elems.data[0]->fadeGroup != nullptr
               ? providers.elems.data[0]->fadeGroup->alpha
               : -1.0f;
}

// Whether a cutscene's screen is on the interface canvas.
bool FilmOnCanvas(Core::GameContext& ctx) {
    UI::WorldCanvas* canvas = UI::WorldCanvas::First(ctx);
    const Engine::Transform& root = canvas->rt->transform();
    for (int32_t i = 0; i < root.childCount(); ++i)
        if (root.GetChild(i)->gameObject().name() == "Screen")
            return true;
    return false;
}

// Plays the dialogue through: waits for each phrase to be typed out, then moves on.
void TalkThrough(Tests::GameHarness& game, Quests::DialoguePresenter& dialogue,
                 std::vector<std::string>* shown) {
    // Stops after ten phrases, so a dialogue that never closes fails the test's later checks and
    // does not hang it.
    for (int guard = 0; dialogue.Opened && guard < 10; ++guard) {
        game.AdvanceSeconds(3.0);
        StatefulUI::StatefulComponent& c = *dialogue.view->view;
        if (shown != nullptr)
            shown->push_back(
                StatefulUISupport::GetTexts(c, TextRole::Description)[0]->RichLabel.Get()->text());
        Engine::Button* next = StatefulUISupport::GetButtons(c, ButtonRole::ItemAction)[0]->Button.Get();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(next->gameObject().activeInHierarchy()) << "the button shows once the phrase is out";
        next->Press();
    }
}

// The first start plays the intro once, over the dialogue, and the save remembers it.
TEST(CutsceneStartTest, TheIntroPlaysOnAFirstStartWithVariantAAndIsSkippedOnTheSecond) {
    // Declared outside the inner block, so the directory and the save in it outlive the first
    // game.
    Tests::TempDirectory data;
    {
        Tests::GameHarness game(data.Path().string());
        Inventory::CheatVariables::SetSkipFocus(false);
        game.Boot();
        game.RunFrames(10);
        Core::GameContext& ctx = *game.Host().Boot()->gameContext;
        auto* ab = ctx.Find<AB::ABModel>();
        ASSERT_NE(ab, nullptr);
        // Under variant B no cutscene plays, so everything below depends on this.
        ASSERT_EQ(ab->GetVariant("WithCutscene"), "A");
        auto* repository = ctx.Find<CutsceneRepository>();
        ASSERT_NE(repository, nullptr);

        // The start-up has asked for the cutscenes.
        game.RunFrames(3);
        ASSERT_TRUE(repository->AnyIsShowing());
        EXPECT_FALSE(WorldRootActive(ctx));
        auto* dialogue = ctx.Find<UI::UIModule>()->Get<Quests::DialoguePresenter>("Dialogue");
        ASSERT_TRUE(dialogue->Opened);
        EXPECT_EQ(dialogue->npcName, "Bully");
        const Core::Bin<CutsceneView*>& playing = ctx.GetBin<CutsceneView*>();
        ASSERT_EQ(playing.elems.length, 1);
        Engine::TimelinePlayer& timeline = *playing.elems.data[0]->playableDirector;
        EXPECT_FALSE(timeline.isPlaying()) << "the first frame stands still under the dialogue";
        EXPECT_DOUBLE_EQ(timeline.time(), 0.1);

        std::vector<std::string> phrases;
        TalkThrough(game, *dialogue, &phrases);
        EXPECT_EQ(phrases, (std::vector<std::string>{"This city belongs to whoever takes it.",
                                                     "Then let's take it."}));
        game.RunFrames(1);
        EXPECT_TRUE(timeline.isPlaying());
        EXPECT_TRUE(repository->AnyIsShowing());
        // The extra 0.2 seconds carry the clock past the end of the timeline, so the ending has
        // run when it is checked.
        game.AdvanceSeconds(timeline.duration() + 0.2);
        EXPECT_FALSE(repository->AnyIsShowing());
        EXPECT_TRUE(WorldRootActive(ctx));
        game.RunFrames(30);
        EXPECT_FLOAT_EQ(SticksAlpha(ctx), 1.0f);
        CutsceneModel* intro = nullptr;
        ASSERT_TRUE(Core::TryGet(ctx.GetKeyBin<CutsceneModel*>(), Core::StringHash("Intro"), intro));
        EXPECT_TRUE(intro->data->shown->Value());
        EXPECT_EQ(SystemInitializedEvents(game), 1);
        // The save has to be finished before the block ends, since the second start reads it.
        ASSERT_TRUE(game.SaveAndWait());
    }
    Tests::GameHarness game(data.Path().string());
    Inventory::CheatVariables::SetSkipFocus(false);
    game.Boot();
    // The first start had its cutscene showing after 10 + 3 frames, so 15 are enough to tell that
    // none is coming.
    game.RunFrames(15);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    EXPECT_FALSE(ctx.Find<CutsceneRepository>()->AnyIsShowing());
    EXPECT_FALSE(ctx.Find<UI::UIModule>()->Get("Dialogue")->Opened);
    // The lines of the first start are still counted, so 2 means one event from each start, sent
    // even though the second plays nothing.
    EXPECT_EQ(SystemInitializedEvents(game), 2) << "sent once per start";
}

// A save of the earlier layout, whose one flag says the intro was seen, does not play it again.
TEST(CutsceneStartTest, TheEarlierSingleFlagCountsAsTheIntroShown) {
    Tests::TempDirectory data;
    {
        Tests::GameHarness game(data.Path().string());
        Inventory::CheatVariables::SetSkipFocus(true);
        game.Boot();
        game.RunFrames(10);
        auto* repository = game.Host().Boot()->gameContext->Find<CutsceneRepository>();
        ASSERT_NE(repository, nullptr);
        // This is the flag of the repository itself and not the one of a single cutscene; the
        // Intro model's own flag is never written here.
        repository->data->shown->Value(true);
        ASSERT_TRUE(game.SaveAndWait());
    }
    Tests::GameHarness game(data.Path().string());
    Inventory::CheatVariables::SetSkipFocus(false);
    game.Boot();
    game.RunFrames(13);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    auto* repository = ctx.Find<CutsceneRepository>();
    EXPECT_FALSE(repository->AnyIsShowing());
    EXPECT_TRUE(repository->Create("Intro")->data->shown->Value());
    EXPECT_FALSE(repository->Create("Ghost")->data->shown->Value());
    EXPECT_GE(SystemInitializedEvents(game), 1);
}

class CutsceneTest : public Tests::BootedGameWithHud {
protected:
    void SetUp() override {
        BootedGameWithHud::SetUp();
        // A failed assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would use a context that may not be there.
        if (HasFatalFailure())
            return;
        repository = ctx->Find<CutsceneRepository>();
        ASSERT_NE(repository, nullptr);
        for (const char* key : {"Intro", "Ghost"})
            repository->Create(key);
    }
    // The touch state is static and not part of the fixture, so a press left down would reach the
    // next test.
    void TearDown() override { Engine::Input::SetPrimaryTouchPressed(false); }

    void Play(const char* key) {
        CutsceneCommand command;
        command.cutSceneKey = key;
        Core::Execute(*ctx, command);
        // Execute leaves the command to be run by the game's frames, hence the two frames before
        // anything is checked.
        game.RunFrames(2);
    }
    CutsceneView* Playing() {
        const Core::Bin<CutsceneView*>& playing = ctx->GetBin<CutsceneView*>();
        return playing.elems.length > 0 ? playing.elems.data[0] : nullptr;
    }
    // Relies on Create handing back the existing model for a known key, so the tests read the
    // state of the cutscene that played.
    CutsceneModel& Model(const char* key) { return *repository->Create(key); }

    CutsceneRepository* repository = nullptr;
};

// A hold counts only once skipping is allowed and only while the touch stays down.
TEST_F(CutsceneTest, HoldingTheScreenSkipsOnlyAfterTheDialogueAndPastTheHoldTime) {
    Play("Intro");
    CutsceneView* view = Playing();
    ASSERT_NE(view, nullptr);
    // Three seconds is longer than the 2.6 that skip the film further down, so the hold time
    // staying at zero comes from the dialogue and not from a short press.
    Engine::Input::SetPrimaryTouchPressed(true);
    game.AdvanceSeconds(3.0);
    EXPECT_FLOAT_EQ(view->holdTime, 0.0f) << "no skipping while the dialogue shows";
    Engine::Input::SetPrimaryTouchPressed(false);
    TalkThrough(game, *ui->Get<Quests::DialoguePresenter>("Dialogue"), nullptr);
    game.RunFrames(2);
    ASSERT_TRUE(view->canSkip);

    Engine::Input::SetPrimaryTouchPressed(true);
    // The limit lies between 2.4 and 2.6 seconds: this hold fills more than nine tenths of the bar
    // without skipping, and the later one goes over.
    game.AdvanceSeconds(2.4);
    EXPECT_FALSE(view->ForceSkipRequested);
    EXPECT_GT(view->skipProgressBar->fillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(view->skipProgressCanvas->alpha, 1.0f);
    EXPECT_FLOAT_EQ(view->skipText->color.a, 1.0f);
    // Letting go throws the hold away; the next press starts from zero again.
    Engine::Input::SetPrimaryTouchPressed(false);
    game.RunFrames(2);
    EXPECT_FLOAT_EQ(view->holdTime, 0.0f);
    EXPECT_FLOAT_EQ(view->skipProgressCanvas->alpha, 0.0f);
    EXPECT_FLOAT_EQ(view->skipText->color.a, 0.5f);

    Engine::Input::SetPrimaryTouchPressed(true);
    game.AdvanceSeconds(2.6);
    game.RunFrames(2);
    EXPECT_FALSE(Model("Intro").showing) << "well before the film's end";
    EXPECT_TRUE(Model("Intro").data->shown->Value());
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(CutsceneTest, WithVariantBNoCutscenePlaysNothingIsSentAndTheFirstBossIsRevealed) {
    AB::ABTestModel* test = nullptr;
    ASSERT_TRUE(ctx->Find<AB::ABModel>()->TryGetAB("WithCutscene", test));
    test->data->variant->Value(std::string("B"));
    auto& bosses = *ctx->Find<BossesMap::BossesMapRepository>()->data->bossesData;
    BossesMap::BossMapData& first = bosses.GetOrCreate(0);
    BossesMap::BossMapData& second = bosses.GetOrCreate(1);
    std::vector<std::string> order;
    // The second argument is the new value, so changes back to false are not recorded. The
    // subscriptions are kept in variables declared after the list they write to, so they end
    // before it does.
    auto animated = first.animated->Subscribe([&](bool, bool now) {
        if (now)
            order.emplace_back("animated");
    });
    auto unlocked = first.unlocked->Subscribe([&](bool, bool now) {
        if (now)
            order.emplace_back("unlocked");
    });
    // Taken first because the start-up may already have sent events.
    const int32_t sent = SystemInitializedEvents(game);
    Play("Intro");
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_FALSE(repository->AnyIsShowing());
    EXPECT_FALSE(Model("Intro").data->shown->Value());
    EXPECT_EQ(SystemInitializedEvents(game), sent);
    EXPECT_EQ(order, (std::vector<std::string>{"animated", "unlocked"}));
    EXPECT_FALSE(second.unlocked->Value()) << "only the first boss";
}

// An error half-way must not leave the game without its display, nor hold camera tours back for ever.
TEST_F(CutsceneTest, AnErrorInACutsceneRestoresTheHudAndLetsFocusesRun) {
    // Intro opens with a dialogue, so taking the dialogue's presenter out of the bin makes the
    // play fail.
    Core::Remove(ctx->GetKeyBin<UI::BasePresenter*>(), Core::StringHash("Dialogue"));
    Play("Intro");
    game.RunFrames(30);
    EXPECT_FALSE(repository->AnyIsShowing());
    ASSERT_NE(HudObject(), nullptr);
    EXPECT_TRUE(HudObject()->activeSelf());
    EXPECT_FLOAT_EQ(HudAlpha(), 1.0f);
    EXPECT_TRUE(WorldRootActive(*ctx));
    EXPECT_FLOAT_EQ(SticksAlpha(*ctx), 1.0f);
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_FALSE(FilmOnCanvas(*ctx)) << "the film's screen does not stay over the city";
    EXPECT_FALSE(Model("Intro").data->shown->Value()) << "a failed play does not count as shown";
    bool logged = false;
    for (const std::string& line : game.Log().Texts(Engine::LogLevel::Error))
        logged = logged || line.find("Cutscene Intro failed") != std::string::npos;
    EXPECT_TRUE(logged);

    Camera::FocusCameraProcess focus;
    focus.title = "NEXT";
    Core::ExecuteProcess(*ctx, focus);
    game.RunFrames(3);
    // A focus waits while a cutscene is showing; the window opening shows that the failed one no
    // longer holds it back.
    EXPECT_TRUE(ui->Get("Focus")->Opened);
}

// What the timeline's own events may ask of the view.
TEST_F(CutsceneTest, TimelineEventsMoveThePlayheadAllowSkippingAndStopForADialogue) {
    Play("Ghost");
    CutsceneView* view = Playing();
    ASSERT_NE(view, nullptr);
    Engine::TimelinePlayer& timeline = *view->playableDirector;
    const auto fire = [view](const char* function, const char* text) {
        Engine::AnimationEventArgument argument;
        if (text != nullptr) {
            argument.kind = Engine::AnimationEventArgument::Kind::Text;
            argument.text = text;
        }
        return view->OnAnimationEvent(function, argument);
    };
    // The text is read as a time in seconds, so the playhead jumps to 1.5.
    EXPECT_TRUE(fire("Play", "1.5"));
    EXPECT_DOUBLE_EQ(timeline.time(), 1.5);
    // Ghost is skippable from its start, so the Play event has taken that away, and AllowSkip
    // gives it back.
    EXPECT_FALSE(view->canSkip);
    EXPECT_TRUE(fire("AllowSkip", nullptr));
    EXPECT_TRUE(view->canSkip);
    EXPECT_TRUE(fire("CutsceneDialogue", nullptr));
    EXPECT_FALSE(timeline.isPlaying());
    const std::vector<std::string> errors = game.Log().Texts(Engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "dialogue");
    EXPECT_FALSE(fire("Explode", nullptr)) << "not one of the view's";
}

TEST_F(CutsceneTest, ACutsceneWithoutDialoguePlaysAtOnceAndTheConsoleSkipsIt) {
    Play("Ghost");
    CutsceneView* view = Playing();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(FilmOnCanvas(*ctx));
    EXPECT_TRUE(view->playableDirector->isPlaying());
    EXPECT_TRUE(view->canSkip);
    EXPECT_TRUE(Model("Ghost").showing);
    Play("Ghost");
    EXPECT_EQ(ctx->GetBin<CutsceneView*>().elems.length, 1)
        << "asked for again while it plays, it plays once";
    Engine::Console::Current().Execute("skip cutscene");
    EXPECT_EQ(Engine::Console::Current().LastPrinted(), "skipping Ghost");
    // The command asks for the skip, and the frames after it carry it out.
    game.RunFrames(2);
    EXPECT_FALSE(Model("Ghost").showing);
    // A skipped cutscene counts as shown, unlike a failed one.
    EXPECT_TRUE(Model("Ghost").data->shown->Value());
    // With nothing playing, the same command is an error.
    EXPECT_THROW(Engine::Console::Current().Execute("skip cutscene"), Engine::ConsoleError);
}

}  // namespace
}  // namespace Orvane::Features::Cutscene
