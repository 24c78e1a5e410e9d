#include "Features/GameResources/ResourceModel.h"

namespace Orvane::Features::GameResources {

void ResourceModel::Add(double amount) {
    data->totalAmount->Value(data->totalAmount->Value() + amount);
    data->value->Value(data->value->Value() + amount);
    Discover();
}

void ResourceModel::AddWithoutNotify(double amount) {
    data->totalAmount->SetWithoutNotify(data->totalAmount->Value() + amount);
    data->value->SetWithoutNotify(data->value->Value() + amount);
    Discover();
}

void ResourceModel::Remove(double amount) {
    data->value->Value(data->value->Value() - amount);
}

void ResourceModel::Discover() {
    if (!data->discovered->Value())
        data->discovered->Value(true);
}

}  // namespace Orvane::Features::GameResources
