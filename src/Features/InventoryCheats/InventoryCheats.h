#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Providers/DataProvider.h"

namespace Orvane::Features::InventoryCheats {

// The testers' actions in the debug console: `cheats` lists them, `cheat TITLE` runs one (the title as
// listed, in any case). They give items, modifications and resources, open the quest buildings, kill or
// reset the bosses and switch the god mode.
class InventoryCheats final : public Core::DataProvider {
public:
    struct Action {
        std::string title;
        std::function<void(Core::GameContext&)> run;
    };

    InventoryCheats();
    ~InventoryCheats() override;
    InventoryCheats(const InventoryCheats&) = delete;
    InventoryCheats& operator=(const InventoryCheats&) = delete;

    // Registers the actions; completes at once.
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    const std::vector<Action>& Actions() const { return actions_; }
    // The action of that title (any case), or nullptr.
    const Action* Find(const std::string& title) const;

    // Each key a new item at the debug tier and level, neither worn nor new; then one save request.
    static void GiveItems(Core::GameContext& ctx, const std::vector<std::string>& keys);
    static void GiveWeaponMods(Core::GameContext& ctx, const std::vector<std::string>& keys);

private:
    std::vector<Action> actions_;
};

}  // namespace Orvane::Features::InventoryCheats
