/*
 * Works out item damage from bare parameters, without an item, by building the arguments and
 * asking one ItemBalance kept in a runtime slot.
 */
#include "Features/AB/BalanceHelperService.h"

#include <memory>

#include "Engine/Runtime/Runtime.h"
#include "Features/Items/ItemBalance.h"

namespace Orvane::Features::AB {

namespace {

struct Shared {
    std::unique_ptr<Items::ItemBalance> itemBalance;
};

// Creates the balance on first demand, so callers need not call Initialize first. The reference
// holds only until the next Initialize, which replaces the object; don't store it.
Items::ItemBalance& Balance() {
    Shared& shared = Engine::Runtime::Slot<Shared>();
    if (shared.itemBalance == nullptr)
        shared.itemBalance = std::make_unique<Items::ItemBalance>();
    return *shared.itemBalance;
}

}  // namespace

void BalanceHelperService::Initialize() {
    Engine::Runtime::Slot<Shared>().itemBalance = std::make_unique<Items::ItemBalance>();
}

double BalanceHelperService::CalculateItemDamageByItsParams(int32_t lvl, int32_t tier) {
    Items::ItemArgsData args;
    args.tier = tier;
    args.rarity = tier;
    args.lvl = lvl;
    return CalculateItemDamageByItsParams(args);
}

double BalanceHelperService::CalculateItemDamageByItsParams(const Items::ItemArgsData& args) {
    return Balance().GetDamage(args);
}

}  // namespace Orvane::Features::AB
