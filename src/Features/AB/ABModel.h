#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Features/AB/ABConfig.h"
#include "Features/AB/ABData.h"
#include "Features/AB/ABTestModel.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class IRemoteConfig;
}

namespace Orvane::Features::AB {

// The player's A/B tests: every configured test with its variant. Features read variants through
// GetVariant; a test that is not configured reads as "A".
class ABModel {
public:
    Core::GameContext* ctx = nullptr;
    ABData* data = nullptr;
    const ABConfig* config = nullptr;
    // In reverse designer order.
    std::vector<std::unique_ptr<ABTestModel>> abModels;

    explicit ABModel(Core::GameContext& context) : ctx(&context) {}

    // Builds a test model for every configured test, giving each new one its provisional variant.
    void Init(ABData& abData, const ABConfig& abConfig);

    bool TryGetAB(std::string_view key, ABTestModel*& test) const;
    std::string GetVariant(std::string_view key) const;

    // Applies a completed fetch to every test, then marks the save as an old user's.
    void CreateABModels(const Engine::IRemoteConfig& remote);
    void InitABModel(const Engine::IRemoteConfig& remote, ABTestModel& model);
};

}  // namespace Orvane::Features::AB
