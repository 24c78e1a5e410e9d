/*
 * Keeps one table of repository places and registers from it, top to bottom, those that have a
 * create function. The table is also handed out whole, so a reader sees the places that nothing is
 * created for. A check at compile time keeps the numbering and the row order in step.
 */
#include "Features/Initializing/MainNode.h"

#include <iterator>

#include "Features/AB/ABRepository.h"
#include "Features/Cutscene/CutsceneRepository.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Settings/SettingsModel.h"
#include "Features/StatsigAB/StatSigAbRepository.h"

namespace Orvane::Features::Initializing {

namespace {

// Gives each repository type a plain function of one signature, so that the table can hold a
// pointer to it.
template <class T>
void Create(Core::RepositoriesRegistry& registry) {
    registry.Register<T>();
}

// A row with just a number and a name has no create function: it holds its place in the order and
// is skipped at registration. As the table stands, the registered sequence is places 1, 2, 5, 16,
// 30 and 40. Giving a reserved row its function puts that repository between its neighbours
// without renumbering the others.
constexpr RepositoryPlace Order[] = {
    {1, "ABRepository", AB::ABDataKey, &Create<AB::ABRepository>},
    {2, "StatSigAbRepository", StatsigAB::StatSigAbItemsKey, &Create<StatsigAB::StatSigAbRepository>},
    {3, "PlayerRepository"},
    {4, "UserRepository"},
    {5, "GamePropertiesRepository", GameProperties::GamePropertiesDataKey,
     &Create<GameProperties::GamePropertiesRepository>},
    {6, "ActionRepository"},
    {7, "BusinessRepository"},
    {8, "CompanionRepository"},
    {9, "EnemySpawnRepository"},
    {10, "GatesRepository"},
    {11, "TrainingRepository"},
    {12, "EliteTrainingRepository"},
    {13, "ExpensiveTrainingRepository"},
    {14, "ItemDropRepository"},
    {15, "InventoryRepository"},
    {16, "ResourcesRepository", "ResourceDataModel", &Create<GameResources::ResourcesRepository>},
    {17, "LocationRepository"},
    {18, "QuestRepository"},
    {19, "TemporaryLocationRepository"},
    {20, "PlayableResourceRepository"},
    {21, "FreshBusinessRepository"},
    {22, "GunSmithRepository"},
    {23, "HouseRepository"},
    {24, "AdsRepository"},
    {25, "SpecialOffersRepository"},
    {26, "StoreRepository"},
    {27, "MountRepository"},
    {28, "BigGoalRepository"},
    {29, "RateUsRepository"},
    {30, "SettingsRepository", Settings::SettingsDataKey, &Create<Settings::SettingsRepository>},
    {31, "MailBoxRepository"},
    {32, "CrimeGoalsRepository"},
    {33, "HeistRepository"},
    {34, "WorkShopRepository"},
    {35, "LaboratoryRepository"},
    {36, "LaboratoryDungeonRepository"},
    {37, "MansionRepository"},
    {38, "BossesMapRepository"},
    {39, "MiniQuestsRepository"},
    {40, "CutsceneRepository", "CutsceneData,cutscenes_collection", &Create<Cutscene::CutsceneRepository>},
    {41, "ItemsMergeRepository"},
    {42, "GunStoreRepository"},
    {43, "LootCaseRepository"},
};

// An entry moved or dropped by hand would shift the save file's layout silently.
constexpr bool PlacesRunInOrder() {
    // Index 0 must hold place 1. If the row for place 3 were dropped, index 2 would hold place 4
    // where 3 is expected, and the build would stop.
    for (std::size_t i = 0; i < std::size(Order); ++i)
        if (Order[i].place != static_cast<int32_t>(i) + 1)
            return false;
    return true;
}
static_assert(PlacesRunInOrder(), "the repository places must run 1, 2, 3, ... in table order");

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it. It
// includes the rows without a create function.
std::span<const RepositoryPlace> RepositoryOrder() {
    return Order;
}

// Registration follows the table from the top, so moving a row changes which repositories are
// already there when a later one is initialised.
void MainNode::RegisterRepositories(Core::RepositoriesRegistry& registry) {
    for (const RepositoryPlace& entry : Order)
        if (entry.create != nullptr)
            entry.create(registry);
}

}  // namespace Orvane::Features::Initializing
