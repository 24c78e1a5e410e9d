/*
 * Gives a test a provisional variant and steps it through its remote letters. Both paths write the
 * saved variant, which Variant and IsEnabled read back, so later readers see a change at once.
 */
#include "Features/AB/ABTestModel.h"

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Random.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/AnalyticsConsts.h"

namespace Orvane::Features::AB {

using Analytics::AnalyticsCommand;
using Analytics::AnalyticsConsts;

char ABTestModel::DrawLetter(std::string_view letters) {
    return letters[static_cast<size_t>(
        Engine::Random::Global().Range(0, static_cast<int32_t>(letters.size())))];
}

void ABTestModel::Init() {
    // Either saved flag stops the draw, so a stored variant is not overwritten on a later run.
    if (data->initialized->Value() || data->preInitialized->Value())
        return;
    // Designer data is checked when read; a list built without letters falls back to the plain variant.
    const std::string_view letters =
        config->defaultVariants.empty() ? std::string_view("A") : std::string_view(config->defaultVariants);
    data->variant->Value(std::string(1, DrawLetter(letters)));
    data->preInitialized->Value(true);
    // Comes after the variant is stored, because the event carries Variant().
    Core::ExecuteImmediate(
        *ctx, AnalyticsCommand::Create(AnalyticsConsts::ABFailedToInitialize, config->key, Variant()));
}

void ABTestModel::Switch() {
    if (!variantList || variantList->empty())
        return;
    const std::vector<std::string>& list = *variantList;
    const std::string current = Variant();
    // A current variant that is not in the list steps to the first letter. With A, B, C, the last
    // gives (2 + 1) % 3 = 0, back to A.
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == current) {
            next = (i + 1) % list.size();
            break;
        }
    }
    data->variant->Value(list[next]);
}

}  // namespace Orvane::Features::AB
