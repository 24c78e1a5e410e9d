/*
 * Registers the prompt's process runner, its window and the star template, under the same key the
 * window's star container asks for, so the two must stay equal.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/RateUs/Private/RateUsPresenter.h"
#include "Features/RateUs/RateUsProcess.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::RateUs {

void RegisterRateUs() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<RateUsProcessor>();
    UI::RegisterWindow<RateUsPresenter>(&BuildRateUsWindow);
    Engine::Templates::RegisterBuiltIn(RateUsPresenter::StarKey, &BuildRateUsStar);
}

}  // namespace Orvane::Features::RateUs
