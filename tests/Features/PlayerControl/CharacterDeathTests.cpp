#include "Features/PlayerControl/Private/CharacterDeath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Presentation/InputMapping.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Heist/DungeonDeathPresenter.h"
#include "Features/Heist/DungeonFacade.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/UI/SmallWindows.h"
#include "Features/User/UserRepository.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/Roles.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::PlayerControl {
namespace {

using Character::CharacterCore;
using StatefulUI::ButtonRole;

// What the game asks of its sound: the fades' target volumes and the sounds' keys, in order.
struct SoundJournal : Core::IOnBinAddElem<Sounds::SoundFadeCommand>, Core::IOnBinAddElem<Game::PlaySoundCommand> {
    std::vector<float> fades;
    std::vector<std::string> sounds;
    void OnBinAddElem(const Sounds::SoundFadeCommand& fade) override { fades.push_back(fade.finalVolume); }
    void OnBinAddElem(const Game::PlaySoundCommand& sound) override { sounds.push_back(sound.key); }
};

// A run that counts what the death screen asks of it; leaving it clears the in-run flag as a run does.
class CountingRun final : public Heist::DungeonFacade {
public:
    int restarts = 0;
    int exits = 0;
    bool canRestart = true;

    void Start(Core::GameContext&) override {}
    void Restart(Core::GameContext&) override { ++restarts; }
    void Exit(Core::GameContext& ctx) override {
        ++exits;
        ctx.Find<GameData::PlayerDataModel>()->inDungeon->Value(false);
    }
    bool CanRestart(Core::GameContext&) override { return canRestart; }
};

class CharacterDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        data = ctx->Find<GameData::PlayerDataModel>();
        ASSERT_NE(Character(), nullptr);
        Core::SubOnAdd(ctx->GetBin<Sounds::SoundFadeCommand>(),
                       static_cast<Core::IOnBinAddElem<Sounds::SoundFadeCommand>*>(&journal));
        Core::SubOnAdd(ctx->GetBin<Game::PlaySoundCommand>(),
                       static_cast<Core::IOnBinAddElem<Game::PlaySoundCommand>*>(&journal));
    }
    void TearDown() override {
        Core::UnSubOnAdd(ctx->GetBin<Sounds::SoundFadeCommand>(),
                         static_cast<Core::IOnBinAddElem<Sounds::SoundFadeCommand>*>(&journal));
        Core::UnSubOnAdd(ctx->GetBin<Game::PlaySoundCommand>(),
                         static_cast<Core::IOnBinAddElem<Game::PlaySoundCommand>*>(&journal));
        ctx->Unset<Heist::DungeonFacade>(&run);
    }

    CharacterCore* Character() {
        const Core::Bin<CharacterCore*>& characters = ctx->GetBin<CharacterCore*>();
        return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
    }
    bool Opened(const char* key) { return ui->Get(key)->Opened; }
    void Press(const char* key, ButtonRole role) {
        ASSERT_TRUE(Opened(key));
        ASSERT_TRUE(ui->Get(key)->view->view->GetButton(role)->Button->Press());
    }
    int32_t SessionDeaths() { return ctx->Find<User::UserRepository>()->model->deathCntSession; }
    // Dies, lies three seconds and shows the death screen of `key`.
    void DieUntil(const char* key) {
        Character()->Health(0.0);
        game.AdvanceSeconds(CharacterDeathProcessor::LyingSeconds + 0.1);
        ASSERT_TRUE(Opened(key));
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    GameData::PlayerDataModel* data = nullptr;
    SoundJournal journal;
    CountingRun run;
};

// The whole death in the city: out of play at once with the music faded and "Wasted" played; three
// seconds later the body is gone and the death screen up; closed, the character stands at a spawn
// point with a tenth of its health and its bar, and the music is back.
TEST_F(CharacterDeathTest, InTheCityTheCharacterFallsShowsWastedAndIsRevivedAtASpawnPointWithATenth) {
    CharacterCore* first = Character();
    EXPECT_NE(first->hpBarView.Get(), nullptr) << "the character has its health bar";
    const int32_t session = SessionDeaths();
    const int32_t deaths = data->deaths->Value();
    first->agent->Warp({4.0f, 0.0f, -6.0f});
    game.RunFrames(2);

    first->Health(0.0);
    game.RunFrames(3);
    EXPECT_EQ(Character(), nullptr) << "no reader finds a dying character";
    EXPECT_EQ(SessionDeaths(), session + 1);
    EXPECT_TRUE(data->dead->Value());
    EXPECT_EQ(journal.fades, std::vector<float>{0.0f});
    EXPECT_EQ(journal.sounds, std::vector<std::string>{"Wasted"});
    EXPECT_TRUE(first->hasView) << "the body lies for a while";

    game.AdvanceSeconds(2.9);
    EXPECT_FALSE(Opened(UI::WastedPresenter::WindowKey));
    EXPECT_EQ(data->deaths->Value(), deaths);
    game.AdvanceSeconds(0.2);
    EXPECT_TRUE(Opened(UI::WastedPresenter::WindowKey));
    EXPECT_FALSE(first->hasView);
    EXPECT_EQ(first->hpBarView.Get(), nullptr);
    EXPECT_EQ(data->deaths->Value(), deaths + 1);
    EXPECT_EQ(Character(), nullptr);

    Press(UI::WastedPresenter::WindowKey, ButtonRole::ItemAction);
    game.RunFrames(3);
    CharacterCore* revived = Character();
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(revived->Transform().position().z, -10.0f) << "at the spawn point, not where it fell";
    EXPECT_NEAR(revived->Health(), 10.0, 0.1);
    EXPECT_FALSE(data->dead->Value());
    EXPECT_TRUE(revived->hasView);
    EXPECT_NE(revived->hpBarView.Get(), nullptr);
    EXPECT_EQ(journal.fades, (std::vector<float>{0.0f, CharacterDeathProcessor::MusicVolume}));
    EXPECT_EQ(journal.sounds, (std::vector<std::string>{"Wasted", "UI_Close"}));

    // A second death counts again, in the session and in the save.
    DieUntil(UI::WastedPresenter::WindowKey);
    EXPECT_EQ(SessionDeaths(), session + 2);
    EXPECT_EQ(data->deaths->Value(), deaths + 2);
}

