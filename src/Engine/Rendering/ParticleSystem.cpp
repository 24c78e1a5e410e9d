/*
 * Works out a particle effect from the clock instead of simulating it: Play and Stop only record
 * times, and the queries compute from those times and the current settings which births are still
 * alive. Changing the rate or lifetime during a play therefore changes the answers at once.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Scene/EnabledComponents.h"
#include "Engine/Time.h"

namespace Orvane::Engine {

namespace {
double Now() {
    return Time::time();
}
}  // namespace

float ParticleSystem::Lifetime() const {
    const float lifetime = startLifetime * startLifetimeMultiplier;
    // A NaN or infinite product counts as 0, which keeps the end of play finite once emission has
    // an end.
    return std::isfinite(lifetime) ? std::max(lifetime, 0.0f) : 0.0f;
}

void ParticleSystem::Play() {
    if (isEmitting())
        return;
    const double now = Now();
    // Playing again while old particles linger moves the start, so those are no longer counted.
    playedAt_ = now;
    const double length = std::isfinite(duration) ? std::max(static_cast<double>(duration), 0.0) : 0.0;
    emitsUntil_ = loop ? std::numeric_limits<double>::infinity() : now + length;
    played_ = true;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    if (!played_)
        return;
    // Turns a loop's infinite end into now; the minimum keeps a late Stop from extending emission
    // that has already ended.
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

bool ParticleSystem::AliveBirths(double& first, double& last) const {
    const double rate = emission.rateOverTime;
    if (!isPlaying() || !(rate > 0.0) || !std::isfinite(rate))
        return false;
    // Births at playedAt + k / rate for k = 0, 1, ...: those not after the end of emission and not a
    // whole lifetime ago.
    const double now = Now();
    // At rate 10 and lifetime 5, 7 seconds into a loop, last is 70 and first is 21, so 50 are
    // alive. Birth 20 is exactly 5 seconds old and left out by the + 1. Had emission ended at 5
    // seconds, last would be 50, leaving 30.
    last = std::floor((std::min(now, emitsUntil_) - playedAt_) * rate);
    first = std::max(std::floor((now - static_cast<double>(Lifetime()) - playedAt_) * rate) + 1.0, 0.0);
    return last >= first;
}

int32_t ParticleSystem::particleCount() const {
    double first = 0.0;
    double last = 0.0;
    if (!AliveBirths(first, last))
        return 0;
    constexpr double most = std::numeric_limits<int32_t>::max();
    // Capped while still a double, because converting a value beyond int32_t is undefined.
    return static_cast<int32_t>(std::min(last - first + 1.0, most));
}

int32_t ParticleSystem::GetParticles(std::span<Particle> out) const {
    double first = 0.0;
    double last = 0.0;
    if (!AliveBirths(first, last))
        return 0;
    const double sincePlay = Now() - playedAt_;
    const double rate = emission.rateOverTime;
    int32_t written = 0;
    // Counts down from the newest birth, so a short span drops the oldest. In the example above,
    // births 70 and 69 get ages 0 and 0.1.
    for (double k = last; k >= first && written < static_cast<int32_t>(out.size()); k -= 1.0)
        out[static_cast<std::size_t>(written++)] = {static_cast<int64_t>(k),
                                                    static_cast<float>(sincePlay - k / rate)};
    return written;
}

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() {
    return EnabledComponents<ParticleSystem>::Current();
}

void ParticleSystem::OnEnable() {
    EnabledComponents<ParticleSystem>::Add(this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    EnabledComponents<ParticleSystem>::Remove(this);
    // Clearing ends the play, so a later enable with playOnAwake starts from the beginning.
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace Orvane::Engine
