/*
 * Binds each business placed in the city: it finds the config by the placement's key, gets the
 * model from the repository and puts the building component on the placed object. The building
 * then goes into a key bin and two plain bins, all through `published_`, so that Dispose can
 * withdraw them together. A placement without an object is passed over, while one without a config
 * stops the run with an exception.
 */
#include "Features/Business/CreateBusinessesCommand.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Business/Private/BusinessCore.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"

namespace Orvane::Features::Business {

void BusinessesCreateSubsystem::Run(CreateBusinessesCommand, Core::GameContext& ctx) {
    businessCores = &ctx.GetKeyBin<BusinessCore*>();
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city == nullptr)
        return;
    auto* repository = ctx.Find<BusinessRepository>();
    if (repository == nullptr)
        throw std::logic_error("The city places businesses but the game has no business repository");
    for (const Location::BusinessProxyData& placement : city->businesses) {
        if (placement.core == nullptr)
            continue;
        BusinessConfig* config = nullptr;
        // The bin is searched by hash, so the config's own type is compared with the placement's
        // text as well: another config with the same hash is refused instead of bound.
        if (!Core::TryGet(ctx.GetKeyBin<BusinessConfig*>(), Core::StringHash(placement.config), config) ||
            config == nullptr || config->businessType != placement.config)
            throw std::runtime_error("The city places the timed business '" +
                                     std::string(Engine::Printable(placement.config)) +
                                     "', which has no business config");
        // Two placements of one config would share a model, because Create returns the existing
        // one.
        BusinessModel& model = repository->Create(config->businessType, *config);
        BusinessCore* core = placement.core->GetComponent<BusinessCore>();
        if (core == nullptr) {
            // Only a component added here takes its place from the transform; one already on the
            // object keeps its own `pos` and `rot`.
            core = placement.core->AddComponent<BusinessCore>();
            core->pos = placement.core->transform().position();
            core->rot = placement.core->transform().rotation();
        }
        core->businessKey = config->businessType;
        // GetState reads through the model without a null check, so the model must be set before
        // anything asks the building for its state.
        core->SetModel(&model);
        // The placed object's dressing by state: the children its look put under each state.
        core->TakeDressing(Location::LockedDressing, Location::UnlockedDressing);
        published_.ToKeyBin(*businessCores, Core::StringHash(config->businessType), core);
        published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
        core->Init(ctx);
        Minimap::QueueBusinessMapElement(ctx, *core);
        // BusinessProcessSubsystem walks this bin, so the building enters it last, once it is
        // initialised.
        published_.ToBin(ctx.GetBin<BusinessCore*>(), core);
    }
}

void BusinessesCreateSubsystem::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::Business
