#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "Core/Utils/List.h"
#include "Game/Rarity.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Game {

// Anything the player can be given. A reward is a small value record: it fills its display data,
// grants itself with its usual side effects or silently, and presents itself the first time its kind
// is met.
class IReward {
public:
    virtual ~IReward() = default;

    virtual const std::string& Icon() const = 0;
    virtual void Icon(std::string icon) = 0;
    virtual double Amount() const = 0;
    virtual void Amount(double amount) = 0;
    virtual const std::string& Key() const = 0;
    virtual void Key(std::string key) = 0;
    virtual std::string VisualName() const = 0;
    virtual Game::Rarity Rarity() const = 0;
    virtual void Rarity(Game::Rarity rarity) = 0;

    // Fills the display data (icon, rarity) from static data.
    virtual void Construct(Core::GameContext& ctx) = 0;
    virtual void Apply(Core::GameContext& ctx) = 0;
    // Queues the single-reward window when this is the first reward of its kind.
    virtual void ShowIfUnique(Core::GameContext& ctx) = 0;
    // Grants without presentation; a kind without a silent form throws std::logic_error.
    virtual void ApplySilent(Core::GameContext& ctx) = 0;

    virtual std::unique_ptr<IReward> Clone() const = 0;

protected:
    IReward() = default;
    IReward(const IReward&) = default;
    IReward& operator=(const IReward&) = default;
};

// Gives a reward record its copy.
template <class Derived>
class RewardOf : public IReward {
public:
    std::unique_ptr<IReward> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A reward that keeps what it grants as plain fields, stored as they are given.
template <class Derived>
class PlainRewardOf : public RewardOf<Derived> {
public:
    std::string icon;
    double amount = 0.0;
    std::string key;
    Game::Rarity rarity = Game::Rarity::Common;

    const std::string& Icon() const override { return icon; }
    void Icon(std::string newIcon) override { icon = std::move(newIcon); }
    double Amount() const override { return amount; }
    void Amount(double newAmount) override { amount = newAmount; }
    const std::string& Key() const override { return key; }
    void Key(std::string newKey) override { key = std::move(newKey); }
    Game::Rarity Rarity() const override { return rarity; }
    void Rarity(Game::Rarity newRarity) override { rarity = newRarity; }
};

// A reward held by value: copies copy the record, as reward records are copied wherever they go (into
// lists, into the windows' processes). Never empty once made from a reward.
class Reward {
public:
    Reward() = default;
    template <class T>
    requires std::derived_from<T, IReward> Reward(T reward)  // NOLINT(google-explicit-constructor)
        : reward_(std::make_unique<T>(std::move(reward))) {}
    explicit Reward(std::unique_ptr<IReward> reward) : reward_(std::move(reward)) {}
    Reward(const Reward& other) : reward_(other.reward_ ? other.reward_->Clone() : nullptr) {}
    Reward(Reward&&) noexcept = default;
    Reward& operator=(const Reward& other) {
        if (this != &other)
            reward_ = other.reward_ ? other.reward_->Clone() : nullptr;
        return *this;
    }
    Reward& operator=(Reward&&) noexcept = default;

    IReward* operator->() const { return reward_.get(); }
    IReward& operator*() const { return *reward_; }
    IReward* get() const { return reward_.get(); }
    explicit operator bool() const { return reward_ != nullptr; }
    // Two handles are equal when they hold the same record.
    bool operator==(const Reward& other) const { return reward_ == other.reward_; }

private:
    std::unique_ptr<IReward> reward_;
};

// Rewards to apply or show together; as a rule rented from Core::ListPool<Reward>.
using RewardList = Core::List<Reward>;

}  // namespace Orvane::Game

// Named as GameReward::... by every feature that grants or shows rewards.
namespace Orvane::Features::GameReward {
using Game::IReward;
using Game::PlainRewardOf;
using Game::Reward;
using Game::RewardList;
using Game::RewardOf;
}  // namespace Orvane::Features::GameReward
