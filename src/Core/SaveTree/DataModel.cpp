#include "Core/SaveTree/DataModel.h"

#include "Core/SaveTree/SaveReadError.h"
#include "Engine/MessagePack/Reader.h"

namespace Orvane::Core {

using Engine::MessagePack::ReadError;

void DataModel::Serialize(Engine::MessagePack::Writer& writer) const {
    baseDataModels_.Write(writer);
}

void DataModel::ClearCollections() {
    for (const KeyedNodes::Entry& child : baseDataModels_) {
        child.node->ClearCollections();
    }
}

// At the start of a cache line: this loop is the read's hottest code, and where unrelated changes
// shifted it within its lines the whole read ran a tenth slower.
[[gnu::aligned(64)]] void DataModel::Deserialize(Engine::MessagePack::Reader& reader) {
    int32_t next = 0;
    for (uint32_t n = reader.ReadMapHeader(); n > 0; --n) {
        const std::string_view key = reader.ReadString();
        const int32_t index = baseDataModels_.Find(key, next);
        if (index < 0) {
            reader.Skip();
            continue;
        }
        try {
            baseDataModels_[index].node->Deserialize(reader);
        } catch (const ReadError&) {
            RethrowInside(key);
        }
        next = index + 1;
    }
}

}  // namespace Orvane::Core
