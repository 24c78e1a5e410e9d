#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "Core/SaveTree/BaseDataModel.h"
#include "Core/SaveTree/KeyedNodes.h"

namespace Orvane::Core {

// A string literal, and nothing else: the constructor only runs at compile time, where a pointer to a
// local array is refused, so the characters are known to last.
struct LiteralKey {
    template <size_t N>
    consteval LiteralKey(const char (&literal)[N]) : text(literal) {}  // NOLINT: implicit
    std::string_view text;
};

// A keyed node: a record of the save tree. Its constructor creates its children under fixed keys; the
// creation order is the write order. Children are never removed.
class DataModel : public BaseDataModel {
public:
    // Makes a new T under `key` and hands it back in `child`. When `key` is taken already, the new child
    // takes the old one's place (the key keeps its first position) and the old child leaves the tree:
    // it is neither written nor read, but stays alive, because a record may still use it in memory.
    template <typename T, typename Key>
    requires(!std::is_array_v<Key> &&
             std::is_convertible_v<const Key&, std::string_view>) void Create(T*& child, const Key& key) {
        int32_t index = 0;
        child = &baseDataModels_.Put<T>(std::string_view(key), index);
    }
    // A literal key: its characters live as long as the program, so the node keeps them uncopied.
    // Inline, as a record's constructor is a row of these: the key's length and bit are then constants.
    template <typename T>
    [[gnu::always_inline]] void Create(T*& child, LiteralKey key) {
        int32_t index = 0;
        child = &baseDataModels_.Put<T, true>(key.text, index);
    }

    // The children in insertion order.
    const KeyedNodes& baseDataModels() const { return baseDataModels_; }

    void Serialize(Engine::MessagePack::Writer& writer) const override;
    // Unknown keys are skipped whole; children the file does not mention keep their values.
    void Deserialize(Engine::MessagePack::Reader& reader) override;
    void ClearCollections() override;

private:
    KeyedNodes baseDataModels_;
};

}  // namespace Orvane::Core
