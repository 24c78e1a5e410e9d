#pragma once

#include "Core/Repositories/SingleRepository.h"
#include "Features/GunStore/GunStoreData.h"
#include "Features/GunStore/GunStoreModel.h"

namespace Orvane::Features::GunStore {

// The gun store: one record.
class GunStoreRepository final
    : public Core::SingleRepository<GunStoreModel, GunStoreData, GunStoreConfig, GunStoreBalance> {};

}  // namespace Orvane::Features::GunStore
