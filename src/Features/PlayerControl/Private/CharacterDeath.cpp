/*
 * Carries a player's death from the command to the next character. The command's runner takes the
 * character out of the shared bin of published characters, which ends its frame steps, and queues
 * a process that holds it by handle. The process is a coroutine: it starts the fall, waits,
 * removes the body, shows one of two death screens and, once that is closed, issues the commands
 * that assemble the character again. The handle and the player data are fetched anew after the
 * wait, as either may have changed by then.
 */
#include "Features/PlayerControl/Private/CharacterDeath.h"

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Heist/DungeonDeathPresenter.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/UI/SmallWindows.h"
#include "Features/User/UserCommands.h"
#include "Features/User/UserRepository.h"
#include "Game/Keys/SoundKeys.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/HealthBar.h"

namespace Orvane::Features::PlayerControl {

namespace {

using Character::CharacterCore;

const int32_t DeadId = Engine::Animator::StringToId("dead");

void FadeMusic(Core::GameContext& ctx, float volume) {
    Sounds::SoundFadeCommand fade;
    fade.mode = Sounds::SoundFadeMode::PlayFade;
    fade.soundID = CharacterDeathProcessor::MusicId;
    fade.fadeDuration = CharacterDeathProcessor::FadeSeconds;
    fade.finalVolume = volume;
    fade.ease = Core::Ease::Linear;
    Core::Execute(ctx, fade);
}

// Null while there is no player model or it has no data, so callers test the result before they
// touch a value.
GameData::PlayerDataModel* PlayerData(Core::GameContext& ctx) {
    Inventory::PlayerModel* player = ctx.Find<Inventory::PlayerModel>();
    return player != nullptr ? player->data : nullptr;
}

// The body, its bar and the character leave the world; the character's runner replaces it when it
// assembles the next one.
void TakeAway(Core::GameContext& ctx, CharacterCore& character) {
    Engine::Destroy(character.view.Get());
    character.view = nullptr;
    character.hasView = false;
    if (Game::UI::HealthBar* bar = character.hpBarView.Get())
        bar->Release(ctx);
    character.hpBarView = nullptr;
    character.published.Withdraw();
    character.gameObject().SetActive(false);
}

// Opens P's window and waits while it is open; no wait where it cannot open.
template <class P>
Engine::Task<void> ShowAndWait(Core::GameContext& ctx, Engine::CancellationToken token) {
    P* presenter = Game::UI::Open<P>(ctx);
    while (presenter != nullptr && presenter->Opened)
        co_await Engine::NextFrame(token);
}

}  // namespace

void CharacterDeathSubsystem::Run(Character::CharacterDeathCommand command, Core::GameContext& ctx) {
    // The bin is the test for a repeated death: the first one removes the character below, so a
    // second finds index -1 and neither raises the session count again nor queues another process.
    CharacterCore* character = command.characterCore.Get();
    Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    if (character == nullptr || Core::IndexOf(characters, character) < 0)
        return;
    if (User::UserRepository* users = ctx.Find<User::UserRepository>(); users != nullptr && users->model)
        ++users->model->deathCntSession;
    // The removal reaches PlayerSubsystem, which leaves the health bar alone because the health is
    // already gone; TakeAway releases it later. It also ends the frame steps, which would raise
    // this command again while the health stays at 0.
    Core::Remove(characters, character);
    Core::ExecuteProcess(ctx, CharacterDeathProcess{{}, command.characterCore});
}

Engine::Task<void> CharacterDeathProcessor::Run(Core::GameContext& ctx, CharacterDeathProcess process,
                                                Engine::CancellationTokenSource& cts) {
    const Engine::CancellationToken token = cts.Token();
    FadeMusic(ctx, 0.0f);
    Core::Execute(ctx, Game::PlaySoundCommand{{}, std::string(Game::Keys::SoundKeys::WASTED), 0});
    if (GameData::PlayerDataModel* data = PlayerData(ctx))
        data->dead->Value(true);
    // A body whose animator has no "dead" parameter does not fall, but the wait and everything
    // after it run the same.
    if (CharacterCore* character = process.characterCore.Get())
        if (Engine::Animator* body = character->animator.Get(); body != nullptr && body->HasParameter(DeadId))
            body->SetBool(DeadId, true);
    co_await Engine::Delay(LyingSeconds, token);
    if (CharacterCore* character = process.characterCore.Get())
        TakeAway(ctx, *character);
    GameData::PlayerDataModel* data = PlayerData(ctx);
    if (data != nullptr)
        data->deaths->Value(data->deaths->Value() + 1);
    // Read once, before the window opens, so that the screen and the reassembly below agree on the
    // place even if the value changes while the window is up.
    const bool inDungeon = data != nullptr && data->inDungeon->Value();
    if (inDungeon)
        co_await ShowAndWait<Heist::DungeonDeathPresenter>(ctx, token);
    else
        co_await ShowAndWait<UI::WastedPresenter>(ctx, token);
    Core::Execute(ctx, Character::AssemblyCharacterCommand{{}, inDungeon});
    Core::Execute(ctx, Character::UpdateCharacterViewCommand{});
    Core::Execute(ctx, Character::UpdateCharacterWeaponCommand{});
    FadeMusic(ctx, MusicVolume);
    co_await Engine::NextFrame(token);
    Core::ExecuteImmediate(ctx, User::UserSnapshotAnalyticsCommand{});
}

}  // namespace Orvane::Features::PlayerControl
