#pragma once

#include <string>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"

namespace Orvane::Features::Actions {

inline constexpr std::string_view ActionsDataKey = "actions";

class ActionDataModel final : public Core::DataModel {
public:
    ActionDataModel() { Create(amount, "amount"); }

    Core::DataVar<double>* amount = nullptr;
};

class ActionConfig final : public Core::IConfig {
public:
    std::string key;
    std::string_view Key() const override { return key; }
};

class ActionBalance final : public Core::BaseBalance {};

class ActionModel final : public Core::BaseModel<ActionDataModel, ActionConfig, ActionBalance> {};

// Keeps the saved map of action amounts. Nothing fills it, so it is saved as an empty map; it holds its
// place among the game node's children.
class ActionRepository final : public Core::IModelRepository<ActionModel> {
public:
    Core::DicDataModel<ActionDataModel>* actions = nullptr;

    void Setup(Core::DataModel& root) override { root.Create(actions, ActionsDataKey); }
    void Init(Core::GameContext& ctx) override { publications_.Slot<ActionRepository>(ctx, this); }
    void Dispose(Core::GameContext&) override {}

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Actions
