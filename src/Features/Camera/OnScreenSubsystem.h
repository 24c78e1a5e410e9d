#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Math/Vector.h"
#include "Features/Camera/CameraCore.h"
#include "Game/IOnScreen.h"

namespace Orvane::Camera {

// The share of the screen at each edge that counts as off screen.
inline constexpr float kOnScreenHigh = 0.95f;
inline constexpr float kOnScreenLow = 1.0f - kOnScreenHigh;

// Whether a screen point lies strictly inside the central band of a screen of that size.
bool InsideOnScreenBand(const Engine::Vector3& screenPoint, float width, float height);

// Every frame, every element of the on-screen bin is told whether some rig's camera sees it inside the
// central band; the last rig decides, depth is not tested.
class OnScreenSubsystem final : public Core::Subsystem<>,
                                public Core::IAwake,
                                public Core::IUpdate,
                                public Core::IDisposable {
public:
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

private:
    Core::Bin<IOnScreen*>* elements_ = nullptr;
    Core::Bin<CameraCore*>* cameras_ = nullptr;
};

}  // namespace Orvane::Camera
