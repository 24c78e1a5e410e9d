#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/MiniQuest/AMiniQuest.h"
#include "Features/MiniQuest/MiniQuestsData.h"

namespace Orvane::Features::MiniQuest {

// The designers' ordered list of mini-quests.
class MiniQuestsConfig final : public Core::IConfig {
public:
    std::vector<std::unique_ptr<AMiniQuest>> miniQuests;
    std::string_view Key() const override { return {}; }
};

class MiniQuestsBalance final : public Core::BaseBalance {};

class MiniQuestsModel final : public Core::BaseModel<MiniQuestsData, MiniQuestsConfig, MiniQuestsBalance> {
public:
    // The current mini-quest; nullptr when there is none (switched off, or the list is done).
    Core::Var<AMiniQuest*> currentQuest;

    double progress() const { return data->progress->Value(); }

    // Makes the quest at the saved index current, once the mini-quests are switched on.
    void SetCurrentQuest(Core::GameContext& ctx);
    // The goal is met and the mansion has room for one more crew member.
    bool CanClaim(Core::GameContext& ctx) const;
    // Pays the current quest's reward and moves on to the next one.
    void Claim(Core::GameContext& ctx);
    void Info(Core::GameContext& ctx);
};

// Whether the mansion can take one more crew member; the mansion feature answers it.
bool MansionCanRecruit(Core::GameContext& ctx);

class MiniQuestsRepository final
    : public Core::SingleRepository<MiniQuestsModel, MiniQuestsData, MiniQuestsConfig, MiniQuestsBalance> {
public:
    void Init(Core::GameContext& ctx) override {
        SingleRepository::Init(ctx);
        model->SetCurrentQuest(ctx);
    }
};

}  // namespace Orvane::Features::MiniQuest
