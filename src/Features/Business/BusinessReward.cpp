/*
 * Opens the business named by `key`, then executes the rating process and a camera focus on its
 * building, in that order. Apply finds both the model and the building before it changes the
 * model. ApplySilent does no work and throws, naming the key.
 */
#include "Features/Business/BusinessReward.h"

#include <stdexcept>
#include <string>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/Business/BusinessCore.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/RateUs/RateUsProcess.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::Business {

namespace {

BusinessModel& ModelOf(Core::GameContext& ctx, const std::string& key) {
    auto* repository = ctx.Find<BusinessRepository>();
    // A missing repository is a fault in the set-up and gives a logic_error; an unknown key gives
    // the repository's out_of_range instead.
    if (repository == nullptr)
        throw std::logic_error("No business repository to unlock a business in");
    return repository->ModelOf(key);
}

BusinessCore& BuildingOf(Core::GameContext& ctx, const std::string& key) {
    BusinessCore* core = nullptr;
    // Buildings enter this bin when CreateBusinessesCommand runs. A null entry counts as missing,
    // so the returned reference is always to a real building.
    if (!Core::TryGet(ctx.GetKeyBin<BusinessCore*>(), Core::StringHash(key), core) || core == nullptr) {
        std::string message = "No business building stands under the key '";
        message += Engine::Printable(key);
        message += "'";
        throw std::out_of_range(message);
    }
    return *core;
}

}  // namespace

void BusinessReward::Construct(Core::GameContext&) {
    icon = "Bucks_icon";
}

void BusinessReward::Apply(Core::GameContext& ctx) {
    BusinessModel& model = ModelOf(ctx, key);
    // Needed only for the camera position below, but fetched before Unlock: a missing building
    // then throws while the model is still unchanged.
    const BusinessCore& building = BuildingOf(ctx, key);
    model.Unlock();
    Core::ExecuteProcess(ctx, RateUs::RateUsProcess{});
    ::Orvane::Camera::FocusCameraProcess focus;
    focus.title = StatefulUI::LocalizationUtils::GetPhrase("BUSINESS_UNLOCKED", "New Business Unlocked");
    focus.position = building.Position();
    Core::ExecuteProcess(ctx, focus);
}

void BusinessReward::ApplySilent(Core::GameContext&) {
    std::string message = "A business reward has no silent form (business '";
    message += Engine::Printable(key);
    message += "'): apply it with Apply";
    throw std::logic_error(message);
}

}  // namespace Orvane::Features::Business
