/*
 * Shows one item in its own window and carries out what its buttons ask: equip or unequip,
 * upgrade, recycle. The model has to be set before Bind, which fills the name, rarity and ability
 * and subscribes to the item's level, its update flag and the player's resources. Those
 * subscriptions lead to Refresh, which rewrites the level, cost, buttons, stats and perks.
 * StatRows chooses and orders the stat lines and FillStatView writes each one, while SetUpModSlot
 * does the same for a weapon's mod slots.
 */
#include "Features/Inventory/Private/ItemPresenter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Saving/SaveCommands.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/InventoryViewCommand.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/Private/InventoryWindowKit.h"
#include "Features/Items/IRecycleWindow.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Game/ItemDataModel.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/StyleConfigs.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/LocalizationUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Inventory {

using Core::StatType;
using Items::ItemType;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::ImageRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::LocalizationUtils;
using StatefulUI::StatefulComponent;
using StatefulUI::StateRole;
using StatefulUI::TextRole;

using namespace WindowKit;

namespace {

void UpdatePreview(Core::GameContext& ctx) {
    Preview(ctx, InventoryCommandType::Update);
}

Engine::Button* ButtonOf(StatefulComponent& view, ButtonRole role) {
    StatefulUI::ButtonReference* reference = view.GetButton(role);
    return reference != nullptr ? reference->Button.Get() : nullptr;
}

// Six hex digits for rich text, without alpha. Channels are clamped first, so a colour outside 0
// to 1 can't produce extra digits or a minus sign; 0.5 gives 127.5, rounds to 128 and prints as
// 80.
std::string Hex(const Engine::Color& color) {
    const auto byte = [](float c) {
        return static_cast<int32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Tagged(const Game::UI::RarityConfig& style) {
    const std::string hex = Hex(style.color);
    return fmt::format("<sprite name=\"Square\" color=#{}> <color=#{}>{}</color>", hex, hex, style.title);
}

// Null when there is no config or it has no entry for the rarity. Callers rely on this to pass
// numbers that may match no rarity, such as an unlock tier of 0 less one.
const Game::UI::RarityConfig* StyleOf(const Game::UI::RaritiesConfig* rarities, int32_t rarity) {
    if (rarities == nullptr)
        return nullptr;
    auto found = rarities->find(static_cast<Rarity>(rarity));
    return found != rarities->end() ? &found->second : nullptr;
}

// Rows for apparel that shows what the next rarity unlocks.
std::unique_ptr<Core::StatModifier> Placeholder(int32_t unlockAtTier) {
    // Value 0 at any level and an empty name: only UnlockAtTier matters to the row. The Base type
    // also keeps FillStatView from adding a next-level value.
    auto modifier = std::make_unique<Core::StatModifier>(
        std::string(), StatType::Damage, [](int32_t) { return 0.0; }, Core::StatModType::Base);
    modifier->UnlockAtTier = unlockAtTier;
    return modifier;
}

const Core::StatModifier& FakeBlockUncommonStat() {
    // Built once and kept for the whole run, because StatRows hands out plain pointers and nobody
    // frees them.
    static const std::unique_ptr<Core::StatModifier> row = Placeholder(2);
    return *row;
}

const Core::StatModifier& FakeBlockRareStat() {
    static const std::unique_ptr<Core::StatModifier> row = Placeholder(3);
    return *row;
}

}  // namespace

// A list of what may be shown: a stat type not named here stays hidden, so a new one has to be
// added before players can see it. Speed counts on boots alone.
bool ItemPresenter::StatIsVisible(StatType stat, ItemType itemType) {
    switch (stat) {
        case StatType::Damage:
        case StatType::Health:
        case StatType::Regen:
        case StatType::AttackRange:
        case StatType::AttackRate:
        case StatType::CritChance:
        case StatType::CritMult:
        case StatType::Defense:
        case StatType::AdditionalDropMultiplier:
        case StatType::LifeStealPercent:
        case StatType::LifeStealFlat:
        case StatType::ResistancePercent:
        case StatType::EvasionChance:
        case StatType::AdditionalAttackSpeed:
        case StatType::BonusSequentialShotChance:
            return true;
        case StatType::Speed:
            return itemType == ItemType::Boots;
        default:
            return false;
    }
}

// Lower comes first. Speed on boots gets -1 and leads; unlock tiers below 2 all become 0, as they
// need no unlocking; from 2 up the tier itself is the rank, so a tier 3 stat follows a tier 2 one.
int32_t ItemPresenter::GetStatPriority(StatType stat, ItemType itemType, int32_t unlockAtTier) {
    if (stat == StatType::Speed && itemType == ItemType::Boots)
        return -1;
    return unlockAtTier < 2 ? 0 : unlockAtTier;
}

// The rows borrow from item.statModifiers and from the static placeholders, so the result must not
// outlive the item or a change to its modifiers.
std::vector<const Core::StatModifier*> ItemPresenter::StatRows(const Items::ItemModel& item) {
    const ItemType type = item.staticData->type;
    const int32_t level = item.Level();
    std::vector<const Core::StatModifier*> rows;
    for (const auto& modifier : item.statModifiers) {
        const auto stat = static_cast<StatType>(modifier->statType);
        if (!StatIsVisible(stat, type) || modifier->value == 0.0)
            continue;
        // An "Infinite" value stays hidden while the next level keeps it.
        if (modifier->value == -1.0 && modifier->GetValueAtLevel(level + 1) == -1.0)
            continue;
        rows.push_back(modifier.get());
    }
    // Stable, so stats of equal priority keep the order in which the item lists them.
    std::stable_sort(rows.begin(), rows.end(),
                     [type](const Core::StatModifier* a, const Core::StatModifier* b) {
                         return GetStatPriority(static_cast<StatType>(a->statType), type, a->UnlockAtTier) <
                                GetStatPriority(static_cast<StatType>(b->statType), type, b->UnlockAtTier);
                     });
    // Added after the filter, which would drop them for their value of 0, and after the sort, so
    // they stay last. A common item teases tier 2 and an uncommon one tier 3; other rarities and
    // weapons get none.
    if (type != ItemType::Weapon) {
        const Rarity rarity = item.RarityFromTier();
        if (rarity == Rarity::Common)
            rows.push_back(&FakeBlockUncommonStat());
        else if (rarity == Rarity::Uncommon)
            rows.push_back(&FakeBlockRareStat());
    }
    return rows;
}

// Gives a coloured square and the rarity's title rather than stars, or an empty string when the
// rarity has no style.
std::string ItemPresenter::BuildStarsString(const UI::RaritiesConfig* rarities, int32_t rarity) {
    const Game::UI::RarityConfig* style = StyleOf(rarities, rarity);
    return style != nullptr ? Tagged(*style) : std::string();
}

void ItemPresenter::Bind(Core::GameContext& context, UI::UIView& root) {
    BasePresenter::Bind(context, root);
    if (root.view == nullptr || model == nullptr || model->data == nullptr)
        return;
    StatefulComponent& window = *root.view;
    Items::ItemModel& item = *model;
    const Items::ItemStaticData& kind = *item.staticData;
    // Opening the window counts as having seen the item. The flag is written only if it was set,
    // and before the subscriptions below are made.
    if (item.data->newItem->Value())
        item.data->newItem->Value(false);

    // Level, update flag and resources all lead to the same Refresh, since the cost's colour and
    // the upgrade buttons depend on what the player owns as well as on the item.
    Subscribe<int32_t>(*item.data->level, [this](const int32_t&, const int32_t&) { Refresh(); });
    Subscribe<bool>(*item.data->update, [this](const bool&, const bool&) { Refresh(); });
    Subscribe<void>(GameResources::ResourcesRepository::Of(context), [this] { Refresh(); });
    Subscribe<bool>(item.canUpgrade, [view = &window](const bool&, const bool& can) {
        if (StatefulComponent* mention = view->GetInnerComponent(InnerComponentRole::Mention))
            mention->SetState(can ? StateRole::Active : StateRole::Inactive);
    });
    OnClick(window, ButtonRole::Close, [this, ctx = &context] {
        PlayClick(*ctx);
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Close(*this, *ctx);
    });
    OnClick(window, ButtonRole::Equip, [this] { ToggleEquip(); });
    window.SetState(item.equipped ? StateRole::Equipped : StateRole::Default);

    auto* players = context.Find<PlayerRepository>();
    // Mod slots belong to the player and not to the weapon, so they are listed only for the weapon
    // in use.
    if (item.equipped && kind.type == ItemType::Weapon && players != nullptr && players->model != nullptr) {
        window.SetState(StateRole::Item);
        if (StatefulUI::ContainerReference* slots = window.GetContainer(ContainerRole::Items)) {
            PlayerModel* player = players->model;
            slots->container->SetData(
                context, static_cast<int32_t>(player->weaponModSlotModels.size()),
                [this, player](StatefulComponent& element, int32_t index) {
                    WeaponMods::WeaponModSlotModel* slot =
                        player->weaponModSlotModels[static_cast<size_t>(index)].get();
                    // Each cell listens to its own slot, so fitting or removing a mod redraws that
                    // cell and not the whole window.
                    Subscribe<bool>(*slot->data->equipped,
                                    [this, slot, view = &element](const bool&, const bool&) {
                                        SetUpModSlot(*slot, *view);
                                    });
                },
                true);
        }
    }

    StatefulUISupport::SetImage(window, ImageRole::Icon, kind.icon, context);
    window.SetText(TextRole::Title, LocalizationUtils::GetPhrase("ITEM_" + kind.key + "_NAME", ""));
    window.SetText(TextRole::Description,
                   LocalizationUtils::GetPhrase("ITEM_" + kind.key + "_DESCRIPTION", ""));
    const auto* rarities = context.Find<UI::RaritiesConfig>();
    // Tiers count one above rarities, hence the minus one: an ability that unlocks at tier 3 shows
    // the style of rarity 2. The lock sprite gives way to a dash once it is unlocked.
    window.SetText(TextRole::AbilityDescription,
                   std::string(item.AbilityUnlocked() ? "- " : "<sprite name=Lock> ") +
                       LocalizationUtils::GetPhrase("ITEM_" + kind.key + "_ABILITY_DESCRIPTION", "") + " (" +
                       BuildStarsString(rarities, kind.abilityUnlockTier - 1) + ")");
    const Rarity rarity = item.RarityFromTier();
    // With no style for the rarity, the view keeps the colours it already has.
    if (const Game::UI::RarityConfig* style = StyleOf(rarities, static_cast<int32_t>(rarity))) {
        Tint(window, ImageRole::Background, style->color);
        Tint(window, ImageRole::Rarity, style->color);
        TintText(window, TextRole::Tier, style->color);
        Tint(window, ImageRole::Detail, style->detailColor);
    }
    std::string rarityName;
    for (const auto& entry : RarityNames)
        if (entry.value == rarity)
            rarityName = entry.name;
    // The phrase keys are the upper-case names, so "Rare" looks up "RARE". The lambda takes an
    // unsigned char because toupper is undefined for negative values.
    std::transform(rarityName.begin(), rarityName.end(), rarityName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    window.SetText(TextRole::Rarity, LocalizationUtils::GetPhrase(rarityName, ""));
    if (StatefulComponent* stars = window.GetInnerComponent(InnerComponentRole::Stars))
        stars->SetState(StateRole::Inactive);
    window.SetState(kind.type == ItemType::Weapon ? StateRole::HasAbility : StateRole::NoAbility);
    window.SetState(item.AbilityUnlocked() ? StateRole::AbilityUnlocked : StateRole::AbilityLocked);
    window.SetText(TextRole::Tier, Core::StringUtils::GetRoman(item.Tier()));
}

void ItemPresenter::ToggleEquip() {
    auto* players = ctx->Find<PlayerRepository>();
    if (players == nullptr || model == nullptr)
        return;
    // Taken before the window closes, so that the steps after Close use this reference and none of
    // the presenter's members.
    Core::GameContext& context = *ctx;
    if (model->equipped)
        players->UnequipItem(*model);
    else
        players->EquipItem(*model);
    if (auto* module = context.Find<UI::UIModule>())
        module->Close(*this, context);
    Core::ExecuteImmediate(context, Core::DeferredSaveCommand{});
    // Has to follow the equip or unequip, because the preview reads the equipped weapon from the
    // player anew.
    UpdatePreview(context);
    if (auto* inventory = context.Find<InventoryModel>())
        inventory->Update();
    PlayClick(context);
}

// Runs on every change it is subscribed to, so each step must bear repeating: texts are
// overwritten, containers refilled, and OnClick replaces the earlier handler.
void ItemPresenter::Refresh() {
    if (view == nullptr || view->view == nullptr || model == nullptr)
        return;
    StatefulComponent& window = *view->view;
    Items::ItemModel& item = *model;
    Core::GameContext& context = *ctx;
    const bool maxed = item.IsMaxLevel();
    const std::string lvl = LocalizationUtils::GetPhrase("LVL", "LVL");
    const std::string max = LocalizationUtils::GetPhrase("MAX", "MAX");
    // Level 5 of 10 reads "LVL 5/10"; at the top it reads "LVL 10 (MAX)". The colour tag is never
    // closed, so it runs to the end of the label.
    window.SetText(TextRole::Level,
                   maxed ? fmt::format("{} {} <color=#B4E8FF>({})", lvl, item.Level(), max)
                         : fmt::format("{} {}/<color=#B4E8FF>{}", lvl, item.Level(), item.GetMaxLevel()));
    const bool can = item.CanUpgrade(context, true, false);
    Items::ItemModel* shown = &item;
    Core::GameContext* c = &context;
    if (Engine::Button* upgrade = ButtonOf(window, ButtonRole::Upgrade))
        upgrade->interactable = can;
    // Holds the item and the context rather than the presenter, so both must outlive the button's
    // listener.
    OnClick(window, ButtonRole::Upgrade, [shown, c] {
        PlayClick(*c);
        shown->TryUpgrade(*c, true);
        UpdatePreview(*c);
        // Every stat listener hears the new values.
        if (auto* players = c->Find<PlayerRepository>(); players != nullptr && players->model != nullptr)
            for (const auto& stat : players->model->ownedStats) {
                // Marked dirty before it is calculated, so the stat doesn't answer with the value
                // from before the upgrade.
                stat->SetDirty();
                stat->CalculateFinalValue();
            }
    });
    if (Engine::Button* upgrades = ButtonOf(window, ButtonRole::Upgrades)) {
        // At the top level this button disappears, while the single upgrade button stays and shows
        // the MAX text in place of a cost.
        upgrades->gameObject().SetActive(!maxed);
        upgrades->interactable = can;
    }
    OnClick(window, ButtonRole::Upgrades, [shown, c] {
        PlayClick(*c);
        shown->TryUpgradeMax(*c);
    });
    if (maxed) {
        window.SetText(TextRole::UpgradeCost, max);
    } else {
        // The cost is asked for only below the top level, where there is a next level to pay for.
        const GameResources::RentedCost cost{item.GetCost(context)};
        window.SetText(TextRole::UpgradeCost,
                       GameResources::ToColoredCost(
                           *cost.cost, GameResources::ResourcesRepository::Of(context), true, true)
                           .View());
    }

    if (StatefulUI::ContainerReference* stats = window.GetContainer(ContainerRole::Stats)) {
        const std::vector<const Core::StatModifier*> rows = StatRows(item);
        // The lambda refers to the local rows, so it is valid only during this call and must not
        // be stored for later filling.
        stats->container->SetData(
            context, static_cast<int32_t>(rows.size()),
            [this, &rows, tier = item.Tier()](StatefulComponent& row, int32_t index) {
                FillStatView(row, *rows[static_cast<size_t>(index)], tier);
            },
            true);
    }
    if (StatefulUI::ContainerReference* perks = window.GetContainer(ContainerRole::Perks)) {
        const auto& table = item.staticData->rarityPerks;
        const auto* tiers = context.Find<UI::TiersConfig>();
        // The container asks for rows by index, which the table doesn't offer, so its entries are
        // laid out in a vector first. The texts are not copied; they stay in the item's static
        // data.
        std::vector<std::pair<int32_t, const std::string*>> entries;
        for (const auto& [rarity, text] : table)
            entries.emplace_back(static_cast<int32_t>(rarity), &text);
        perks->container->SetData(
            context, static_cast<int32_t>(entries.size()),
            [&entries, tiers, tier = item.Tier()](StatefulComponent& row, int32_t index) {
                const auto& [rarity, text] = entries[static_cast<size_t>(index)];
                // The table's key is read as a tier: a perk under 2 is inactive at tier 1 and
                // active from tier 2 on. The same number picks the icon's colour.
                row.SetState(tier < rarity ? StateRole::Inactive : StateRole::Active);
                if (tiers != nullptr)
                    if (auto found = tiers->find(rarity); found != tiers->end())
                        Tint(row, ImageRole::Icon, found->second.color);
                row.SetText(TextRole::Title, *text);
            },
            true);
    }
    if (Engine::Button* reset = ButtonOf(window, ButtonRole::Recycle))
        reset->interactable = item.CanBeReset();
    OnClick(window, ButtonRole::Recycle, [shown, c] {
        PlayClick(*c);
        // Asked again at the tap, since the item may have changed after the button was last
        // enabled.
        if (shown->CanBeReset())
            UI::Open<Items::IRecycleWindow>(*c, std::vector<Items::ItemModel*>{shown}, false);
    });
}

void ItemPresenter::FillStatView(StatefulComponent& row, const Core::StatModifier& modifier, int32_t tier) {
    const auto* configs = ctx->Find<UI::StatsConfig>();
    const auto stat = static_cast<StatType>(modifier.statType);
    // Without a config this is an empty iterator that must not be compared; the test below checks
    // configs first for that reason.
    const auto found = configs != nullptr ? configs->find(stat) : decltype(configs->end()){};
    if (configs != nullptr && found != configs->end()) {
        std::string title = LocalizationUtils::GetPhrase(found->second.localizationKey, modifier.name);
        if (!modifier.Info.tagInfo.empty())
            title += "[" + modifier.Info.tagInfo + "]";
        row.SetText(TextRole::Title, title);
        StatefulUISupport::SetImage(row, ImageRole::Icon, found->second.icon, *ctx);
        // A stat with UnlockAtTier 3 is locked at tiers 1 and 2. Its description then names rarity
        // 2, one below the tier, and is left untouched if that rarity has no style.
        row.SetState(tier < modifier.UnlockAtTier ? StateRole::Locked : StateRole::Unlocked);
        if (const Game::UI::RarityConfig* style =
                StyleOf(ctx->Find<UI::RaritiesConfig>(), modifier.UnlockAtTier - 1))
            row.SetText(TextRole::Description,
                        LocalizationUtils::GetPhrase("ITEM_UNLOCKS_AT") + " " + Tagged(*style));
    } else {
        // A stat the config doesn't know still gets its own name and value, but no icon and no
        // locked or unlocked state.
        row.SetText(TextRole::Title, modifier.name);
    }
    const int32_t level = model->Level();
    std::string next;
    // The next value appears only if it really differs: 10 now and 12 at the next level adds the
    // green part, while a gap of 0.0001 or less counts as equal. Base modifiers never show it.
    if (modifier.type != Core::StatModType::Base &&
        std::abs(modifier.value - modifier.GetValueAtLevel(level + 1)) > 0.0001)
        next = "> <color=#03D470> " + modifier.NextLevelValue(level + 1);
    row.SetText(TextRole::Value, modifier.ToString() + next);
}

void ItemPresenter::SetUpModSlot(WeaponMods::WeaponModSlotModel& slot, StatefulComponent& component) {
    if (StatefulComponent* mention = component.GetInnerComponent(InnerComponentRole::Mention))
        mention->SetState(slot.showNotification ? StateRole::Active : StateRole::Inactive);
    component.SetState(slot.equipped ? StateRole::Equipped : StateRole::Default);
    auto* players = ctx->Find<PlayerRepository>();
    // Looked up only for a filled slot; an empty one leaves mod null and skips the icon, level and
    // tint.
    WeaponMods::WeaponModModel* mod =
        slot.equipped && players != nullptr ? players->model->GetWeaponModModel(slot.modId) : nullptr;
    if (mod != nullptr) {
        if (StatefulComponent* inner = component.GetInnerComponent(InnerComponentRole::Item)) {
            StatefulUISupport::SetImage(*inner, ImageRole::Icon, mod->GetIconKey(), *ctx);
            inner->SetText(TextRole::Level, fmt::format("{}<size=60%><color=#7DD8FF>LVL", mod->Level()));
        }
        if (const Game::UI::RarityConfig* style =
                StyleOf(ctx->Find<UI::RaritiesConfig>(), mod->RarityValue()))
            Tint(component, ImageRole::Background, style->color);
    }
    StatefulUISupport::SetImage(component, ImageRole::SlotIcon, slot.staticData->iconKey, *ctx);
    // The inventory is told which slot was tapped before the mods window opens, so the choice is
    // already made when that window starts.
    OnClick(component, ButtonRole::ItemAction, [this, s = &slot] {
        if (auto* inventory = ctx->Find<InventoryModel>())
            inventory->SetModType(*ctx, *s, true);
        if (auto* module = ctx->Find<UI::UIModule>())
            module->Open("WeaponModsView", *ctx);
    });
}

}  // namespace Orvane::Features::Inventory
