#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/GunStore/GunStoreData.h"

namespace Orvane::Features::GunStore {

// Its save node under "main".
inline constexpr std::string_view GunStoreDataKey = "GunStoreData";

// The gun store: one record.
class GunStoreRepository final : public Core::SaveNodeRepository<GunStoreData, GunStoreDataKey> {};

}  // namespace Orvane::Features::GunStore
