/*
 * Describes what is saved about the laboratory run: an unlock flag, a refresh time and a list of
 * stage records, each with its own completed flag. The pointers are null until the constructors
 * create their fields.
 */
#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::LaboratoryDungeon {

class LaboratoryDungeonStageData final : public Core::DataModel {
public:
    LaboratoryDungeonStageData();

    Core::DataVar<bool>* completed = nullptr;
};

class LaboratoryDungeonData final : public Core::DataModel {
public:
    LaboratoryDungeonData();

    Core::DataVar<bool>* isUnlocked = nullptr;
    Core::ListDataModel<LaboratoryDungeonStageData>* stagesData = nullptr;
    // Unix seconds of the last daily ticket mail.
    Core::DataVar<int64_t>* lastRefresh = nullptr;
};

}  // namespace Orvane::Features::LaboratoryDungeon
