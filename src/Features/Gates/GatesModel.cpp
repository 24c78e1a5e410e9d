/*
 * Lists the gate configs and holds the way a gate opens. Progress from a spawner goes through
 * AddProgress to Unlock, which sets the saved flag and leaves the rest to the flag's subscribers.
 */
#include "Features/Gates/GatesModel.h"

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/RateUs/RateUsProcess.h"

namespace Orvane::Features::Gates {

std::vector<GatesConfig> ProvideGatesConfigs() {
    std::vector<GatesConfig> configs;
    configs.reserve(21);
    GatesConfig first;
    first.key = "Gates_0";
    first.ignoreProcess = true;
    first.lockString = "GATE_REQ_1";
    configs.push_back(first);
    GatesConfig second;
    second.key = "Gates_1";
    second.district = 1;
    second.spawner = "Punk_boss";
    second.lockString = "GATE_REQ";
    configs.push_back(second);
    // Gate n carries district n and waits for boss n - 2: Gates_2 for boss 0, Gates_20 for boss
    // 18.
    for (int32_t n = 2; n <= 20; ++n) {
        GatesConfig gate;
        gate.key = fmt::format("Gates_{}", n);
        gate.district = n;
        gate.byBoss = true;
        gate.bossNum = n - 2;
        gate.lockString = "GATE_REQ";
        configs.push_back(gate);
    }
    return configs;
}

bool GatesModel::Unlock(Core::GameContext& ctx) {
    if (IsOpen())
        return false;
    data->opened->Value(true);
    if (staticData->district >= 1)
        Core::ExecuteProcess(ctx, RateUs::RateUsProcess{});
    // A watched gate has already been reported by the handler that the write to opened set off;
    // sending here too would count it twice.
    if (!watched)
        SendGateUnlocked(ctx, *staticData);
    return true;
}

void GatesModel::AddProgress(double, Core::GameContext& ctx) {
    Unlock(ctx);
}

void SendGateUnlocked(Core::GameContext& ctx, const GatesConfig& config) {
    Core::ExecuteImmediate(
        ctx, Analytics::AnalyticsCommand::CreateWithPlaytime("Gate", "Gate unlocked", config.district, ctx));
}

void RaiseDistrict(Core::GameContext& ctx, const GatesConfig& config) {
    auto* player = ctx.Find<GameData::PlayerDataModel>();
    // The district only rises: opening gate 3 after gate 5 leaves it at 5.
    if (player != nullptr && player->district->Value() < config.district)
        player->district->Value(config.district);
}

}  // namespace Orvane::Features::Gates
