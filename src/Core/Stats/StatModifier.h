#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Core/Context/Event.h"
#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"
#include "Core/Context/Subscription.h"

namespace Orvane::Core {

// What a stat value is computed for (a unit, a weapon type ...), handed to the modifiers' tag filters
// as it is; nullptr for the plain value.
using StatTag = const void*;

// Where a modifier comes from, for the stat lists.
struct StatModifierInfo {
    std::string sourceKey;
    std::string tagInfo;
};

// One contribution to a stat. Its owner (an item, an upgrade, a companion ...) keeps it and refreshes
// its value from the level behind it; stats hold it by pointer and turn dirty when it changes, so it
// must stay where it is while any stat holds it (not copyable), and its owner removes it from those
// stats before destroying it.
class StatModifier : public ISubscribable<> {
public:
    using Handler = SubscriberOf<void>;

    StatModifier() = default;
    // The hidden flag is accepted for the designers' tables but not kept.
    StatModifier(std::string name, StatType statType, std::function<double(int32_t)> valueFunc,
                 StatModType modType, int32_t order = 0, std::string suffix = {}, std::string prefix = {},
                 bool hidden = false, std::function<bool(StatTag)> filter = {},
                 std::function<bool()> enabled = {});
    StatModifier(const StatModifier&) = delete;
    StatModifier& operator=(const StatModifier&) = delete;

    void UpdateValue(int32_t level);
    void SetValue(double newValue);
    double GetValueAtLevel(int32_t level) const { return valueFunc(level); }

    bool IsEnabled() const { return !hasEnabledCheck || Enabled(); }
    bool IsApplicable(StatTag tag) const;
    bool IsPercent() const { return type == StatModType::PercentAdd || type == StatModType::PercentMult; }
    double GetViewMultiplier() const { return ViewAsPercent ? 100.0 : 1.0; }

    // "+25%", "-20%", "1.5K sec", "Infinite" for -1.
    virtual std::string ToString() const;
    // Orders by type (Base, Flat, PercentAdd, PercentMult), then by order: negative, 0 or positive.
    virtual int32_t CompareTo(const StatModifier& other) const;
    // Calls every change handler once, the new one included, so that every stat holding this
    // modifier turns dirty.
    Subscription<> Subscribe(Handler action) override;
    void Unsubscribe(const Handler& action) override;

    // The text of the value this modifier will have at `level`.
    std::string NextLevelValue(int32_t level) const;

    std::string name;
    int32_t statType = 0;
    double value = 0;
    std::function<double(int32_t)> valueFunc;
    StatModType type = StatModType::Base;
    int32_t order = 0;
    std::string suffix;
    int32_t UnlockAtTier = 0;
    bool hasTagFilter = false;
    bool hasEnabledCheck = false;
    std::function<bool(StatTag)> Filter;
    std::function<bool()> Enabled;
    Event<> onChange;
    std::string prefix;
    bool ViewAsPercent = false;
    StatModifierInfo Info;

private:
    std::string Text(double shown) const;

    LifetimeToken lifetime_;
};

}  // namespace Orvane::Core