// Inside a run the death screen is "DungeonWasted": Reload restarts a run that can restart and revives
// the character there whole; Exit, or a run that cannot restart, or no live run at all, leaves for the
// city, where the character is revived with a tenth.
TEST_F(CharacterDeathTest, InARunTheDeathScreenRestartsOrLeavesItAndTheRevivalFollows) {
    const struct {
        const char* name;
        bool live;
        bool canRestart;
        ButtonRole button;
        int restarts;
        int exits;
        bool inDungeon;
        double health;
    } cases[] = {
        {"reload", true, true, ButtonRole::Reload, 1, 0, true, 100.0},
        {"reload a run that cannot restart", true, false, ButtonRole::Reload, 0, 1, false, 10.0},
        {"exit", true, true, ButtonRole::Exit, 0, 1, false, 10.0},
        {"exit with no live run", false, true, ButtonRole::Exit, 0, 0, false, 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run = CountingRun{};
        run.canRestart = c.canRestart;
        if (c.live)
            ctx->Set<Heist::DungeonFacade>(&run);
        else
            ctx->Unset<Heist::DungeonFacade>(&run);
        data->inDungeon->Value(true);
        game.RunFrames(1);
        DieUntil(Heist::DungeonDeathPresenter::WindowKey);
        EXPECT_FALSE(Opened(UI::WastedPresenter::WindowKey));
        Press(Heist::DungeonDeathPresenter::WindowKey, c.button);
        EXPECT_FALSE(Opened(Heist::DungeonDeathPresenter::WindowKey));
        EXPECT_EQ(run.restarts, c.restarts);
        EXPECT_EQ(run.exits, c.exits);
        game.RunFrames(3);
        ASSERT_NE(Character(), nullptr);
        EXPECT_EQ(data->inDungeon->Value(), c.inDungeon);
        EXPECT_NEAR(Character()->Health(), c.health, 0.1);
    }
}

// The keys of the window reach the character through the movement stick: D walks it along +x at its
// speed of 5 m/s, and letting go stops it.
TEST_F(CharacterDeathTest, TheWindowsKeysWalkTheCharacter) {
    Engine::Presentation::InputMapping input;
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            game.RunFrames(1);
        }
    };
    const Engine::Vector3 from = Character()->Transform().position();
    input.KeyDown(Engine::Presentation::Key::D);
    frames(60);
    const Engine::Vector3 walked = Character()->Transform().position() - from;
    EXPECT_NEAR(walked.x, 5.0f, 0.4f);
    EXPECT_NEAR(walked.z, 0.0f, 0.05f);
    input.KeyUp(Engine::Presentation::Key::D);
    frames(3);
    const Engine::Vector3 stopped = Character()->Transform().position();
    frames(30);
    EXPECT_EQ(Character()->Transform().position(), stopped);
}

// A game closed while the body lies keeps the death in its save: the next start revives the character
// at the spawn point with a tenth of its health and clears the death.
TEST(CharacterDeathAcrossStarts, AGameClosedDuringTheDeathRevivesTheCharacterOnTheNextStart) {
    Tests::TempDirectory folder;
    {
        Tests::GameHarness game(folder.Path().string());
        game.Boot();
        game.RunFrames(10);
        Core::GameContext& ctx = *game.Host().Boot()->gameContext;
        CharacterCore* character = ctx.GetBin<CharacterCore*>().elems.data[0];
        character->agent->Warp({5.0f, 0.0f, -4.0f});
        game.RunFrames(2);
        character->Health(0.0);
        game.AdvanceSeconds(1.0);
        ASSERT_TRUE(ctx.Find<GameData::PlayerDataModel>()->dead->Value());
        ASSERT_TRUE(game.SaveAndWait());
    }
    Tests::GameHarness game(folder.Path().string());
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    ASSERT_EQ(ctx.GetBin<CharacterCore*>().elems.length, 1);
    CharacterCore& character = *ctx.GetBin<CharacterCore*>().elems.data[0];
    EXPECT_EQ(character.Transform().position().z, -10.0f) << "at the spawn point, not where it fell";
    EXPECT_NEAR(character.Health(), 10.0, 0.2);
    EXPECT_FALSE(ctx.Find<GameData::PlayerDataModel>()->dead->Value());
}

}  // namespace
}  // namespace Orvane::Features::PlayerControl
