/*
 * Turns building positions into on-screen and off-screen calls. Each frame OnUpdate projects every
 * building of the bin through the current rig's camera, tests the point against the inner band and
 * compares the result with the core's visible flag, so a callback runs only on a change. OnAwake
 * must run first, as it supplies both bins and the context.
 */
#include "Features/Buildings/BuildingCoreSubsystem.h"

#include "Core/Context/GameContext.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Scene/Transform.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/Buildings/Private/BuildingsConsoleCommands.h"

namespace Orvane::Features::Buildings {

namespace {
// The inner edge of the band, in single precision: its margin is 1 - 0.95 as a float computes it.
constexpr float InnerEdge = 0.95f;
}  // namespace

void BuildingCoreSubsystem::OnAwake(Core::GameContext& context) {
    ctx_ = &context;
    bin = &context.GetBin<BuildingCore*>();
    cameraBin = &context.GetBin<Game::CameraCore*>();
    BuildingsConsoleCommands::Add(*this, context);
}

Engine::Vector3 BuildingCoreSubsystem::GetScreenPosition(const Engine::Camera& camera,
                                                         const Engine::Vector3& worldPosition) {
    return camera.WorldToScreenPoint(worldPosition);
}

bool BuildingCoreSubsystem::IsTargetVisible(const Engine::Vector3& p, float width, float height, float c) {
    // On a 1000 by 500 screen with c = 0.95, x must lie between about 50 and 950 and y between
    // about 25 and 475.
    return (1.0f - c) * height < p.y && p.y < c * height && (1.0f - c) * width < p.x && p.x < c * width;
}

void BuildingCoreSubsystem::OnUpdate(const Core::UpdateVars&) {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // The count is read again each pass: a callback may add or take out buildings.
    for (int32_t i = 0; i < bin->elems.length; ++i) {
        // Looked up for each building, since a callback may change the rigs. Without a camera the
        // pass ends and the remaining visible flags stay as they are.
        const Game::CameraCore* rig = Core::Instance(*cameraBin);
        if (rig == nullptr || rig->cam == nullptr)
            return;
        BuildingCore* core = bin->elems.data[i];
        const Engine::Vector3 screen = GetScreenPosition(*rig->cam, core->Transform().position());
        const bool inside = IsTargetVisible(screen, width, height, InnerEdge);
        if (inside && !core->visible) {
            core->OnScreen(*ctx_);
            // The flag changes after the callback, which therefore still sees the old value and
            // must not destroy the core.
            core->visible = true;
        } else if (!inside && core->visible) {
            core->OffScreen(*ctx_);
            core->visible = false;
        }
    }
}

void BuildingCoreSubsystem::Dispose() {
    BuildingsConsoleCommands::Remove(*this);
    // The bin is null if OnAwake never ran.
    if (bin != nullptr)
        Core::Dispose(*bin);
}

}  // namespace Orvane::Features::Buildings
