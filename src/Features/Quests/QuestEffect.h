#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Quests {

// A small change to the world that a quest step carries. Among a step's temporary effects it is applied
// when the step starts and removed when it ends; among its persistent effects it is applied when the step
// ends and again at every start-up once the step is passed.
class AQuestEffect {
public:
    virtual ~AQuestEffect() = default;
    virtual void Apply(Core::GameContext& ctx) = 0;
    virtual void Remove(Core::GameContext& ctx) = 0;
};

// Gives its reward when removed: placed among a step's temporary effects it grants once, when the step
// ends, and never at a start-up.
template <class TReward>
class GiveRewardEffectOnEnd final : public AQuestEffect {
public:
    TReward reward;

    void Apply(Core::GameContext&) override {}
    void Remove(Core::GameContext& ctx) override {
        reward.Construct(ctx);
        reward.Apply(ctx);
    }
};

}  // namespace Orvane::Features::Quests
