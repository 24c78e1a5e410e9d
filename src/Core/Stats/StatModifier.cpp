/*
 * Implements one contribution to a stat: its value is computed from a level or set directly, and
 * onChange then tells the subscribed stats to recompute on their next read. The stat sorts its
 * modifiers with CompareTo and asks IsApplicable before using one; the text methods serve display
 * only.
 */
#include "Core/Stats/StatModifier.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Core/Utils/FloatExtension.h"

namespace Orvane::Core {

// The value stays 0 until UpdateValue or SetValue runs. The two flags test the callbacks before
// Filter and Enabled move them away, which works only while the flags are declared first in the
// class.
StatModifier::StatModifier(std::string name, StatType statType, std::function<double(int32_t)> valueFunc,
                           StatModType modType, int32_t order, std::string suffix, std::string prefix,
                           bool /*hidden*/, std::function<bool(StatTag)> filter,
                           std::function<bool()> enabled)
    : name(std::move(name)),
      statType(static_cast<int32_t>(statType)),
      valueFunc(std::move(valueFunc)),
      type(modType),
      order(order),
      suffix(std::move(suffix)),
      hasTagFilter(static_cast<bool>(filter)),
      hasEnabledCheck(static_cast<bool>(enabled)),
      Filter(std::move(filter)),
      Enabled(std::move(enabled)),
      prefix(std::move(prefix)) {}

void StatModifier::UpdateValue(int32_t level) {
    // An empty valueFunc, as the default constructor leaves it, throws std::bad_function_call
    // before the value changes.
    value = valueFunc(level);
    onChange.Invoke();
}

void StatModifier::SetValue(double newValue) {
    value = newValue;
    onChange.Invoke();
}

// The flags guard the calls, since calling an empty std::function throws.
bool StatModifier::IsApplicable(StatTag tag) const {
    if (hasEnabledCheck && !Enabled())
        return false;
    return !hasTagFilter || Filter(tag);
}

std::string StatModifier::ToString() const {
    // -1 is the infinite value of the stats; only an exact -1 means it.
    if (std::abs(value + 1) < std::numeric_limits<double>::denorm_min())
        return "Infinite";
    return Text(value);
}

std::string StatModifier::NextLevelValue(int32_t level) const {
    return Text(valueFunc(level));
}

std::string StatModifier::Text(double shown) const {
    const char* lead = "";
    double multiplier = 1;
    // A PercentAdd of 25 reads "+25%"; with ViewAsPercent set, 0.25 reads the same.
    if (shown > 0 && IsPercent()) {
        lead = "+";
        multiplier = GetViewMultiplier();
    } else if (ViewAsPercent) {
        lead = "+";
        multiplier = 100;
    }
    std::string text(lead);
    text += prefix;
    text += FloatExtension::Format(shown * multiplier);
    if (IsPercent() || ViewAsPercent)
        text += '%';
    else
        text += suffix;
    return text;
}

int32_t StatModifier::CompareTo(const StatModifier& other) const {
    if (type != other.type)
        return type < other.type ? -1 : 1;
    // Order counts only within one type: a Flat of order 9 still precedes a PercentAdd of order 0.
    if (order != other.order)
        return order < other.order ? -1 : 1;
    return 0;
}

Subscription<> StatModifier::Subscribe(Handler action) {
    // Must come before the next line, which moves the handler away.
    onChange.Add(action);
    Subscription<> subscription(*this, lifetime_, std::move(action));
    onChange.Invoke();
    return subscription;
}

void StatModifier::Unsubscribe(const Handler& action) {
    onChange.Remove(action);
}

}  // namespace Orvane::Core
