/*
 * Turns the business placements of the current city into working buildings. For each placement the
 * runner checks the key against the repository, creates the model, finds or adds the building
 * component, fills it in, publishes it and initialises it. The publications are recorded in
 * published_, so Dispose can withdraw them.
 */
#include "Features/FreshBusiness/FreshBusinessCommand.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"
#include "Features/FreshBusiness/FreshBusinessCore.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::FreshBusiness {

void FreshBusinessCommandRunner::Run(FreshBusinessCommand, Core::GameContext& ctx) {
    businessCores = &ctx.GetKeyBin<FreshBusinessCore*>();
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city == nullptr)
        return;
    // Looked for only once a city exists, so a game without a city may also lack the repository.
    auto* repository = ctx.Find<FreshBusinessRepository>();
    if (repository == nullptr)
        throw std::logic_error("The city places production businesses but the game has no business repository");
    for (const Location::FreshBusinessProxyData& placement : city->freshBusinesses) {
        if (placement.core == nullptr)
            continue;
        Engine::Log::Info(placement.key);
        FreshBusinessConfig* config = nullptr;
        // The lookup goes by hash, and two strings can share one; comparing the full key rejects a
        // placement that merely collides with a real business.
        if (!Core::TryGet(*repository->staticData, Core::StringHash(placement.key), config) || config == nullptr ||
            config->key != placement.key)
            throw std::runtime_error("The city places the production business '" +
                                     std::string(Engine::Printable(placement.key)) +
                                     "', which is none of the twenty");
        FreshBusinessModel* model = repository->Create(placement.key);
        model->SetCtx(ctx);
        FreshBusinessCore* core = placement.core->GetComponent<FreshBusinessCore>();
        // The position and rotation are taken from the placement only when the component is added
        // here; a component already present keeps its own.
        if (core == nullptr) {
            core = placement.core->AddComponent<FreshBusinessCore>();
            core->pos = placement.core->transform().position();
            core->rot = placement.core->transform().rotation();
        }
        core->key = placement.key;
        core->model = model;
        core->TakeDressing(Location::LockedDressing, Location::UnlockedDressing);
        // The building enters this bin and the key bin before Init, and the FreshBusinessCore bin
        // after it, so whoever finds it in that last bin gets an initialised building.
        published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
        published_.ToKeyBin(*businessCores, Core::StringHash(placement.key), core);
        core->Init(ctx);
        published_.ToBin(ctx.GetBin<FreshBusinessCore*>(), core);
    }
}

void FreshBusinessCommandRunner::Dispose() {
    // If Run threw partway, the buildings published before the failure are withdrawn here too.
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::FreshBusiness
