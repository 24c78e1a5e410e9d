#include "Features/GameResources/ResourceModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Features::GameResources {

namespace {

constexpr double Largest = std::numeric_limits<double>::max();

// A sum past the largest finite amount stays at it, so that the wallet never holds infinity; what is
// not a number changes nothing.
double Sum(double held, double amount) {
    const double sum = held + amount;
    return std::isnan(sum) ? held : std::clamp(sum, -Largest, Largest);
}

}  // namespace

void ResourceModel::Add(double amount) {
    data->totalAmount->Value(Sum(data->totalAmount->Value(), amount));
    data->value->Value(Sum(data->value->Value(), amount));
    Discover();
}

void ResourceModel::AddWithoutNotify(double amount) {
    data->totalAmount->SetWithoutNotify(Sum(data->totalAmount->Value(), amount));
    data->value->SetWithoutNotify(Sum(data->value->Value(), amount));
    Discover();
}

void ResourceModel::Remove(double amount) {
    data->value->Value(Sum(data->value->Value(), -amount));
}

double ResourceModel::Finite(double amount) {
    return std::isnan(amount) ? 0.0 : std::clamp(amount, -Largest, Largest);
}

void ResourceModel::Discover() {
    if (!data->discovered->Value())
        data->discovered->Value(true);
}

}  // namespace Orvane::Features::GameResources
