#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/Items/GeometricSeries.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/ItemModel.h"
#include "Features/Simulation/SimulationCache.h"
#include "Game/ItemDataModel.h"

using namespace Orvane;
using namespace Orvane::Features;
using namespace Orvane::Features::Items;

namespace {

struct Costs {
    Core::GameContext ctx;
    Simulation::SimulationCache cache;
    ItemBalance balance;

    Costs() {
        cache.districtTotals[4] = {240000, 6000};
        cache.districtTotals[10] = {2400000, 60000};
        cache.districtTotals[20] = {24000000, 600000};
        ctx.Set<Simulation::SimulationCache>(&cache);
    }
};

void Release(std::unique_ptr<GameResources::CostList> cost) {
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}

}  // namespace

// One Newton solve of a level-cost ratio.
static void BM_FindQ(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindQ(25000, 60, 10));
}
BENCHMARK(BM_FindQ);

// The price of one level-up while the district totals stay: the ratios are solved once.
static void BM_ItemCostMemoised(benchmark::State& state) {
    Costs costs;
    ItemArgsData args;
    args.tier = 3;
    int32_t level = 1;
    for (auto _ : state) {
        args.lvl = level;
        level = level % 150 + 1;
        Release(costs.balance.GetCost(costs.ctx, args));
    }
}
BENCHMARK(BM_ItemCostMemoised);

// The same when every call sees new totals, so all the ratios are solved again (what each call would
// cost without the memo).
static void BM_ItemCostAfterAChange(benchmark::State& state) {
    Costs costs;
    ItemArgsData args;
    args.tier = 3;
    args.lvl = 120;
    double money = 240000;
    for (auto _ : state) {
        money += 1;
        costs.cache.districtTotals[4].TotalMoney = money;
        Release(costs.balance.GetCost(costs.ctx, args));
    }
}
BENCHMARK(BM_ItemCostAfterAChange);

// The refund of an item at a level: one price per level below it.
static void BM_ItemGetFull(benchmark::State& state) {
    Costs costs;
    ItemStaticData kind;
    kind.key = "New_Pistol";
    kind.type = ItemType::Weapon;
    Inventory::ItemDataModel record;
    record.tier->SetWithoutNotify(12);
    record.level->SetWithoutNotify(static_cast<int32_t>(state.range(0)));
    ItemModel item;
    item.Init(record, kind, costs.balance);
    for (auto _ : state)
        Release(item.GetFull(costs.ctx));
}
BENCHMARK(BM_ItemGetFull)->Arg(40)->Arg(120);

// Building the stat modifiers of 1,000 items, weapons and apparel alike, at start-up.
static void BM_BuildModifiersOf1000Items(benchmark::State& state) {
    ItemBalance balance;
    std::vector<ItemStaticData> kinds(6);
    for (int32_t i = 0; i < 6; ++i) {
        kinds[static_cast<std::size_t>(i)].key = "Kind" + std::to_string(i);
        kinds[static_cast<std::size_t>(i)].type = static_cast<ItemType>(i);
        kinds[static_cast<std::size_t>(i)].weaponType = WeaponType::Pistol;
        kinds[static_cast<std::size_t>(i)].range = 9;
        kinds[static_cast<std::size_t>(i)].modifiersTargetWeaponType =
            i % 2 ? WeaponType::Pistol : WeaponType::None;
    }
    std::vector<std::unique_ptr<Inventory::ItemDataModel>> records;
    for (int32_t i = 0; i < 1000; ++i) {
        auto& record = *records.emplace_back(std::make_unique<Inventory::ItemDataModel>());
        record.tier->SetWithoutNotify(1 + i % 10);
        record.level->SetWithoutNotify(1 + i % 50);
    }
    for (auto _ : state) {
        std::vector<std::unique_ptr<ItemModel>> items;
        items.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            auto& item = *items.emplace_back(std::make_unique<ItemModel>());
            item.Init(*records[i], kinds[i % kinds.size()], balance);
        }
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_BuildModifiersOf1000Items)->Unit(benchmark::kMillisecond);
