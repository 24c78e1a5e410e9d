#include "Core/Stats/Stat.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Core/Utils/FloatExtension.h"

namespace Orvane::Core {

namespace {

// Percentages are scaled by the single-precision 0.01 (0.009999999776482582), as the balance tables
// were tuned with.
constexpr double percent = static_cast<double>(0.01f);
// The tolerance of the infinite test, the smallest positive float.
constexpr double infiniteTolerance = 1.401298464324817e-45;

bool IsInfinite(double v) {
    return std::abs(v + 1) < infiniteTolerance;
}

double RoundHalfToEven(double v) {
    const double rounded = std::round(v);  // halves away from zero
    if (std::abs(rounded - v) == 0.5)
        return 2 * std::round(v / 2);
    return rounded;
}

// Scales, rounds and scales back; values too large to carry 4 decimals stay as they are.
double RoundTo4Decimals(double v) {
    constexpr double scale = 10000;
    if (!(std::abs(v) < 1e16))
        return v;
    return RoundHalfToEven(v * scale) / scale;
}

bool ModifierBefore(const StatModifier* a, const StatModifier* b) {
    return a->CompareTo(*b) < 0;
}

}  // namespace

Stat::Stat(std::string name, double baseValue)
    : name(std::move(name)), baseValue(baseValue), statModifiers(3) {}

Stat::~Stat() {
    for (const Subscription<>& subscription : modifierSubscriptions_)
        subscription.Dispose();
}

double Stat::Value() {
    if (isDirty) {
        isDirty = false;
        CalculateFinalValue();
    }
    return value;
}

void Stat::AddModifier(StatModifier* mod) {
    Add(statModifiers, mod);
    // An insertion sort: the list is sorted already, so this is one pass that moves the newcomer
    // back behind its equals, with no allocation.
    StatModifier** data = statModifiers.data;
    for (int32_t i = statModifiers.length - 1; i > 0 && ModifierBefore(data[i], data[i - 1]); --i)
        std::swap(data[i], data[i - 1]);
    modifierSubscriptions_.push_back(mod->Subscribe(DirtyHandler()));
}

void Stat::RemoveModifier(StatModifier* mod) {
    isDirty = true;
    Remove(statModifiers, mod);
    const auto found = std::find_if(
        modifierSubscriptions_.begin(), modifierSubscriptions_.end(),
        [mod](const Subscription<>& subscription) { return subscription.subscribable() == mod; });
    if (found != modifierSubscriptions_.end())
        modifierSubscriptions_.erase(found);
    mod->Unsubscribe(DirtyHandler());
}

void Stat::CalculateFinalValue() {
    const double oldValue = value;
    const double newValue = RoundTo4Decimals(GetFinalValue(nullptr, baseValue, 0));
    value = newValue;
    onValueUpdate.Invoke(oldValue, newValue);
}

double Stat::GetFinalValue(StatTag tag, double finalValue, double sumPercentAdd) const {
    const int32_t count = statModifiers.length;
    StatModifier* const* mods = statModifiers.data;
    bool percentAddPending = false;
    for (int32_t i = 0; i < count; ++i) {
        const StatModifier& mod = *mods[i];
        if (mod.IsApplicable(tag)) {
            if (mod.type == StatModType::Base)
                finalValue = mod.value;
            if (IsInfinite(finalValue))
                return infinite;
            switch (mod.type) {
                case StatModType::Base:
                    break;
                case StatModType::Flat:
                    finalValue += mod.value;
                    break;
                case StatModType::PercentAdd:
                    sumPercentAdd += mod.value;
                    percentAddPending = true;
                    break;
                case StatModType::PercentMult:
                    finalValue *= 1 + mod.value * percent;
                    break;
            }
        }
        // A group of PercentAdd of one order applies once, at its end, whichever of its members were
        // skipped.
        if (percentAddPending && (i + 1 == count || mods[i + 1]->type != StatModType::PercentAdd ||
                                  mods[i + 1]->order != mod.order)) {
            finalValue *= 1 + sumPercentAdd * percent;
            sumPercentAdd = 0;
            percentAddPending = false;
        }
    }
    return finalValue;
}

double Stat::GetFinalValueWithTag(StatTag tag) {
    const double result = GetFinalValue(tag, baseValue, 0);
    value = RoundTo4Decimals(result);
    return result;
}

double Stat::GetPercentValue() {
    return Value() * percent;
}

double Stat::GetPercentAddValue() {
    return GetPercentValue() + 1;
}

std::string Stat::ToString() {
    return FloatExtension::Format(Value()) + suffix;
}

Subscription<double> Stat::Subscribe(Handler action) {
    onValueUpdate.Add(action);
    Subscription<double> subscription(*this, lifetime_, std::move(action));
    CalculateFinalValue();
    return subscription;
}

void Stat::Unsubscribe(const Handler& action) {
    onValueUpdate.Remove(action);
}

}  // namespace Orvane::Core
