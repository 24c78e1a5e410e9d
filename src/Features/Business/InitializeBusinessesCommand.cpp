/*
 * Restores the link between each business marked `equipped` and the companion saved as its
 * manager. ManagerOf looks the companion up; when it finds none, the error is logged and the
 * business goes on without a manager. The models must already be in their key bin, or the loop
 * finds nothing to restore.
 */
#include "Features/Business/InitializeBusinessesCommand.h"

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/Private/BusinessManagers.h"
#include "Features/Companions/CompanionModel.h"

namespace Orvane::Features::Business {

void InitializeBusinessesCommandRunner::Run(InitializeBusinessesCommand, Core::GameContext& ctx) {
    Core::KeyBin<BusinessModel*>& models = ctx.GetKeyBin<BusinessModel*>();
    for (int32_t i = 0; i < models.iteration.length; ++i) {
        BusinessModel& model = *Core::GetByIndex(models, i);
        if (!model.data->equipped->Value())
            continue;
        if (Companions::CompanionModel* manager = ManagerOf(model, ctx)) {
            model.SetCompanion(*manager);
            continue;
        }
        Engine::Log::Error(fmt::format("The business '{}' was managed by '{}', which the player does not have: it "
                                       "has no manager now",
                                       Engine::Printable(model.staticData->businessType),
                                       Engine::Printable(model.data->companionId->Value().value_or(""))));
        // `companionId` keeps its saved text, which does no harm to later lookups: ManagerOf
        // returns null on a false `equipped` before it reads the id.
        model.data->equipped->Value(false);
        model.data->automated->Value(false);
    }
}

}  // namespace Orvane::Features::Business
