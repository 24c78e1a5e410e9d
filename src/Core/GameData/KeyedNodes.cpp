#include "Core/GameData/KeyedNodes.h"

#include <functional>
#include <utility>

#include "Engine/MessagePack/Writer.h"

namespace Orvane::Core {

namespace {
size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}
}  // namespace

int32_t KeyedNodes::Find(std::string_view key, int32_t hint) const {
    if (hint >= 0 && hint < Count() && entries_[static_cast<size_t>(hint)].key == key) {
        return hint;
    }
    if (slots_.empty()) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].key == key) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }
    const int32_t slot = FindSlot(key, HashOf(key));
    return slots_[static_cast<size_t>(slot)] - 1;
}

int32_t KeyedNodes::FindSlot(std::string_view key, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t stored = slots_[slot];
        if (stored == 0 || entries_[static_cast<size_t>(stored - 1)].key == key) {
            return static_cast<int32_t>(slot);
        }
    }
}

void KeyedNodes::Rebuild(size_t slotCount) {
    slots_.assign(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t slot = HashOf(entries_[i].key) & mask;
        while (slots_[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = static_cast<int32_t>(i + 1);
    }
}

std::unique_ptr<BaseDataModel> KeyedNodes::Put(std::string_view key, std::unique_ptr<BaseDataModel> node,
                                               int32_t& index) {
    if (slots_.empty()) {
        index = Find(key);
        if (index >= 0) {
            return std::exchange(entries_[static_cast<size_t>(index)].node, std::move(node));
        }
        index = Count();
        entries_.push_back(Entry{std::string(key), std::move(node)});
        if (Count() > LinearLimit) {
            Rebuild(4 * static_cast<size_t>(LinearLimit));
        }
        return nullptr;
    }
    const size_t hash = HashOf(key);
    const int32_t slot = FindSlot(key, hash);
    if (const int32_t stored = slots_[static_cast<size_t>(slot)]; stored != 0) {
        index = stored - 1;
        return std::exchange(entries_[static_cast<size_t>(index)].node, std::move(node));
    }
    index = Count();
    entries_.push_back(Entry{std::string(key), std::move(node)});
    if (entries_.size() * 2 > slots_.size()) {
        Rebuild(slots_.size() * 2);
    } else {
        slots_[static_cast<size_t>(slot)] = index + 1;
    }
    return nullptr;
}

void KeyedNodes::Write(Engine::MessagePack::Writer& writer) const {
    writer.WriteMapHeader(entries_.size());
    for (const Entry& entry : entries_) {
        writer.WriteString(entry.key);
        entry.node->Serialize(writer);
    }
}

}  // namespace Orvane::Core
