/*
 * Writes gang changes straight into the saved data, and gives each queued hire live values that
 * are not part of it.
 */
#include "Features/GangHire/GangHireModels.h"

namespace Orvane::Features::GangHire {

void GangUnitModel::Equip(std::string_view socketKey) {
    data->socket->Value(std::string(socketKey));
    data->equipped->Value(true);
}

void GangUnitModel::Unequip() {
    // The socket keeps its last key, so it tells where the unit stands only while `equipped` is
    // true.
    data->equipped->Value(false);
}

void GangHireModel::AddToQueue(std::string_view key) {
    auto elem = std::make_unique<GangHireQueueElem>();
    elem->key->Value(std::string(key));
    data->queueData->Add(std::move(elem));
}

void GangHireModel::RemoveAt(int32_t index) {
    data->queueData->RemoveAt(index);
}

void GangHireQueueModel::Init(GangHireQueueElem* elem, GangUnitConfig* config, Core::BaseBalance* plain) {
    BaseModel::Init(elem, config, plain);
    remainingTime = std::make_unique<Core::Var<int64_t>>();
    processing = std::make_unique<Core::Var<bool>>();
}

}  // namespace Orvane::Features::GangHire
