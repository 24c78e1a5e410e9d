#include "Features/Initializing/MainNode.h"

#include "Features/AB/ABRepository.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/StatsigAB/StatSigAbRepository.h"

namespace Orvane::Features::Initializing {

// The game's order, 1 to 43. A repository not written yet joins at its own place:
//  1 ABRepository                2 StatSigAbRepository          3 PlayerRepository
//  4 UserRepository              5 GamePropertiesRepository     6 ActionRepository
//  7 BusinessRepository          8 CompanionRepository          9 EnemySpawnRepository
// 10 GatesRepository            11 TrainingRepository          12 EliteTrainingRepository
// 13 ExpensiveTrainingRepository 14 ItemDropRepository         15 InventoryRepository
// 16 ResourcesRepository        17 LocationRepository          18 QuestRepository
// 19 TemporaryLocationRepository 20 PlayableResourceRepository 21 FreshBusinessRepository
// 22 GunSmithRepository         23 HouseRepository             24 AdsRepository
// 25 SpecialOffersRepository    26 StoreRepository             27 MountRepository
// 28 BigGoalRepository          29 RateUsRepository            30 SettingsRepository
// 31 MailBoxRepository          32 CrimeGoalsRepository        33 HeistRepository
// 34 WorkShopRepository         35 LaboratoryRepository        36 LaboratoryDungeonRepository
// 37 MansionRepository          38 BossesMapRepository         39 MiniQuestsRepository
// 40 CutsceneRepository         41 ItemsMergeRepository        42 GunStoreRepository
// 43 LootCaseRepository
void MainNode::RegisterRepositories(Core::RepositoriesRegistry& registry) {
    registry.Register<AB::ABRepository>();                          // 1
    registry.Register<StatsigAB::StatSigAbRepository>();            // 2
    registry.Register<GameProperties::GamePropertiesRepository>();  // 5
}

}  // namespace Orvane::Features::Initializing
