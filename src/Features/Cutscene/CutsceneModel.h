#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::Cutscene {

// Whether a cutscene has been shown in this save.
class CutsceneData final : public Core::DataModel {
public:
    CutsceneData() { Create(shown, "shown"); }

    Core::DataVar<bool>* shown = nullptr;
};

// Built in code, not designer data.
class CutsceneConfig final : public Core::IConfig {
public:
    std::string key;
    // The phrase keys of the dialogue over the first frame; none for a cutscene without one.
    std::optional<std::vector<std::string>> dialogue;
    bool isIntro = false;

    std::string_view Key() const override { return key; }
};

class CutsceneModel final : public Core::BaseModel<CutsceneData, CutsceneConfig, Core::BaseBalance> {
public:
    // While it plays; not saved.
    bool showing = false;

    bool IsIntro() const { return staticData != nullptr && staticData->isIntro; }
};

}  // namespace Orvane::Features::Cutscene
