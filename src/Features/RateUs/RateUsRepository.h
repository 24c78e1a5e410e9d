#pragma once

#include <memory>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/RateUs/RateUsData.h"
#include "Features/RateUs/RateUsModel.h"

namespace Orvane::Features::RateUs {

// Its save node under "main".
inline constexpr std::string_view RateUsDataKey = "RateUsData";

// The rate-us prompt: one record and its model, published in the context's slots.
class RateUsRepository final : public Core::IModelRepository<RateUsModel> {
public:
    RateUsData* data = nullptr;
    std::unique_ptr<RateUsModel> model;

    void Setup(Core::DataModel& root) override { root.Create(data, RateUsDataKey); }
    void Init(Core::GameContext& ctx) override {
        model = std::make_unique<RateUsModel>();
        model->data = data;
        publications_.Slot<RateUsModel>(ctx, model.get());
    }
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::RateUs
