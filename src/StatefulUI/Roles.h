/*
 * Turns each role list into a scoped enumeration, then offers the lists together so that other
 * code can build matching tables from the same text. A list is a macro that applies the macro it
 * is given to each name and number: here that makes enumerators, while RoleUtils.cpp passes its
 * own macros to get names and values. ORVANE_ROLE_ENUMERATIONS pairs each enumeration with its
 * list, and an empty struct stands for each one as a type. Adding an enumeration therefore takes
 * four parts that agree: list, enum, pair and struct.
 */
#pragma once

#include <cstdint>

// The roles that name the controls of a stateful view, one enumeration per kind of control. View data
// stores a role as its number, so a member's number is data: it never changes once views use it. A new
// role takes RoleHash(name) (StatefulUI/RoleHash.h) once, written here as a constant; some members carry
// other numbers, and those stay as they are.
//
// Each list below makes both its enumeration and, in RoleUtils.cpp, the table of its names and values.
// X(name, value); the first member is always Unknown (0): no role set.

#define ORVANE_ROLE_ENUMERATOR(name, value) name = value,

namespace Orvane::StatefulUI {

// The order of a list gives the positions used by RoleUtils, while the number is what views hold.
// PopUpClose stands sixth, so GetIndex turns 1970350488 into 5 and GetValue turns 5 back into
// 1970350488. Inserting a member in the middle shifts the later positions but leaves stored
// numbers valid.
#define ORVANE_SEQUENCE_ROLES(X) \
    X(Unknown, 0)                \
    X(ItemPopUp, -1118548649)    \
    X(Mention, -136910264)       \
    X(RewardItem, -1323612534)   \
    X(PopUpOpen, 981740084)      \
    X(PopUpClose, 1970350488)    \
    X(FadeOut, -1762153792)      \
    X(Timer, 1970350489)

// The fixed int32_t type lets a number read from view data be cast to the enumeration even when no
// member has it, and the result keeps that number.
enum class SequenceRole : int32_t { ORVANE_SEQUENCE_ROLES(ORVANE_ROLE_ENUMERATOR) };

// One member is enough: the table gets one name and one value, there are no pairs to compare, and
// the check in RoleUtils.cpp passes.
#define ORVANE_ANIMATOR_ROLES(X) X(Unknown, 0)

enum class AnimatorRole : int32_t { ORVANE_ANIMATOR_ROLES(ORVANE_ROLE_ENUMERATOR) };

// Numbers have to differ within one list, not between lists. Inventory is 51037994 here, in
// ContainerRole and in InnerComponentRole, and the lookups tell them apart because they are given
// the kind as well. A shared name does not promise a shared number either: Mount is -621863124
// here and 529134542 in InnerComponentRole.
#define ORVANE_BUTTON_ROLES(X)  \
    X(Unknown, 0)               \
    X(Heist, 2045274287)        \
    X(Skin, -2006894529)        \
    X(Reload, -1339961039)      \
    X(Gun, -1985798820)         \
    X(Continue, -1712002915)    \
    X(Close, -1261564850)       \
    X(Upgrade, -686609054)      \
    X(Inventory, 51037994)      \
    X(Companions, 2134001077)   \
    X(ItemAction, -1169111573)  \
    X(Equip, 2092567382)        \
    X(Stats, 1695958589)        \
    X(Recycle, -922666821)      \
    X(Crew, 903556739)          \
    X(Produce, -1792473894)     \
    X(Collect, 1354381428)      \
    X(Disassemble, 830561662)   \
    X(Unequip, 299204879)       \
    X(Evolution, -160202927)    \
    X(Upgrades, -449932925)     \
    X(Increase, 1563780874)     \
    X(Deacrease, -1635935617)   \
    X(Start, -1436209294)       \
    X(Stop, -461013570)         \
    X(Optimize, 1416951385)     \
    X(Achievements, 1716987850) \
    X(Perks, -1893454037)       \
    X(Info, -1502853922)        \
    X(Add, 292745765)           \
    X(Remove, 1388922078)       \
    X(Skip, 2025950741)         \
    X(Cancel, -1936577052)      \
    X(Roll, 204392953)          \
    X(Restock, -2105686509)     \
    X(Store, -1436209333)       \
    X(Wallet, 341981127)        \
    X(Select, -2059327282)      \
    X(RollTen, -1777246800)     \
    X(Settings, 681682073)      \
    X(Restore, 1335657580)      \
    X(MailBox, -585701570)      \
    X(Claim, 969925706)         \
    X(Play, 69878724)           \
    X(Merge, 432125346)         \
    X(Exit, -736432874)         \
    X(Mount, -621863124)        \
    X(MergeAll, -9999999)       \
    X(ExpensiveTraining, -9999998)

// Being scoped, the enumeration can repeat names found in its neighbours, such as Start, which
// ObjectRole also has. Plain enums in one namespace would clash.
enum class ButtonRole : int32_t { ORVANE_BUTTON_ROLES(ORVANE_ROLE_ENUMERATOR) };

// Some numbers lie close together, such as Rewards at -371851142 and Tiers at -371851144, so one
// mistyped digit can select another existing role instead of Unknown. The compile-time check looks
// for equal numbers and does not notice this.
#define ORVANE_CONTAINER_ROLES(X) \
    X(Unknown, 0)                 \
    X(Resources, 191819257)       \
    X(Inventory, 51037994)        \
    X(Stats, 1695958589)          \
    X(Filters, 271449867)         \
    X(Stars, -1436209293)         \
    X(CompanionSlots, 147181049)  \
    X(BusinessStats, -1576021293) \
    X(Actions, 1406331569)        \
    X(Items, -938831642)          \
    X(Consumption, 832266005)     \
    X(Production, -1603737465)    \
    X(Upgrades, -449932925)       \
    X(Perks, -1893454037)         \
    X(Queue, 271030637)           \
    X(Buttons, -405817407)        \
    X(Slots, -858262917)          \
    X(Rewards, -371851142)        \
    X(Tiers, -371851144)

enum class ContainerRole : int32_t { ORVANE_CONTAINER_ROLES(ORVANE_ROLE_ENUMERATOR) };

// Position 1 and number 468777496 both stand for Language, but to different methods: GetValue
// takes the position, GetIndex and GetName take the number. GetName with 1 therefore answers
// Unknown.
#define ORVANE_DROPDOWN_ROLES(X) \
    X(Unknown, 0)                \
    X(Language, 468777496)

enum class DropdownRole : int32_t { ORVANE_DROPDOWN_ROLES(ORVANE_ROLE_ENUMERATOR) };

// The sign is part of the number: Stamina is 623062521 and Weapon is -623062521. Anything that
// stores or copies these numbers has to keep the minus, or one role turns into the other.
#define ORVANE_IMAGE_ROLES(X) \
    X(Unknown, 0)             \
    X(Icon, 446311563)        \
    X(Background, 332801758)  \
    X(SlotIcon, -849082353)   \
    X(Progress, 1837830969)   \
    X(Rarity, 718416693)      \
    X(Detail, 1670969789)     \
    X(Energy, 97264706)       \
    X(Stamina, 623062521)     \
    X(CurrentTier, 32465153)  \
    X(NextTier, 95329123)     \
    X(RarityNext, 489123421)  \
    X(Weapon, -623062521)

// ImageRole::Weapon and InnerComponentRole::Weapon are different types with different numbers, so
// the compiler rejects comparing them directly. Once both are cast to int32_t, that protection is
// gone.
enum class ImageRole : int32_t { ORVANE_IMAGE_ROLES(ORVANE_ROLE_ENUMERATOR) };

// The longest list, where a repeated number is hardest to spot by eye. If FourthStat were given
// Mount's 529134542, the build would stop at the check in RoleUtils.cpp; without that check
// GetIndex would find Mount for both, as it comes first.
#define ORVANE_INNER_COMPONENT_ROLES(X) \
    X(Unknown, 0)                       \
    X(Upgrade, -686609054)              \
    X(UpgradeProduction, -1975219237)   \
    X(UpgradeCapacity, 140739206)       \
    X(Resource, 2051574762)             \
    X(HeadSlot, -1899955172)            \
    X(HandsSlot, 637444052)             \
    X(BodySlot, -90771466)              \
    X(FootsSlot, -192484367)            \
    X(Weapon, -1992731460)              \
    X(Armor, 1635522034)                \
    X(QuestWidget, 1521151176)          \
    X(Manager, -128712621)              \
    X(ConsumedResource, -1369807440)    \
    X(ProducedResource, 1118445738)     \
    X(Item, -1126420587)                \
    X(Mention, -136910264)              \
    X(Inventory, 51037994)              \
    X(EnergyPotion, -1695081487)        \
    X(StaminaPotion, 770358356)         \
    X(StaminaBar, 785596424)            \
    X(ProxyResource, 463585654)         \
    X(LevelWidget, -690744952)          \
    X(AdrenalineRush, 258382815)        \
    X(PumpRage, -405745759)             \
    X(Concentration, -1990858427)       \
    X(AchievementsNotif, -1914707252)   \
    X(UpgradesNotif, -1475178595)       \
    X(FirstStat, 1124058598)            \
    X(SecondStat, -1858615424)          \
    X(ThirdStat, -1337558787)           \
    X(Store, -1436209333)               \
    X(Stars, -1436209293)               \
    X(NewItem, 413867553)               \
    X(Crew, 903556739)                  \
    X(Reward, 2027218411)               \
    X(SpecialOffer, -604526479)         \
    X(Action, -488875260)               \
    X(Subscription, -800292797)         \
    X(Sound, 1554795451)                \
    X(Quality, 918989197)               \
    X(Haptic, 617654707)                \
    X(Music, 1527925909)                \
    X(MailBox, -585701570)              \
    X(Missions, 1897288427)             \
    X(Goals, 391974926)                 \
    X(Gym, -372660709)                  \
    X(AbilityStars, -372660708)         \
    X(Settings, 681682073)              \
    X(Bosses, -1159116381)              \
    X(Timer, -649846341)                \
    X(Recycle, -922666821)              \
    X(MiniQuest, 536760981)             \
    X(Mansion, 1814063545)              \
    X(Decor, 75893211)                  \
    X(Mine, -837447501)                 \
    X(Defeated, -139688084)             \
    X(Claimed, 1203465415)              \
    X(NotRevealed, 956901449)           \
    X(Normal, 1690472495)               \
    X(Mount, 529134542)                 \
    X(FourthStat, 529134533)

enum class InnerComponentRole : int32_t { ORVANE_INNER_COMPONENT_ROLES(ORVANE_ROLE_ENUMERATOR) };

// Numbers need not follow the order of the list: Target, FadeGroup and Debug end in 81, 77 and 79.
// GetIndex scans the whole table instead of relying on sorted values, so a new member can simply
// go at the end.
#define ORVANE_OBJECT_ROLES(X) \
    X(Unknown, 0)              \
    X(ToggleGroup, -416119635) \
    X(Minimap, -676449105)     \
    X(Bar, 696030473)          \
    X(RepeatsBar, 1056603769)  \
    X(Start, -1436209294)      \
    X(Quality, 918989197)      \
    X(ClickArea, -893825635)   \
    X(ScrollRect, 1084219069)  \
    X(Target, 1081293081)      \
    X(FadeGroup, 1081293077)   \
    X(Debug, 1081293079)

enum class ObjectRole : int32_t { ORVANE_OBJECT_ROLES(ORVANE_ROLE_ENUMERATOR) };

// RoleUtils has no named shortcut for this kind or for ScrollerRole; RoleKind::Of with the
// matching attribute type reaches them.
#define ORVANE_SCROLLER_ITEM_ROLES(X) X(Unknown, 0)

enum class ScrollerItemRole : int32_t { ORVANE_SCROLLER_ITEM_ROLES(ORVANE_ROLE_ENUMERATOR) };

#define ORVANE_SCROLLER_ROLES(X) X(Unknown, 0)

enum class ScrollerRole : int32_t { ORVANE_SCROLLER_ROLES(ORVANE_ROLE_ENUMERATOR) };

// Progress has the same number as in ImageRole, and Weight the same as in TextRole. A stored
// number alone thus does not tell its kind; the sort of entry that holds it does.
#define ORVANE_SLIDER_ROLES(X) \
    X(Unknown, 0)              \
    X(Progress, 1837830969)    \
    X(Weight, 1113242290)

enum class SliderRole : int32_t { ORVANE_SLIDER_ROLES(ORVANE_ROLE_ENUMERATOR) };

// From Claimed at 1203465415 the next four members count down by one to NoAbility at 1203465411.
// The number below that, 1203465410, belongs to no member, so GetName answers Unknown for it.
#define ORVANE_STATE_ROLES(X)      \
    X(Unknown, 0)                  \
    X(Main, -756893933)            \
    X(Heist, 2045274287)           \
    X(Default, -728703673)         \
    X(Equipped, 1335001261)        \
    X(Active, 720978296)           \
    X(Inactive, 1846040003)        \
    X(Common, -1441698959)         \
    X(Uncommon, -1448901612)       \
    X(Rare, -1966746966)           \
    X(Automated, -1663060908)      \
    X(InUse, -58355724)            \
    X(CanCollect, 145688586)       \
    X(Recycle, -922666821)         \
    X(Exercise, -1846638268)       \
    X(Epic, 957258807)             \
    X(Legendary, 476721239)        \
    X(Immortal, -340126291)        \
    X(Mythical, 820080347)         \
    X(Item, -1126420587)           \
    X(Selected, -139000859)        \
    X(Claimed, 1203465415)         \
    X(AbilityUnlocked, 1203465414) \
    X(AbilityLocked, 1203465413)   \
    X(HasAbility, 1203465412)      \
    X(NoAbility, 1203465411)       \
    X(NotClaimed, -1610534940)     \
    X(NotSelected, 228492334)      \
    X(Unlocked, 228492339)         \
    X(Locked, 223492349)           \
    X(Visible, 230203940)          \
    X(Invisible, 230203941)        \
    X(Preview, 240203942)          \
    X(Maxxed, 240203945)

enum class StateRole : int32_t { ORVANE_STATE_ROLES(ORVANE_ROLE_ENUMERATOR) };

// A stored 0 and a number missing from the list are both named Unknown. To tell an unset role from
// an unrecognised one, compare the number itself with 0.
#define ORVANE_TEXT_INPUT_ROLES(X) \
    X(Unknown, 0)                  \
    X(Opinion, 1733269576)

enum class TextInputRole : int32_t { ORVANE_TEXT_INPUT_ROLES(ORVANE_ROLE_ENUMERATOR) };

// Numbers carry no rank: First, Second and Third are -832196233, -832196251 and -832196299, so
// sorting by number would reverse them. Use GetIndex where list order matters.
#define ORVANE_TEXT_ROLES(X)           \
    X(Unknown, 0)                      \
    X(Heist, 2045274287)               \
    X(Ammo, 1730070252)                \
    X(Title, -1859700480)              \
    X(UpgradeCost, 1299969735)         \
    X(Level, 1594932300)               \
    X(Value, 1803358415)               \
    X(Equip, 2092567382)               \
    X(Description, 873740972)          \
    X(NewText, -930241495)             \
    X(Rarity, 718416693)               \
    X(Timer, -649846341)               \
    X(Production, -1603737465)         \
    X(Duration, 1233610838)            \
    X(Duplicates, 365272084)           \
    X(Energy, 97264706)                \
    X(Stamina, 623062521)              \
    X(Weight, 1113242290)              \
    X(EnergyConsumption, -2018703041)  \
    X(EnergyRegen, -1462287143)        \
    X(StaminaRegen, 416931628)         \
    X(Power, 1601850651)               \
    X(Repeats, -163422422)             \
    X(MaxWeight, 832453376)            \
    X(PumpRage, -405745759)            \
    X(Amount, 236364850)               \
    X(SkipCost, -304084856)            \
    X(NextValue, 388017100)            \
    X(Exp, 1193423041)                 \
    X(RollCost, 1128053404)            \
    X(RollLevel, 458769195)            \
    X(Tier, 1985544682)                \
    X(RollCostTen, 985292297)          \
    X(Rate, -1966746968)               \
    X(AbilityDescription, -1966746967) \
    X(SkipText, -297178786)            \
    X(Time, -837446999)                \
    X(NextLevel, -837446988)           \
    X(Daily, 612345253)                \
    X(Instantly, 83219623)             \
    X(First, -832196233)               \
    X(Second, -832196251)              \
    X(Third, -832196299)               \
    X(TierText, -832196300)

// The Role field of a TextReference starts at 0, so an entry nobody filled in casts to Unknown.
enum class TextRole : int32_t { ORVANE_TEXT_ROLES(ORVANE_ROLE_ENUMERATOR) };

// Seven members take positions 0 to 6. GetValue gives 28851923, Heads, for position 6 and 0 for
// position 7, instead of reading past the table.
#define ORVANE_TOGGLE_ROLES(X) \
    X(Unknown, 0)              \
    X(All, -63484587)          \
    X(Weapons, 1671596741)     \
    X(Foots, -676716907)       \
    X(Bodies, -1959296042)     \
    X(Hands, 949732048)        \
    X(Heads, 28851923)

enum class ToggleRole : int32_t { ORVANE_TOGGLE_ROLES(ORVANE_ROLE_ENUMERATOR) };

#define ORVANE_VIDEO_PLAYER_ROLES(X) X(Unknown, 0)

// An enumeration has to stand above the #undef that follows, because its list needs
// ORVANE_ROLE_ENUMERATOR at the point where the enum expands it.
enum class VideoPlayerRole : int32_t { ORVANE_VIDEO_PLAYER_ROLES(ORVANE_ROLE_ENUMERATOR) };

#undef ORVANE_ROLE_ENUMERATOR

// Every enumeration with its list: X(EnumerationName, LIST).
#define ORVANE_ROLE_ENUMERATIONS(X)                     \
    X(SequenceRole, ORVANE_SEQUENCE_ROLES)              \
    X(AnimatorRole, ORVANE_ANIMATOR_ROLES)              \
    X(ButtonRole, ORVANE_BUTTON_ROLES)                  \
    X(ContainerRole, ORVANE_CONTAINER_ROLES)            \
    X(DropdownRole, ORVANE_DROPDOWN_ROLES)              \
    X(ImageRole, ORVANE_IMAGE_ROLES)                    \
    X(InnerComponentRole, ORVANE_INNER_COMPONENT_ROLES) \
    X(ObjectRole, ORVANE_OBJECT_ROLES)                  \
    X(ScrollerItemRole, ORVANE_SCROLLER_ITEM_ROLES)     \
    X(ScrollerRole, ORVANE_SCROLLER_ROLES)              \
    X(SliderRole, ORVANE_SLIDER_ROLES)                  \
    X(StateRole, ORVANE_STATE_ROLES)                    \
    X(TextInputRole, ORVANE_TEXT_INPUT_ROLES)           \
    X(TextRole, ORVANE_TEXT_ROLES)                      \
    X(ToggleRole, ORVANE_TOGGLE_ROLES)                  \
    X(VideoPlayerRole, ORVANE_VIDEO_PLAYER_ROLES)

// The role kinds, each tied to its enumeration by RoleKind::Of (StatefulUI/RoleUtils.h). They carry no
// data: a kind is named by its type.
struct SequenceRoleAttribute {};
// The name has to be the enumeration's name plus Attribute, since the macros in RoleUtils.h and
// RoleUtils.cpp paste the two together. Renaming only the struct stops the build there.
struct AnimatorRoleAttribute {};
// RoleKind::Of takes this type, not ButtonRole. Of<ButtonRole>() compiles too, but it uses the
// general template and returns a kind without an enumeration, for which GetName answers Unknown
// whatever the number.
struct ButtonRoleAttribute {};
struct ContainerRoleAttribute {};
struct DropdownRoleAttribute {};
struct ImageRoleAttribute {};
struct InnerComponentRoleAttribute {};
struct ObjectRoleAttribute {};
struct ScrollerItemRoleAttribute {};
struct ScrollerRoleAttribute {};
struct SliderRoleAttribute {};
// Kinds compare by the table they point to, so two StateRole kinds are equal and a StateRole kind
// differs from a TextRole one. Kinds without an enumeration all hold null and equal each other.
struct StateRoleAttribute {};
struct TextInputRoleAttribute {};
struct TextRoleAttribute {};
struct ToggleRoleAttribute {};
// The struct alone does not connect a kind to its table; its pair in ORVANE_ROLE_ENUMERATIONS
// does. With the pair left out, Of would still compile and return a kind without an enumeration.
struct VideoPlayerRoleAttribute {};

}  // namespace Orvane::StatefulUI
