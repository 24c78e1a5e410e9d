/*
 * Lets the root decode itself from the bytes, then has the reader reject anything left over.
 */
#include "Core/SaveTree/SaveTree.h"

#include "Core/SaveTree/BaseDataModel.h"
#include "Engine/MessagePack/Reader.h"

namespace Orvane::Core {

void ReadSaveTree(BaseDataModel& root, std::span<const uint8_t> bytes) {
    Engine::MessagePack::Reader reader(bytes);
    root.Deserialize(reader);
    reader.ExpectEnd();
}

}  // namespace Orvane::Core
