/*
 * Gathers the string identifiers of what the store sells, as compile-time constants in two
 * separate sets. ProductIds holds the ids under which the purchase service knows the products, and
 * All lists them for its configuration; StoreKeys holds the game's own names for packs and cases.
 * The two sets do not mix: GOLDEN_CASE and SILVER_CASE exist in both with different strings, so
 * using directives for both namespaces would make those names ambiguous. The views point at string
 * literals, which live as long as the program, so they can be kept without a copy.
 */
#pragma once

#include <array>
#include <string_view>

namespace Orvane::Features::Store {

// The store's products; all are consumables.
namespace ProductIds {
// Product models are registered under the hash of this string, and a platform's store knows a
// product by its exact id, so changing one character makes it a different product.
inline constexpr std::string_view CRYSTAL1 = "com.orvanegame.crystal1";
inline constexpr std::string_view CRYSTAL2 = "com.orvanegame.crystal2";
inline constexpr std::string_view CRYSTAL3 = "com.orvanegame.crystal3";
inline constexpr std::string_view CRYSTAL4 = "com.orvanegame.crystal4";
inline constexpr std::string_view CRYSTAL5 = "com.orvanegame.crystal5";
inline constexpr std::string_view CRYSTAL6 = "com.orvanegame.crystal6";
// The constant says BIKER where the id says bike; the string is what the purchase service is
// given, so search for that in purchase records.
inline constexpr std::string_view BIKER_OFFER = "com.orvanegame.bikeoffer";
// Here the name says TIER_UP and the id upgrade, so an id cannot be derived from its constant's
// name.
inline constexpr std::string_view BIKER_TIER_UP_OFFER_1 = "com.orvanegame.bikeupgradeoffer1";
inline constexpr std::string_view BIKER_TIER_UP_OFFER_2 = "com.orvanegame.bikeupgradeoffer2";
inline constexpr std::string_view SPECIAL_OFFER1 = "com.orvanegame.specialoffer1";
inline constexpr std::string_view SPECIAL_OFFER2 = "com.orvanegame.specialoffer2";
inline constexpr std::string_view SPECIAL_OFFER3 = "com.orvanegame.specialoffer3";
inline constexpr std::string_view SPECIAL_OFFER4 = "com.orvanegame.specialoffer4";
inline constexpr std::string_view SPECIAL_OFFER5 = "com.orvanegame.specialoffer5";
inline constexpr std::string_view SPECIAL_OFFER6 = "com.orvanegame.specialoffer6";
inline constexpr std::string_view SPECIAL_OFFER7 = "com.orvanegame.specialoffer7";
inline constexpr std::string_view SPECIAL_OFFER8 = "com.orvanegame.specialoffer8";
inline constexpr std::string_view SPECIAL_OFFER9 = "com.orvanegame.specialoffer9";
inline constexpr std::string_view SPECIAL_OFFER10 = "com.orvanegame.specialoffer10";
inline constexpr std::string_view SPECIAL_OFFER11 = "com.orvanegame.specialoffer11";
inline constexpr std::string_view SPECIAL_OFFER12 = "com.orvanegame.specialoffer12";
inline constexpr std::string_view SPECIAL_OFFER13 = "com.orvanegame.specialoffer13";
inline constexpr std::string_view SPECIAL_OFFER14 = "com.orvanegame.specialoffer14";
inline constexpr std::string_view SPECIAL_OFFER15 = "com.orvanegame.specialoffer15";
inline constexpr std::string_view SPECIAL_OFFER16 = "com.orvanegame.specialoffer16";
inline constexpr std::string_view SPECIAL_OFFER17 = "com.orvanegame.specialoffer17";
inline constexpr std::string_view SPECIAL_OFFER18 = "com.orvanegame.specialoffer18";
// A further product needs its constant, an entry in All and a higher array size: 6 crystals, 3
// bike offers, 19 special offers and 2 cases make 30. Too many entries for the size do not
// compile, but too few do, and leave empty ids at the end.
inline constexpr std::string_view SPECIAL_OFFER19 = "com.orvanegame.specialoffer19";
// Not the same text as StoreKeys::GOLDEN_CASE: this one is for the purchase service, that one is
// the game's key.
inline constexpr std::string_view GOLDEN_CASE = "com.orvanegame.golden_case";
inline constexpr std::string_view SILVER_CASE = "com.orvanegame.silver_case";

// The order the purchase service is configured in.
inline constexpr std::array<std::string_view, 30> All = {CRYSTAL1,
                                                         CRYSTAL2,
                                                         CRYSTAL3,
                                                         CRYSTAL4,
                                                         CRYSTAL5,
                                                         CRYSTAL6,
                                                         BIKER_OFFER,
                                                         BIKER_TIER_UP_OFFER_1,
                                                         BIKER_TIER_UP_OFFER_2,
                                                         SPECIAL_OFFER1,
                                                         SPECIAL_OFFER2,
                                                         SPECIAL_OFFER3,
                                                         SPECIAL_OFFER4,
                                                         SPECIAL_OFFER5,
                                                         SPECIAL_OFFER6,
                                                         SPECIAL_OFFER7,
                                                         SPECIAL_OFFER8,
                                                         SPECIAL_OFFER9,
                                                         SPECIAL_OFFER10,
                                                         SPECIAL_OFFER11,
                                                         SPECIAL_OFFER12,
                                                         SPECIAL_OFFER13,
                                                         SPECIAL_OFFER14,
                                                         SPECIAL_OFFER15,
                                                         SPECIAL_OFFER16,
                                                         SPECIAL_OFFER17,
                                                         SPECIAL_OFFER18,
                                                         SPECIAL_OFFER19,
                                                         GOLDEN_CASE,
                                                         SILVER_CASE};
}  // namespace ProductIds

// Keys of the store's packs and cases.
namespace StoreKeys {
// Spelling differs from group to group: a capital B here, a small i in itemCoins, the singular in
// companionCoin, underscores in the ticket keys. Use the constants rather than typing a key after
// another group's pattern.
inline constexpr std::string_view BUCKS1 = "Bucks1";
inline constexpr std::string_view BUCKS2 = "Bucks2";
inline constexpr std::string_view BUCKS3 = "Bucks3";
inline constexpr std::string_view BUCKS4 = "Bucks4";
inline constexpr std::string_view ITEMCOINS1 = "itemCoins1";
inline constexpr std::string_view ITEMCOINS2 = "itemCoins2";
inline constexpr std::string_view ITEMCOINS3 = "itemCoins3";
inline constexpr std::string_view ITEMCOINS4 = "itemCoins4";
inline constexpr std::string_view COMPANIONCOIN1 = "companionCoin1";
inline constexpr std::string_view COMPANIONCOIN2 = "companionCoin2";
inline constexpr std::string_view COMPANIONCOIN3 = "companionCoin3";
inline constexpr std::string_view COMPANIONCOIN4 = "companionCoin4";
// Each ticket kind has two keys, against four for bucks, item coins and companion coins, so code
// that walks the packs cannot assume four to a group.
inline constexpr std::string_view HEIST_TICKET_1 = "heist_ticket_1";
inline constexpr std::string_view HEIST_TICKET_2 = "heist_ticket_2";
inline constexpr std::string_view LAB_TICKET_1 = "lab_ticket_1";
inline constexpr std::string_view LAB_TICKET_2 = "lab_ticket_2";
// Spelled with loot, which the product id lacks, so neither string can be made from the other by
// adding or cutting a prefix.
inline constexpr std::string_view GOLDEN_CASE = "golden_loot_case";
inline constexpr std::string_view SILVER_CASE = "silver_loot_case";
}  // namespace StoreKeys

}  // namespace Orvane::Features::Store
