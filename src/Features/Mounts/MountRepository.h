#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Mounts/MountData.h"

namespace Orvane::Features::Mounts {

// Its save node under "main".
inline constexpr std::string_view MountDataKey = "mount_data";

// The bike: one record.
class MountRepository final : public Core::SaveNodeRepository<MountData, MountDataKey> {};

}  // namespace Orvane::Features::Mounts
