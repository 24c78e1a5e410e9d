/*
 * Buys upgrades and changes the managers of timed businesses. A manager link is stored on both
 * sides, in the business's `equipped` and `companionId` and in the companion's `businessKey`, so
 * assigning undoes the old links of both before it makes the new one. ManagerOf turns the saved id
 * into a companion, and the unassign functions use their result to say whether there was a link to
 * remove.
 */
#include "Features/Business/Private/BusinessManagers.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Companions/CompanionModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/User/UserRepository.h"

namespace Orvane::Features::Business {

bool Upgrade(BusinessModel& model, Core::GameContext& ctx) {
    if (!model.Upgrade(GameResources::ResourcesRepository::Of(ctx)))
        return false;
    // Counted only after the model has accepted the upgrade. Without a user repository or user
    // model the upgrade still stands, uncounted.
    if (auto* users = ctx.Find<User::UserRepository>(); users != nullptr && users->model)
        users->model->upgradeActivityLastMinute += 1;
    return true;
}

Companions::CompanionModel& CompanionOf(Core::GameContext& ctx, std::string_view key) {
    Companions::CompanionModel* companion = nullptr;
    // The bin knows only hashes, so the companion's own key is compared too; another companion
    // with the same hash is refused. ManagerOf makes the same test but answers null where this
    // throws.
    if (!Core::TryGet(ctx.GetKeyBin<Companions::CompanionModel*>(), Core::StringHash(key), companion) ||
        companion == nullptr || companion->Key() != key)
        throw std::out_of_range("The player has no companion '" + std::string(Engine::Printable(key)) + "'");
    return *companion;
}

Companions::CompanionModel* ManagerOf(const BusinessModel& model, Core::GameContext& ctx) {
    // The flag decides, not the id: a business whose manager was let go may still hold that
    // companion's id.
    if (!model.data->equipped->Value())
        return nullptr;
    const std::string key = model.data->companionId->Value().value_or("");
    Companions::CompanionModel* companion = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<Companions::CompanionModel*>(), Core::StringHash(key), companion) ||
        companion == nullptr || companion->Key() != key)
        return nullptr;
    return companion;
}

void AssignManager(BusinessModel& model, Companions::CompanionModel& companion, Core::GameContext& ctx) {
    // Without this return, assigning the present manager again would take the companion off and
    // put it back.
    if (model.IsManagedBy(companion))
        return;
    // The result is ignored, since a business without a manager is just as ready for the new one.
    UnassignManager(model, ctx);
    // Say "anna" manages "farm" and is assigned to "mill", which "ben" manages. The call above has
    // taken "ben" off "mill"; this block takes "anna" off "farm", and EquipCompanion then puts her
    // on "mill".
    if (companion.IsManager()) {
        const std::string other = companion.data->businessKey->Value().value_or("");
        BusinessModel* previous = nullptr;
        // The previous business is found by hash alone, but UnassignIfManager first asks it
        // whether this companion manages it, so a business with another manager keeps that
        // manager.
        if (auto* repository = ctx.Find<BusinessRepository>();
            repository != nullptr && repository->businessModels != nullptr &&
            Core::TryGet(*repository->businessModels, Core::StringHash(other), previous) && previous != nullptr)
            UnassignIfManager(*previous, companion);
        // A mark no business stands behind would keep the companion from managing.
        if (companion.IsManager())
            companion.UnEquipFromBusiness();
    }
    model.EquipCompanion(companion);
}

bool UnassignManager(BusinessModel& model, Core::GameContext& ctx) {
    if (!model.data->equipped->Value())
        return false;
    // With the companion at hand, the model undoes the link itself and is given the companion to
    // do so.
    if (Companions::CompanionModel* manager = ManagerOf(model, ctx)) {
        model.UnequipCompanion(*manager);
        return true;
    }
    // The saved manager is gone: only the business's flags are left to clear.
    model.data->equipped->Value(false);
    model.data->automated->Value(false);
    // Still true: the business was marked as managed, and that mark has now been removed.
    return true;
}

bool UnassignIfManager(BusinessModel& model, Companions::CompanionModel& companion) {
    // Asks the business instead of trusting the companion's mark, which may name a business that
    // no longer has this manager.
    if (!model.IsManagedBy(companion))
        return false;
    model.UnequipCompanion(companion);
    return true;
}

}  // namespace Orvane::Features::Business
