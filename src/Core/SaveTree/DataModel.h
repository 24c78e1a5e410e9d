#pragma once

#include <cstdint>
#include <string_view>

#include "Core/SaveTree/BaseDataModel.h"
#include "Core/SaveTree/KeyedNodes.h"

namespace Orvane::Core {

// A keyed node: a record of the save tree. Its constructor creates its children under fixed keys; the
// creation order is the write order. Children are never removed.
class DataModel : public BaseDataModel {
public:
    // Makes a new T under `key` and hands it back in `child`. When `key` is taken already, the new child
    // takes the old one's place (the key keeps its first position) and the old child leaves the tree:
    // it is neither written nor read, but stays alive, because a record may still use it in memory.
    template <typename T>
    void Create(T*& child, std::string_view key) {
        int32_t index = 0;
        child = &baseDataModels_.Put<T>(key, index);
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
