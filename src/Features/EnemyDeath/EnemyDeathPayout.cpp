/*
 * Turns the death of an enemy into rewards and quest triggers. The subsystem puts itself in the
 * listener bin on awake, and OnEnemyDied then takes one of two paths: without a usable city
 * spawner just the special drop is applied, otherwise a single reward list is filled step by step
 * and handed to the item drop command with the enemy's position. AddKillRewards does the
 * arithmetic without touching the context, and its random draws are passed in.
 */
#include "Features/EnemyDeath/EnemyDeathPayout.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Random.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/EnemyDeath/Private/KillConsoleCommands.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/ItemDrop/ItemDropCommand.h"
#include "Features/Laboratory/AidKit.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"
#include "Features/User/UserRepository.h"
#include "Game/CheatVariables.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::EnemyDeath {

namespace {

constexpr int32_t JackpotPiles = 30;

// An empty string counts as blank too, since all_of holds for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

float DrawInclusive() {
    return Engine::Random::Global().Range(0.0f, 1.0f);
}

void Trigger(Core::GameContext& ctx, int32_t trigger) {
    Game::QuestTriggerCommand command;
    command.questTrigger = trigger;
    command.progress = 1.0;
    Core::Execute(ctx, command);
}

}  // namespace

void AddKillRewards(Game::RewardList& rewards, std::span<const GameResources::ResourceData> drop,
                    double bonus, int32_t resMult, std::span<const CharacterRolls> characters,
                    const std::function<float()>& draw) {
    // A multiplier of 0 or below counts as 1, so it can't wipe out the drop: 20 with a bonus of
    // 1.5 and a resMult of 0 gives 30.
    const double cheat = std::max(1, resMult);
    for (const GameResources::ResourceData& entry : drop)
        Core::Add(rewards, Game::Reward(GameResources::ResourceData(entry.key, entry.value * bonus * cheat)));
    const auto money = std::find_if(drop.begin(), drop.end(), [](const GameResources::ResourceData& entry) {
        return entry.key == "Money";
    });
    for (const CharacterRolls& character : characters) {
        // Chances are percentages, so 5 wins on draws below 0.05. The comparison is strict, so a
        // chance of 0 doesn't win even on a draw of exactly 0.
        if (draw() < character.aidKit * 0.01)
            Core::Add(rewards, Game::Reward(Laboratory::AidKitReward()));
        // The draw comes before the money check, so each character uses two draws whether or not
        // the spawner drops money. With 60 money a pile is 60 / 30 * 100 = 200, and the 30 piles
        // make 6000.
        if (draw() < character.jackpot * 0.01 && money != drop.end())
            for (int32_t i = 0; i < JackpotPiles; ++i)
                Core::Add(rewards, Game::Reward(GameResources::ResourceData(
                                       "Money", money->value / JackpotPiles * 100)));
    }
}

void EnemyDeathSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    Core::Add(context.GetBin<Enemies::IEnemyDeathListener*>(),
              static_cast<Enemies::IEnemyDeathListener*>(this));
    KillConsoleCommands::Add(*this, context);
}

void EnemyDeathSubsystem::Dispose() {
    KillConsoleCommands::Remove(*this);
    // The context is still null if OnAwake never ran, and then there is no bin to leave.
    if (gameContext != nullptr)
        Core::Remove(gameContext->GetBin<Enemies::IEnemyDeathListener*>(),
                     static_cast<Enemies::IEnemyDeathListener*>(this));
}

void EnemyDeathSubsystem::OnEnemyDied(Core::GameContext& ctx, Enemies::EnemyCore& enemy,
                                      Enemies::IEnemySpawn* spawn, const std::string& spawnKey,
                                      const Engine::Vector3& position) {
    std::shared_ptr<Game::RewardList> rewards = ResourceDrops::ResourceDropCommand::RentDrop();
    auto* spawner = dynamic_cast<Enemies::EnemySpawnModel*>(spawn);
    if (IsBlank(spawnKey) || spawner == nullptr || spawner->staticData == nullptr) {
        // Missions and bosses: their special drops are paid at once.
        if (enemy.specialDrop != nullptr) {
            // Apply takes over this list, so unlike the one rented further down it isn't released
            // here.
            std::unique_ptr<Game::RewardList> special = Core::ListPool<Game::Reward>::Rent();
            enemy.specialDrop->GetSpecialDrops(ctx, *special);
            GameReward::Apply(std::move(special), ctx);
        }
        Trigger(ctx, AnyKillTrigger);
        return;
    }
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    // The first character's multiplier alone scales the drop, and 1.0 leaves it unchanged when
    // there are no characters.
    const double bonus = characters.elems.length > 0 ? characters.elems.data[0]->DropMultiplier() : 1.0;
    std::vector<CharacterRolls> rolls;
    for (int32_t i = 0; i < characters.elems.length; ++i)
        rolls.push_back({characters.elems.data[i]->GetStatValueSafe(Core::StatType::AidKit),
                         characters.elems.data[i]->GetStatValueSafe(Core::StatType::Jackpot)});
    AddKillRewards(*rewards, spawner->staticData->drop, bonus, Game::CheatVariables::Current().resMult, rolls,
                   &DrawInclusive);
    if (spawner->spawnAdditionalItems)
        for (const GameResources::ResourceData& item : spawner->additionalItems)
            Core::Add(*rewards, Game::Reward(item));
    if (enemy.specialDrop != nullptr) {
        std::unique_ptr<Game::RewardList> special = Core::ListPool<Game::Reward>::Rent();
        enemy.specialDrop->GetSpecialDrops(ctx, *special);
        // The entries are copied over before the rented list goes back to the pool.
        for (int32_t i = 0; i < special->length; ++i)
            Core::Add(*rewards, special->data[i]);
        Core::ListPool<Game::Reward>::Release(std::move(special));
    }
    ItemDrop::ItemDropCommand drop;
    drop.hp = enemy.MaxHealth();
    drop.isBoss = spawner->staticData->boss;
    drop.position = position;
    // The list is moved away here, so whatever this kill should pay has to be added above.
    drop.drop = std::move(rewards);
    drop.district = spawner->staticData->district;
    Core::Execute(ctx, std::move(drop));
    Trigger(ctx, Core::StringHash(spawnKey));
    if (auto* users = ctx.Find<User::UserRepository>(); users != nullptr && users->model != nullptr)
        users->model->killsLastMinute += 1;
    Trigger(ctx, AnyKillTrigger);
}

}  // namespace Orvane::Features::EnemyDeath
