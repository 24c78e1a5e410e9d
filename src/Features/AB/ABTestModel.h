#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Features/AB/ABConfig.h"
#include "Features/AB/ABData.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::AB {

// One test: its saved assignment and its designer entry.
class ABTestModel {
public:
    Core::GameContext* ctx = nullptr;
    ABTestData* data = nullptr;
    const ABTestConfig* config = nullptr;
    // The letters of this run's remote value; absent until one has been read.
    std::optional<std::vector<std::string>> variantList;

    ABTestModel(Core::GameContext& context, ABTestData& testData, const ABTestConfig& testConfig)
        : ctx(&context), data(&testData), config(&testConfig) {}

    // Draws the provisional variant from the designer's letters, once per test and save, and reports it.
    void Init();

    const std::string& Key() const { return config->key; }
    std::string Variant() const { return data->variant->Value().value_or(std::string()); }
    bool IsEnabled() const { return Variant() == "A"; }
    // One character of `letters` (not empty), uniformly, from the engine's random source.
    static char DrawLetter(std::string_view letters);

    // Steps to the next letter of the remote value, wrapping; nothing without remote letters.
    void Switch();
};

}  // namespace Orvane::Features::AB
