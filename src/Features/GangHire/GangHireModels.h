#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GangHire/GangHireData.h"

namespace Orvane::Features::GangHire {

// A gang unit the player may hire.
class GangUnitConfig final : public Core::IConfig {
public:
    std::string key;
    std::string viewKey;
    std::string gunKey;
    std::string iconKey;
    double damage = 0.0;
    double hp = 0.0;
    // Seconds from the head of the queue to the hired unit.
    int64_t productionTime = 0;
    std::vector<GameResources::ResourceData> cost;
    int32_t reputationCost = 0;

    std::string_view Key() const override { return key; }
};

class GangHireConfig final : public Core::IConfig {
public:
    std::string key;

    std::string_view Key() const override { return key; }
};

class GangHireBalance final : public Core::BaseBalance {};
class GangUnitBalance final : public Core::BaseBalance {};

// A unit type with the number hired.
class GangUnitModel final : public Core::BaseModel<GangUnitData, GangUnitConfig, GangUnitBalance> {
public:
    void Equip(std::string_view socketKey);
    void Unequip();
};

// The hire queue's record.
class GangHireModel final : public Core::BaseModel<GangHireData, GangHireConfig, GangHireBalance> {
public:
    // Change only the saved list; the repository's forms also keep the queue models.
    void AddToQueue(std::string_view key);
    void RemoveAt(int32_t index);
};

// One queued hire, with the seconds its unit still needs while it heads the queue.
class GangHireQueueModel final : public Core::BaseModel<GangHireQueueElem, GangUnitConfig, Core::BaseBalance> {
public:
    std::unique_ptr<Core::Var<int64_t>> remainingTime;
    std::unique_ptr<Core::Var<bool>> processing;

    void Init(GangHireQueueElem* data, GangUnitConfig* staticData, Core::BaseBalance* balance) override;
};

}  // namespace Orvane::Features::GangHire
