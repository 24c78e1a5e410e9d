#pragma once

#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::MailBox {

// One resource a mail pays.
class ResourceRewardData final : public Core::DataModel {
public:
    ResourceRewardData();

    Core::DataVar<std::string>* key = nullptr;
    Core::DataVar<double>* value = nullptr;
};

// One mail.
class MailDataModel final : public Core::DataModel {
public:
    MailDataModel();

    // A phrase key.
    Core::DataVar<std::string>* title = nullptr;
    // A phrase key.
    Core::DataVar<std::string>* message = nullptr;
    Core::DataVar<std::string>* date = nullptr;
    Core::DataVar<bool>* read = nullptr;
    Core::ListDataModel<ResourceRewardData>* resources = nullptr;
};

class MailBoxData final : public Core::DataModel {
public:
    MailBoxData();

    // In arrival order.
    Core::ListDataModel<MailDataModel>* mails = nullptr;
};

}  // namespace Orvane::Features::MailBox
