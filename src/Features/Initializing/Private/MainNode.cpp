
/*
 * Holds the fixed table of the game's repositories and registers them from it. Each row pairs a
 * place, a name and a save key with a pointer to a function that registers one concrete type.
 * RegisterRepositories walks the rows from first to last and calls those functions, so the row
 * order is the registration order. RepositoryOrder hands out a view of the same table, which keeps
 * readers of the order and the registration itself in step. A compile-time check ties the written
 * place numbers to the row positions.
 */
#include "Features/Initializing/Private/MainNode.h"
#include <iterator>
#include "Features/AB/ABRepository.h"
#include "Features/Actions/ActionRepository.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/BigGoal/BigGoalRepository.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Companions/CompanionRepository.h"
#include "Features/CrimeGoals/CrimeGoalsModel.h"
#include "Features/Cutscene/CutsceneRepository.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/Enemies/EnemySpawnRepository.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/GunStore/GunStoreRepository.h"
#include "Features/Heist/HeistRepository.h"
#include "Features/House/HouseRepository.h"
#include "Features/Inventory/InventoryRepository.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/ItemDrop/ItemDropRepository.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Features/Laboratory/LaboratoryRepository.h"
#include "Features/LaboratoryDungeon/LaboratoryDungeonRepository.h"
#include "Features/Location/LocationRepository.h"
#include "Features/Location/Temporary/TemporaryLocationRepository.h"
#include "Features/LootCase/LootCaseRepository.h"
#include "Features/MailBox/MailBoxRepository.h"
#include "Features/Mansion/MansionRepository.h"
#include "Features/MiniQuest/MiniQuestsModel.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/PlayableResources/PlayableResourceRepository.h"
#include "Features/Quests/QuestRepository.h"
#include "Features/RateUs/RateUsRepository.h"
#include "Features/Settings/SettingsModel.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Features/StatsigAB/StatSigAbRepository.h"
#include "Features/Store/StoreRepository.h"
#include "Features/Training/TrainingRepository.h"
#include "Features/User/UserRepository.h"
#include "Features/Workshop/WorkShopRepository.h"

