#pragma once

#include <concepts>

namespace Orvane::Engine::MessagePack {
class Reader;
class Writer;
}  // namespace Orvane::Engine::MessagePack

namespace Orvane::Core {

// A node of the save tree. The tree's shape comes from the code (node constructors create their
// children); the save file only carries values, so a node's encoding never says what kind of node it is.
// Nodes stay where they were built: models keep pointers to them and handles to their events.
class BaseDataModel {
public:
    BaseDataModel() = default;
    BaseDataModel(const BaseDataModel&) = delete;
    BaseDataModel& operator=(const BaseDataModel&) = delete;
    virtual ~BaseDataModel() = default;

    virtual void Serialize(Engine::MessagePack::Writer& writer) const = 0;
    // Fills this node from the reader without calling any handler. Throws Engine::MessagePack::ReadError
    // (a SaveReadError naming the key path once it passes a keyed node) on a value of the wrong type.
    virtual void Deserialize(Engine::MessagePack::Reader& reader) = 0;
    // Empties every list and dictionary at or below this node, so that a read which failed part-way can
    // be undone by reading the tree's constructed encoding again. The records taken out stay alive (no
    // one is left pointing at freed memory) but are outside the tree from then on.
    virtual void ClearCollections() {}
};

// The record types a list or dictionary node holds.
template <typename T>
concept DataRecord = std::derived_from<T, BaseDataModel> && std::default_initializable<T>;

}  // namespace Orvane::Core
