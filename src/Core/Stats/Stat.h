#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Context/Event.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Context/Subscription.h"
#include "Core/Utils/List.h"

namespace Orvane::Core {

// A number of a unit, item, business or companion: a base value and an ordered list of modifiers.
// The final value is cached; adding or removing a modifier, or a change of one, only marks the stat
// dirty, and the next read recomputes it once. Combat reads stats every frame, so a read of an
// unchanged stat is a field read.
//
// Handlers get (old value, new value). Modifiers hold a handler bound to this stat, so a stat stays
// where it is (not copyable); destroying it unsubscribes from the modifiers that still exist.
class Stat : public ISubscribable<double> {
public:
    using Handler = SubscriberOf<double>;

    // The value that stands for "infinite": no modifier changes it.
    static constexpr double infinite = -1;

    Stat(std::string name, double baseValue);
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;
    ~Stat() override;

    // Recomputes first when dirty (and notifies).
    double Value();

    // Keeps the list sorted by StatModifier::CompareTo; modifiers that compare equal stay in the order
    // they were added.
    void AddModifier(StatModifier* mod);
    void RemoveModifier(StatModifier* mod);
    void SetDirty() { isDirty = true; }

    // Rounds to 4 decimals, halves to even, stores the value and notifies, even when it is unchanged.
    // Leaves the dirty flag as it is.
    void CalculateFinalValue();
    // The modifiers applied to `finalValue` in list order, unrounded. Callers pass 0 as sumPercentAdd.
    double GetFinalValue(StatTag tag, double finalValue, double sumPercentAdd) const;
    // The value for `tag`, unrounded; also stores it rounded as the value, without notifying.
    double GetFinalValueWithTag(StatTag tag);

    // The value as a fraction of percent (25 -> 0.25), and that plus 1.
    double GetPercentValue();
    double GetPercentAddValue();

    // Compact number text of the value and the suffix.
    virtual std::string ToString();
    // Recomputes at once and notifies every handler, the new one included.
    Subscription<double> Subscribe(Handler action) override;
    void Unsubscribe(const Handler& action) override;

    int32_t type = 0;
    std::string name;
    double baseValue;
    double value = 0;
    Event<const double&, const double&> onValueUpdate;
    List<StatModifier*> statModifiers;
    bool hide = false;
    bool isDirty = true;
    std::string suffix;

private:
    Action<> DirtyHandler() { return Action<>::Bind<&Stat::SetDirty>(this); }

    // One per modifier added and not yet removed, in the order of addition.
    std::vector<Subscription<>> modifierSubscriptions_;
    LifetimeToken lifetime_;
};

}  // namespace Orvane::Core
