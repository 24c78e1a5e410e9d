/*
 * Unlocks a production business as a reward, by setting the unlocked flag in its saved data. Both
 * ways of applying it find the model by key first; the full one also needs the building, which it
 * takes from the context's key bin to aim the camera.
 */
#include "Features/FreshBusiness/FreshBusinessReward.h"

#include <stdexcept>
#include <string>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/FreshBusiness/FreshBusinessCore.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/RateUs/RateUsProcess.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::FreshBusiness {

namespace {

FreshBusinessModel& ModelOf(Core::GameContext& ctx, const std::string& key) {
    auto* repository = ctx.Find<FreshBusinessRepository>();
    // A missing repository is a setup error, so it raises a logic error, unlike an unknown key.
    if (repository == nullptr)
        throw std::logic_error("No business repository to unlock a production business in");
    return repository->ModelOf(key);
}

}  // namespace

void FreshBusinessReward::Construct(Core::GameContext& ctx) {
    icon = ModelOf(ctx, key).staticData->iconKey;
}

void FreshBusinessReward::Apply(Core::GameContext& ctx) {
    FreshBusinessModel& model = ModelOf(ctx, key);
    FreshBusinessCore* core = nullptr;
    // Looked up before the flag is set, so a missing building leaves the business locked.
    if (!Core::TryGet(ctx.GetKeyBin<FreshBusinessCore*>(), Core::StringHash(key), core) || core == nullptr)
        throw std::out_of_range("No production business building stands under the key '" +
                                std::string(Engine::Printable(key)) + "'");
    model.data->isUnlocked->Value(true);
    ::Orvane::Camera::FocusCameraProcess focus;
    focus.title = StatefulUI::LocalizationUtils::GetPhrase("BUSINESS_UNLOCKED", "New Business Unlocked");
    focus.position = core->Position();
    Core::ExecuteProcess(ctx, focus);
    Core::ExecuteProcess(ctx, RateUs::RateUsProcess{});
}

void FreshBusinessReward::ApplySilent(Core::GameContext& ctx) {
    // Needs no building, so it also works where none is registered under the key.
    ModelOf(ctx, key).data->isUnlocked->Value(true);
}

}  // namespace Orvane::Features::FreshBusiness