namespace Orvane::Features::Initializing {

namespace {

// Turns a repository type into an ordinary function. Every instance has the same signature, so
// &Create<AB::ABRepository> and &Create<LootCase::LootCaseRepository> fit the same pointer field
// although their types differ. Taking the address registers nothing; that happens when the node
// calls the pointer.
template <class T>
void Create(Core::RepositoriesRegistry& registry) {
    registry.Register<T>();
}

// The position of a row is a contract, because creation, initialisation and the save layout follow
// it. InventoryRepository at 15 may use PlayerRepository at 3 in its Init, but not
// ResourcesRepository at 16, which is registered later. A new repository therefore goes at the end
// with the next number, 44, unless a change of the save order is intended. Registration reads just
// the create pointer; name and saveKey serve those who read the table through RepositoryOrder.
// Rows 17 and 40 put two names, separated by a comma, into one saveKey string.
constexpr RepositoryPlace Order[] = {
    {1, "ABRepository", AB::ABDataKey, &Create<AB::ABRepository>},
    {2, "StatSigAbRepository", StatsigAB::StatSigAbItemsKey, &Create<StatsigAB::StatSigAbRepository>},
    {3, "PlayerRepository", Inventory::PlayerRepository::SaveKey, &Create<Inventory::PlayerRepository>},
    {4, "UserRepository", User::UserDataKey, &Create<User::UserRepository>},
    {5, "GamePropertiesRepository", GameProperties::GamePropertiesDataKey,
     &Create<GameProperties::GamePropertiesRepository>},
    {6, "ActionRepository", Actions::ActionsDataKey, &Create<Actions::ActionRepository>},
    {7, "BusinessRepository", Business::BusinessesKey, &Create<Business::BusinessRepository>},
    {8, "CompanionRepository", "CompanionDataModel", &Create<Companions::CompanionRepository>},
    {9, "EnemySpawnRepository", "SpawnDataModel", &Create<Enemies::EnemySpawnRepository>},
    {10, "GatesRepository", Gates::GatesKey, &Create<Gates::GatesRepository>},
    {11, "TrainingRepository", Training::TrainingsKey, &Create<Training::TrainingRepository>},
    {12, "EliteTrainingRepository", EliteTraining::EliteTrainingDataKey,
     &Create<EliteTraining::EliteTrainingRepository>},
    {13, "ExpensiveTrainingRepository", ExpensiveTraining::ExpensiveTrainingsKey,
     &Create<ExpensiveTraining::ExpensiveTrainingRepository>},
    {14, "ItemDropRepository", ItemDrop::ItemDropsKey, &Create<ItemDrop::ItemDropRepository>},
    {15, "InventoryRepository", Inventory::InventoryDataKey, &Create<Inventory::InventoryRepository>},
    {16, "ResourcesRepository", "ResourceDataModel", &Create<GameResources::ResourcesRepository>},
    {17, "LocationRepository", "LocationDataModels, CurrentLocationDataModel",
     &Create<Location::LocationRepository>},
    {18, "QuestRepository", Quests::QuestsDataKey, &Create<Quests::QuestRepository>},
    {19, "TemporaryLocationRepository", Location::TemporaryLocationDataKey,
     &Create<Location::TemporaryLocationRepository>},
    {20, "PlayableResourceRepository", PlayableResources::PlayableResourcesDataKey,
     &Create<PlayableResources::PlayableResourceRepository>},
    {21, "FreshBusinessRepository", FreshBusiness::BusinessDataModelKey,
     &Create<FreshBusiness::FreshBusinessRepository>},
    {22, "GunSmithRepository", GunSmith::GunSmithDataKey, &Create<GunSmith::GunSmithRepository>},
    {23, "HouseRepository", House::HouseDataKey, &Create<House::HouseRepository>},
    {24, "AdsRepository", Ads::AdsDataKey, &Create<Ads::AdsRepository>},
    {25, "SpecialOffersRepository", SpecialOffers::SpecialOffersDataKey,
     &Create<SpecialOffers::SpecialOffersRepository>},
    {26, "StoreRepository", Store::StoreDataKey, &Create<Store::StoreRepository>},
    {27, "MountRepository", Mounts::MountDataKey, &Create<Mounts::MountRepository>},
    {28, "BigGoalRepository", BigGoal::BigGoalDataKey, &Create<BigGoal::BigGoalRepository>},
    {29, "RateUsRepository", RateUs::RateUsDataKey, &Create<RateUs::RateUsRepository>},
    {30, "SettingsRepository", Settings::SettingsDataKey, &Create<Settings::SettingsRepository>},
    {31, "MailBoxRepository", MailBox::MailBoxDataKey, &Create<MailBox::MailBoxRepository>},
    {32, "CrimeGoalsRepository", "CrimeGoalsData", &Create<CrimeGoals::CrimeGoalsRepository>},
    {33, "HeistRepository", Heist::HeistDataKey, &Create<Heist::HeistRepository>},
    {34, "WorkShopRepository", Workshop::WorkshopDataKey, &Create<Workshop::WorkShopRepository>},
    {35, "LaboratoryRepository", Laboratory::LaboratoryDataKey, &Create<Laboratory::LaboratoryRepository>},
    {36, "LaboratoryDungeonRepository", LaboratoryDungeon::LaboratoryDungeonDataKey,
     &Create<LaboratoryDungeon::LaboratoryDungeonRepository>},
    {37, "MansionRepository", Mansion::MansionDataKey, &Create<Mansion::MansionRepository>},
    {38, "BossesMapRepository", BossesMap::BossesMapDataKey, &Create<BossesMap::BossesMapRepository>},
    {39, "MiniQuestsRepository", "MiniQuestsData", &Create<MiniQuest::MiniQuestsRepository>},
    {40, "CutsceneRepository", "CutsceneData, cutscenes_collection", &Create<Cutscene::CutsceneRepository>},
    {41, "ItemsMergeRepository", ItemsMerge::ItemsMergeDataKey, &Create<ItemsMerge::ItemsMergeRepository>},
    {42, "GunStoreRepository", GunStore::GunStoreDataKey, &Create<GunStore::GunStoreRepository>},
    {43, "LootCaseRepository", LootCase::LootCasesKey, &Create<LootCase::LootCaseRepository>},
};

// An entry moved or dropped by hand would shift the save file's layout silently.
constexpr bool PlacesRunInOrder() {
    // Row i must carry place i + 1: the first row has 1 and the last, at index 42, has 43.
    // Swapping rows 16 and 17 puts place 17 at index 15, where 16 is expected, and the result is
    // false. The cast keeps the comparison between signed values of the same width.
    for (std::size_t i = 0; i < std::size(Order); ++i)
        if (Order[i].place != static_cast<int32_t>(i) + 1)
            return false;
    return true;
}
// Stops the build on a mismatch, so nothing is checked at run time. It compares numbers with
// positions only: a row inserted in the middle passes once the rows after it are renumbered, yet
// it still moves them all in the save order.
static_assert(PlacesRunInOrder(), "the repository places must run 1, 2, 3, ... in table order");

}  // namespace

// The span refers to the table itself and copies nothing. The table has static storage, so the
// view stays valid for the whole run of the program, and its length follows the number of rows.
std::span<const RepositoryPlace> RepositoryOrder() {
    return Order;
}

void MainNode::RegisterRepositories(Core::RepositoriesRegistry& registry) {
    // Calls run strictly in row order, since later repositories may rely on earlier ones. A row
    // with a null create is passed over without disturbing the others, which lets a place be
    // reserved in advance; at present all rows have a function.
    for (const RepositoryPlace& entry : Order)
        if (entry.create != nullptr)
            entry.create(registry);
}

}  // namespace Orvane::Features::Initializing
