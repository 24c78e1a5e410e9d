#pragma once

#include <string>

#include "Features/Inventory/Rarity.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::GameReward {

// Anything the player can be given: it fills its display data, grants itself with or without its
// side effects, and presents itself the first time its kind is met.
class IReward {
public:
    virtual ~IReward() = default;

    // The icon key of the reward's picture.
    virtual std::string Icon() const = 0;
    virtual void SetIcon(std::string icon) = 0;
    virtual double Amount() const = 0;
    virtual void SetAmount(double amount) = 0;
    // What is granted: a resource, item, companion or business key.
    virtual std::string Key() const = 0;
    virtual void SetKey(std::string key) = 0;
    virtual std::string VisualName() const = 0;
    virtual Inventory::Rarity Rarity() const = 0;
    virtual void SetRarity(Inventory::Rarity rarity) = 0;
    // Fills the display data (icon, rarity) from static data.
    virtual void Construct(Core::GameContext& ctx) = 0;
    virtual void Apply(Core::GameContext& ctx) = 0;
    virtual void ShowIfUnique(Core::GameContext& ctx) = 0;
    virtual void ApplySilent(Core::GameContext& ctx) = 0;
};

}  // namespace Orvane::Features::GameReward
