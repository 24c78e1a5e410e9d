#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Time.h"

namespace Orvane::Engine {

namespace {
double Now() {
    return Time::time();
}
}  // namespace

float ParticleSystem::Lifetime() const {
    const float lifetime = startLifetime * startLifetimeMultiplier;
    return std::isfinite(lifetime) ? std::max(lifetime, 0.0f) : 0.0f;
}

void ParticleSystem::Play() {
    if (isEmitting())
        return;
    const double now = Now();
    playedAt_ = now;
    const double length = std::isfinite(duration) ? std::max(static_cast<double>(duration), 0.0) : 0.0;
    emitsUntil_ = loop ? std::numeric_limits<double>::infinity() : now + length;
    played_ = true;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    if (!played_)
        return;
    emitsUntil_ = std::min(emitsUntil_, Now());
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
        played_ = false;
}

bool ParticleSystem::isEmitting() const {
    return played_ && Now() < emitsUntil_;
}

bool ParticleSystem::isPlaying() const {
    return played_ && Now() < emitsUntil_ + static_cast<double>(Lifetime());
}

float ParticleSystem::time() const {
    return played_ ? static_cast<float>(Now() - playedAt_) : 0.0f;
}

int32_t ParticleSystem::particleCount() const {
    const double rate = emission.rateOverTime;
    if (!isPlaying() || !(rate > 0.0) || !std::isfinite(rate))
        return 0;
    // Births at playedAt + k / rate for k = 0, 1, ...: those not after the end of emission and not a
    // whole lifetime ago.
    const double now = Now();
    const double last = std::min(now, emitsUntil_) - playedAt_;
    const double first = now - static_cast<double>(Lifetime()) - playedAt_;
    const double high = std::floor(last * rate);
    const double low = std::max(std::floor(first * rate) + 1.0, 0.0);
    const double count = high - low + 1.0;
    constexpr double most = std::numeric_limits<int32_t>::max();
    return count > 0.0 ? static_cast<int32_t>(std::min(count, most)) : 0;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Orvane::Engine
