/*
 * Sets up the gates placed in the city. Run pairs each placement with its saved model and a
 * GatesCore, then Watch arranges what opens a closed gate and what follows. A boss gate listens to
 * the saved killed flag of its boss, while another gate is filed as a progress handler under its
 * spawner; both routes end in the model's opened value, whose change sets off the focus, the
 * report and the district. Dispose works back from the lists that Run and Watch filled.
 */
#include "Features/Gates/CreateGatesCommand.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Context/MultiKeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/Gates/GatesCore.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"

namespace Orvane::Features::Gates {

namespace {

// The saved killed flag of boss `bossNum`; nullptr while the bosses map has no such boss.
Core::DataVar<bool>* KilledFlag(Core::GameContext& ctx, int32_t bossNum) {
    auto* bosses = ctx.Find<BossesMap::BossesMapRepository>();
    if (bosses == nullptr || bosses->data == nullptr || bossNum < 0 ||
        bossNum >= bosses->data->bossesData->values.length)
        return nullptr;
    return bosses->data->bossesData->values.data[bossNum]->killed;
}

// Reuses a core already on the object, so a repeated placement gets no second core. A new core
// reads its position and rotation once, here, and finds its obstacle among the direct children by
// name; if several match, the last one wins.
GatesCore& CoreOn(Engine::GameObject& object) {
    GatesCore* core = object.GetComponent<GatesCore>();
    if (core != nullptr)
        return *core;
    core = object.AddComponent<GatesCore>();
    core->tr = &object.transform();
    core->pos = object.transform().position();
    core->rot = object.transform().rotation();
    for (int32_t i = 0; i < object.transform().childCount(); ++i) {
        Engine::GameObject& child = object.transform().GetChild(i)->gameObject();
        if (child.name() == Location::GateObstacle)
            core->obstacle = &child;
    }
    return *core;
}

}  // namespace

void GateCreateCommandRunner::Run(CreateGatesCommand, Core::GameContext& ctx) {
    ctx_ = &ctx;
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city == nullptr)
        return;
    // A missing city ends the command quietly, but a city without the repository is a set-up error
    // and throws, even if it places no gates.
    auto* repository = ctx.Find<GatesRepository>();
    if (repository == nullptr)
        throw std::logic_error("The city places gates but the game has no gates repository");
    Core::MultiKeyBin<GatesCore*>& gateCores = ctx.GetMultiKeyBin<GatesCore*>();
    for (size_t index = 0; index < city->gates.size(); ++index) {
        const Location::GatesProxyData& placement = city->gates[index];
        if (placement.key.empty()) {
            Engine::Log::Error(fmt::format("Gate key is null at {}", index));
            continue;
        }
        if (placement.core == nullptr)
            continue;
        GatesModel* model = repository->GetOrCreate(placement.key);
        if (model == nullptr)
            continue;
        GatesCore& core = CoreOn(*placement.core);
        core.Init(*model, ctx);
        published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(),
                         static_cast<Buildings::BuildingCore*>(&core));
        Core::Add(gateCores, Core::StringHash(placement.key), &core);
        // The hash is kept beside the core so that Dispose can remove it under the same key
        // without asking the core or its model.
        cores_.push_back({Core::StringHash(placement.key), &core});
        // A gate with ignoreProcess gets no opener. If it is opened through Unlock, the report is
        // sent there, because watched stays false.
        if (!model->IsOpen() && !model->staticData->ignoreProcess && !model->watched)
            Watch(*model, ctx);
        // After its opener: a boss killed already has opened it, and an open gate has no marker.
        if (!model->IsOpen())
            Minimap::QueueGateMapElement(ctx, core);
    }
}

// One opener and one opening handler per gate, however many cores share its key.
void GateCreateCommandRunner::Watch(GatesModel& model, Core::GameContext& ctx) {
    const GatesConfig& config = *model.staticData;
    models_.push_back(&model);
    if (config.byBoss) {
        // Without such a flag the gate gets no opener here, yet it is still watched below, so an
        // opening from elsewhere is followed up.
        if (Core::DataVar<bool>* killed = KilledFlag(ctx, config.bossNum)) {
            // Called at once: a boss killed already opens its gate here, before anyone listens.
            model.sub2 = killed->Subscribe([&model](const bool&, const bool& now) {
                if (now)
                    model.data->opened->Value(true);
            });
        }
    } else {
        Core::Add(ctx.GetMultiKeyBin<Game::IProgressHandler*>(), Core::StringHash(config.spawner),
                  static_cast<Game::IProgressHandler*>(&model));
        handlers_.push_back(&model);
    }
    // The boss subscription may just have opened the gate. Returning here leaves watched false and
    // adds no opening handler, so neither focus, report nor district follows.
    if (model.IsOpen())
        return;
    model.watched = true;
    model.sub = model.data->opened->Subscribe([this, &model](const bool& old, const bool& open) {
        // Subscribing calls the handler at once with (false, false) for a closed gate. This test
        // drops that call and lets through only a change from closed to open.
        if (old || !open || ctx_ == nullptr)
            return;
        Core::GameContext& context = *ctx_;
        // Its opener is done: later kills of its spawner leave it alone.
        if (std::erase(handlers_, &model) > 0)
            Core::Remove(context.GetMultiKeyBin<Game::IProgressHandler*>(),
                         Core::StringHash(model.staticData->spawner),
                         static_cast<Game::IProgressHandler*>(&model));
        FocusOnGate(context, model.staticData->key);
        SendGateUnlocked(context, *model.staticData);
        RaiseDistrict(context, *model.staticData);
    });
}

void GateCreateCommandRunner::Dispose() {
    // The subscriptions go first, so nothing below can set off an opening handler.
    for (GatesModel* model : models_) {
        model->sub.Dispose();
        model->sub2.Dispose();
        // Run skips a model that is still marked as watched, so the mark has to be cleared for a
        // later Run to give the gate its opener again.
        model->watched = false;
    }
    models_.clear();
    if (ctx_ != nullptr) {
        for (GatesModel* model : handlers_)
            Core::Remove(ctx_->GetMultiKeyBin<Game::IProgressHandler*>(),
                         Core::StringHash(model->staticData->spawner),
                         static_cast<Game::IProgressHandler*>(model));
        for (const auto& [key, core] : cores_)
            Core::Remove(ctx_->GetMultiKeyBin<GatesCore*>(), key, core);
    }
    handlers_.clear();
    cores_.clear();
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::Gates
