/*
 * Ties each field of the gang's save records to its name in the save, which must match data
 * already stored.
 */
#include "Features/GangHire/GangHireData.h"

namespace Orvane::Features::GangHire {

GangUnitData::GangUnitData() {
    Create(amount, "amount");
    Create(equipped, "equipped");
    Create(socket, "socket");
}

GangHireQueueElem::GangHireQueueElem() {
    Create(key, "key");
}

GangHireData::GangHireData() {
    Create(queueData, "queue_data");
    Create(lastHire, "last_hire");
}

}  // namespace Orvane::Features::GangHire
