#pragma once

#include <cstdint>

namespace Orvane::Engine {

// The device's vibration motor.
class IHapticsService {
public:
    virtual ~IHapticsService() = default;
    // One short, sharp pulse; amplitude and frequency run from 0 to 1.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
};

// The local stand-in: counts the pulses and logs each one.
class LocalHapticsService final : public IHapticsService {
public:
    void PlayEmphasis(float amplitude, float frequency) override;
    int32_t PlayCount() const noexcept { return playCount_; }

private:
    int32_t playCount_ = 0;
};

namespace Services {
IHapticsService& Haptics();
// Installs a service (nullptr restores the local one) and returns the previous override or nullptr.
IHapticsService* SetHaptics(IHapticsService* service);
}  // namespace Services

}  // namespace Orvane::Engine
