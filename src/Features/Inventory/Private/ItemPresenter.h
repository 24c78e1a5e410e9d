#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Stats/StatType.h"
#include "Game/ItemEnums.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Core {
class StatModifier;
}

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Items {
class ItemModel;
}

namespace Orvane::Features::WeaponMods {
class WeaponModSlotModel;
}

namespace Orvane::Game::UI {
class RaritiesConfig;
}

namespace Orvane::Features::Inventory {

// The item window: one owned item in detail, equipped or taken off, upgraded by one level or as far as
// the money goes, reset through the recycle window, and for a worn weapon its mod slots.
class ItemPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "InventoryItem";
    static constexpr const char* WindowTemplate = "Inventory/ItemView";
    static constexpr const char* StatRowKey = "Inventory/ItemStatRow";
    static constexpr const char* PerkRowKey = "Inventory/ItemPerkRow";
    static constexpr const char* ModSlotKey = "Inventory/ItemModSlot";

    Items::ItemModel* model = nullptr;

    ItemPresenter& OpenWithParams(Items::ItemModel* item) {
        model = item;
        return *this;
    }
    void SetData(Items::ItemModel* item) { model = item; }
    void Bind(Core::GameContext& context, UI::UIView& root) override;

    // The rows the window lists for the item, in order: its visible modifiers by priority, then for
    // Common and Uncommon apparel the locked placeholder of the next rarity.
    static std::vector<const Core::StatModifier*> StatRows(const Items::ItemModel& item);
    static bool StatIsVisible(Core::StatType stat, Items::ItemType itemType);
    static int32_t GetStatPriority(Core::StatType stat, Items::ItemType itemType, int32_t unlockAtTier);
    // "<sprite name="Square" color=#RRGGBB> <color=#RRGGBB>Title</color>", empty for a rarity the table
    // lacks.
    static std::string BuildStarsString(const UI::RaritiesConfig* rarities, int32_t rarity);

private:
    void Refresh();
    void FillStatView(StatefulUI::StatefulComponent& row, const Core::StatModifier& modifier, int32_t tier);
    void SetUpModSlot(WeaponMods::WeaponModSlotModel& slot, StatefulUI::StatefulComponent& component);
    void ToggleEquip();
};

void BuildItemWindow(Engine::GameObject& root);
// A stat row: texts Title, Description, Value; image Icon; states Locked, Unlocked.
void BuildItemStatRow(Engine::GameObject& root);
// A perk row: text Title, image Icon; states Active, Inactive.
void BuildItemPerkRow(Engine::GameObject& root);
// A weapon-mod slot: images SlotIcon, Background; inner Item (image Icon, text Level), inner Mention;
// button ItemAction; states Equipped, Default.
void BuildItemModSlot(Engine::GameObject& root);

}  // namespace Orvane::Features::Inventory
