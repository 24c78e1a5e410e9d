#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Context/Event.h"
#include "Core/Context/Subscription.h"
#include "Core/SaveTree/KeyedNodes.h"
#include "Core/SaveTree/SaveReadError.h"
#include "Engine/MessagePack/Reader.h"

namespace Orvane::Core {

// A saved dictionary of records by string key, written as a map in insertion order. Entries are never
// removed; reading stores a fresh record under each key of the file, replacing any entry already there
// (the replaced record stays alive, outside the dictionary, until the dictionary goes).
template <DataRecord T>
class DicDataModel final : public BaseDataModel, public ISubscribable<> {
public:
    using Handler = SubscriberOf<void>;

    // Entries in insertion order, for range-for: `for (auto [key, record] : dic.values())`.
    class Values {
    public:
        class Iterator {
        public:
            explicit Iterator(const KeyedNodes::Entry* entry) : entry_(entry) {}
            std::pair<std::string_view, T&> operator*() const {
                return {entry_->key, static_cast<T&>(*entry_->node)};
            }
            Iterator& operator++() {
                ++entry_;
                return *this;
            }
            bool operator==(const Iterator&) const = default;

        private:
            const KeyedNodes::Entry* entry_;
        };

        explicit Values(const KeyedNodes& nodes) : nodes_(&nodes) {}
        Iterator begin() const { return Iterator(nodes_->begin()); }
        Iterator end() const { return Iterator(nodes_->end()); }
        int32_t Count() const { return nodes_->Count(); }

    private:
        const KeyedNodes* nodes_;
    };

    Values values() const { return Values(values_); }

    bool TryGet(std::string_view key, T*& existingValue) const {
        const int32_t index = values_.Find(key);
        existingValue = index >= 0 ? &At(index) : nullptr;
        return index >= 0;
    }

    bool ContainsKey(std::string_view key) const { return values_.Find(key) >= 0; }

    T& GetOrCreate(std::string_view key) {
        bool created = false;
        return GetOrCreate(key, created);
    }

    // A new entry calls onChange before it is handed back.
    T& GetOrCreate(std::string_view key, bool& created) {
        int32_t index = values_.Find(key);
        created = index < 0;
        if (!created) {
            return At(index);
        }
        T& entry = values_.Put<T>(key, index);
        onChange.Invoke();
        return entry;
    }

    // Calls onChange once after adding, so every handler registered so far runs, not only the new one.
    Subscription<> Subscribe(Handler action) override {
        onChange.Add(action);
        Subscription<> subscription(*this, lifetime_, action);
        onChange.Invoke();
        return subscription;
    }

    void Unsubscribe(const Handler& action) override { onChange.Remove(action); }

    void Serialize(Engine::MessagePack::Writer& writer) const override { values_.Write(writer); }

    void Deserialize(Engine::MessagePack::Reader& reader) override {
        const uint32_t count = reader.ReadMapHeader();
        values_.Expect(count, sizeof(T));
        for (uint32_t n = count; n > 0; --n) {
            const std::string_view key = reader.ReadString();
            T& entry = values_.PutRead<T>(key);
            try {
                entry.Deserialize(reader);
            } catch (const Engine::MessagePack::ReadError&) {
                RethrowInside(key);
            }
        }
    }

    void ClearCollections() override { values_.RetireAll(); }

    Event<> onChange;

private:
    T& At(int32_t index) const { return static_cast<T&>(*values_[index].node); }

    KeyedNodes values_;
    LifetimeToken lifetime_;
};

}  // namespace Orvane::Core
