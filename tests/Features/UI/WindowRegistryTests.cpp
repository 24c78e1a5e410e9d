/*
 * Pins the table of windows that the features register: the key of each, its root template and its
 * pool settings. One test copies the registry into a map and compares it whole, so a missing,
 * extra or altered window fails. The other registers windows again and checks that an equal
 * declaration changes nothing, while a clashing or incomplete one throws and leaves the table as
 * it was. The registry is shared by the whole process, so both tests start by registering the
 * features and rely on that being repeatable.
 */
#include "Game/UI/WindowRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "Features/AB/ABPresenter.h"
#include "Features/FeatureTypes.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::UI {
namespace {

// The compared part of a declaration, flattened so that the defaulted equality covers it field by
// field. Rows that give only a template keep the defaults: {"UI/HUD"} means no warm-up and an
// amount of 0.
struct Declared {
    std::string templateKey;
    bool warmUp = false;
    int32_t amount = 0;
    bool operator==(const Declared&) const = default;
};

// Every window the game opens is declared by its feature, with the root template and pool the boot
// made for it when the windows were listed in one place.
TEST(WindowRegistry, EachFeatureDeclaresItsWindowsWithTheirTemplatesAndPools) {
    // May have run already in this process, for another test. The check below that keys are unique
    // therefore also shows that a repeat adds no second entry.
    RegisterFeatureTypes();
    std::map<std::string, Declared> declared;
    for (const WindowRegistry::Entry& entry : WindowRegistry::Windows()) {
        // A map keeps the first of two equal keys and drops the second, so the comparison at the
        // end could not see a duplicate. The flag returned by emplace catches it here and names
        // the key.
        EXPECT_TRUE(
            declared
                .emplace(entry.window.key, Declared{entry.window.templateKey, entry.window.pool.warmUp,
                                                    entry.window.pool.amount})
                .second)
            << entry.window.key << " is declared once";
        // Each factory is really called, without a context or a booted game, and its presenter is
        // dropped at once.
        EXPECT_NE(entry.makePresenter(), nullptr);
    }
    // A window added to a feature, or given another template or pool, needs its row changed here
    // too. The order of rows is free, since the map sorts by key. Only PopUp asks for a warm pool,
    // of one object.
    const std::map<std::string, Declared> expected = {
        {"HUD", {"UI/HUD"}},
        {"PopUp", {"UI/PopUp", true, 1}},
        {"Reward", {"UI/Reward"}},
        {"Rewards", {"UI/Rewards"}},
        {"MergeReward", {"UI/MergeReward"}},
        {"ItemAbilityPopUp", {"UI/ItemAbilityPopUp"}},
        {"Inventory", {"Inventory/InventoryView"}},
        {"InventoryItem", {"Inventory/ItemView"}},
        {"WeaponModsView", {"Inventory/WeaponModsView"}},
        {"ItemSlotUnlockView", {"Inventory/ItemSlotUnlockView"}},
        {"Stats", {"Inventory/StatsView"}},
        {"StatInfoView", {"Inventory/StatInfoView"}},
        {"SpecialOfferView", {"SpecialOffers/SpecialOfferView"}},
        {"MailboxView", {"MailBox/MailboxView"}},
        {"RateUs", {"RateUs/RateUsView"}},
        {"Recycle", {"UI/Recycle"}},
        {"ChancesView", {"UI/ChancesView"}},
        {"Wasted", {"UI/Wasted"}},
        {"BindTest", {"UI/BindTest"}},
        {"CloseScreen", {"UI/CloseScreen"}},
        {"ReturnResources", {"UI/ReturnResources"}},
        {"Focus", {"UI/Focus"}},
        {"Dialogue", {"UI/Dialogue"}},
        {"ABView", {"AB/ABView"}},
        {"AdView", {"Ads/AdView"}},
        {"WalletView", {"GameResources/WalletView"}},
        {"CrystalBuyView", {"Store/CrystalBuyView"}},
        {"ResourceBuyView", {"Store/ResourceBuyView"}},
        {"StoreView", {"Store/StoreView"}},
        {"Training", {"Training/TrainingView"}},
        {"GymHud", {"Gym/GymHud"}},
        {"GymExerciseReward", {"Gym/GymExerciseReward"}},
        {"GymAchievements", {"Gym/GymAchievements"}},
        {"LevelUp", {"Gym/LevelUp"}},
        {"PerkDescription", {"Gym/PerkDescription"}},
        {"GymUpgrades", {"Gym/GymUpgrades"}},
        {"FreshBusinessView", {"FreshBusiness/FreshBusinessView"}},
        {"Quests", {"Quests/QuestsView"}},
        {"EliteTraining", {"EliteTraining/EliteTrainingView"}},
        {"GunSmithView", {"GunSmith/GunSmithView"}},
        {"SettingsView", {"Settings/SettingsView"}},
        {"RestoredView", {"Settings/RestoredView"}},
        {"DungeonWasted", {"Heist/DungeonWasted"}},
        {"Companions", {"Companions/CompanionsView"}},
        {"Companion", {"Companions/CompanionView"}},
        {"HouseView", {"House/HouseView"}},
        {"Business", {"Business/BusinessView"}},
        {"SelectManager", {"Business/SelectManagerView"}},
        {"GangUnitHire", {"GangHire/GangUnitHireView"}},
        {"ItemsMergeView", {"ItemsMerge/ItemsMergeView"}},
        {"WorkshopView", {"Workshop/WorkshopView"}},
        {"GunStoreView", {"GunStore/GunStoreView"}},
        {"LootCasesView", {"LootCase/LootCasesView"}},
        {"Mount", {"Mounts/MountView"}},
    };
    EXPECT_EQ(declared, expected);
}

// A presenter type that no feature registers, so using it under a taken key is a clash.
class OtherPopUp final : public BasePresenter {};

// Registration runs again for every game in a process: the same declaration is welcome, a clash is not.
TEST(WindowRegistry, TheSameWindowAgainIsKeptAndAClashIsRefused) {
    RegisterFeatureTypes();
    // Counted after the features are in, so any later growth comes from the calls below.
    const std::size_t windows = WindowRegistry::Windows().size();
    // Goes through the builder function of the AB feature, so the declaration equals the
    // registered one and the count stays put.
    RegisterWindow<AB::ABPresenter>(&AB::BuildABWindow);
    EXPECT_EQ(WindowRegistry::Windows().size(), windows);

    // Key and template are those of the registered pop-up; the presenter type is not.
    EXPECT_THROW(RegisterWindow<OtherPopUp>(WindowDeclaration{"PopUp", "UI/PopUp"}), std::invalid_argument)
        << "another presenter under a key taken";
    // Here the presenter type is the registered one and the template differs.
    EXPECT_THROW(RegisterWindow<MessagePopUpPresenter>(WindowDeclaration{"PopUp", "UI/Other"}),
                 std::invalid_argument)
        << "another template under a key taken";
    // An empty key is refused even though the template is given, and on the next line an empty
    // template even though the key is free.
    EXPECT_THROW(RegisterWindow<OtherPopUp>(WindowDeclaration{"", "UI/Other"}), std::invalid_argument);
    EXPECT_THROW(RegisterWindow<OtherPopUp>(WindowDeclaration{"Other", ""}), std::invalid_argument);
    EXPECT_EQ(WindowRegistry::Windows().size(), windows) << "a refused window leaves nothing behind";
}

}  // namespace
}  // namespace Orvane::Features::UI
