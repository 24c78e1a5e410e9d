#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"

namespace Orvane::Core {

// What one owner has published into a game's context slots and bins. Withdrawing (on request, or when
// the owner's Publications goes) takes each entry out again, newest first, where it still holds the
// owner's object, so a later publisher of the same slot or key keeps its place. The context must outlive
// the Publications that point into it. Main thread only.
class Publications {
public:
    Publications() = default;
    Publications(const Publications&) = delete;
    Publications& operator=(const Publications&) = delete;
    ~Publications() { Withdraw(); }

    // Puts `object` in the context's slot of T.
    template <class T>
    void Slot(GameContext& ctx, std::type_identity_t<T>* object) {
        undo_.reserve(undo_.size() + 1);
        ctx.Set<T>(object);
        undo_.emplace_back([&ctx, object] { ctx.Unset<T>(object); });
    }

    template <class T>
    void ToBin(Bin<T>& bin, std::type_identity_t<T> elem) {
        undo_.reserve(undo_.size() + 1);
        Add(bin, elem);
        undo_.emplace_back([&bin, elem] { Remove(bin, elem); });
    }

    // False, publishing nothing, when the key is taken already (the bin keeps its element).
    template <class T>
    bool ToKeyBin(KeyBin<T>& bin, int32_t key, std::type_identity_t<T> elem) {
        if (Has(bin, key))
            return false;
        undo_.reserve(undo_.size() + 1);
        Add(bin, key, elem);
        undo_.emplace_back([&bin, key, elem] {
            T current{};
            if (TryGet(bin, key, current) && current == elem)
                Remove(bin, key);
        });
        return true;
    }

    void Withdraw() {
        while (!undo_.empty()) {
            std::function<void()> undo = std::move(undo_.back());
            undo_.pop_back();
            undo();
        }
    }

    bool Empty() const noexcept { return undo_.empty(); }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace Orvane::Core
