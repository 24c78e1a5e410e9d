/*
 * Builds a model for each configured A/B test and applies fetched remote letters to the saved
 * assignments. Init must come first, as it sets the data and fills the list that the other methods
 * use. CreateABModels then hands the models to InitABModel, which may draw a variant, save it and
 * report it to analytics.
 */
#include "Features/AB/ABModel.h"

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Text/Printable.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/AnalyticsConsts.h"

namespace Orvane::Features::AB {
namespace {

using Analytics::AnalyticsCommand;
using Analytics::AnalyticsConsts;

}  // namespace

void ABModel::Init(ABData& abData, const ABConfig& abConfig) {
    data = &abData;
    config = &abConfig;
    const std::vector<ABTestConfig>& tests = abConfig.abTestConfigs;
    for (auto it = tests.rbegin(); it != tests.rend(); ++it) {
        // Two entries with the same key would share one saved assignment, and TryGetAB would find
        // the one listed last in the configuration.
        ABTestData& testData = abData.abTests->GetOrCreate(it->key);
        auto test = std::make_unique<ABTestModel>(*ctx, testData, *it);
        test->Init();
        Engine::Log::Info(fmt::format("[AB TESTS] Test - {} - use variant - {}", Engine::Printable(it->key),
                                      Engine::Printable(test->Variant())));
        abModels.push_back(std::move(test));
    }
    Engine::Log::Info("[AB TESTS] Initialization complete!");
}

bool ABModel::TryGetAB(std::string_view key, ABTestModel*& test) const {
    for (const auto& model : abModels) {
        if (model->Key() == key) {
            test = model.get();
            return true;
        }
    }
    test = nullptr;
    return false;
}

std::string ABModel::GetVariant(std::string_view key) const {
    ABTestModel* test = nullptr;
    return TryGetAB(key, test) ? test->Variant() : std::string("A");
}

void ABModel::CreateABModels(const Engine::IRemoteConfig& remote) {
    for (const auto& model : abModels)
        InitABModel(remote, *model);
    // Set after the loop because InitABModel reads it: set earlier, it would make a new player's
    // first fetch skip the tests without a mark.
    data->oldUser->Value(true);
}

void ABModel::InitABModel(const Engine::IRemoteConfig& remote, ABTestModel& model) {
    const std::string& key = model.Key();
    if (!remote.HasKey(key))
        return;
    const std::string value = remote.GetString(key, "");
    // The first character alone decides the mode, while the whole run of leading marks is cut from
    // the letters: "*+AAB" is a star value with the letters AAB.
    const bool plus = value.starts_with('+');
    const bool star = value.starts_with('*');
    const size_t first = value.find_first_not_of("+*");
    const std::string letters = first == std::string::npos ? std::string() : value.substr(first);
    // Replaces the letters of an earlier fetch, even when the saved variant is kept below.
    std::vector<std::string>& list = model.variantList.emplace();
    for (const char letter : letters)
        list.emplace_back(1, letter);

    ABTestData& test = *model.data;
    const bool initialized = test.initialized->Value();
    // A plain value assigns just an unassigned test on a save with no completed fetch, "+" also an
    // unassigned test of an old user, and "*" draws again even for an assigned one.
    if (!star && (initialized || (data->oldUser->Value() && !plus)))
        return;
    if (list.empty())
        return;
    const std::string drawn(1, ABTestModel::DrawLetter(letters));
    // A redraw that gives the same letter is no change: nothing is saved, counted or reported.
    if (initialized && drawn == model.Variant())
        return;
    test.variant->Value(drawn);
    // The first remote assignment is not counted. When "*AB" later turns B into A, a count of 0
    // becomes 1 and the event value is "*AB_A_1".
    if (initialized)
        test.timesChanged->Value(test.timesChanged->Value() + 1);
    test.initialized->Value(true);
    // The remote value is outside input: the event's factory escapes it.
    const std::string eventValue = fmt::format("{}_{}_{}", value, drawn, test.timesChanged->Value());
    Core::ExecuteImmediate(*ctx, AnalyticsCommand::Create(AnalyticsConsts::AB, key, eventValue));
}

}  // namespace Orvane::Features::AB
