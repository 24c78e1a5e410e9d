/*
 * Turns the frame driver's callbacks into lifecycle, physics, navigation and animation passes.
 * Attach registers them in groups, and the order of calls inside a group is the order the hooks
 * run in. The Run functions only forward to Lifecycle or Animation.
 */
#include "Engine/Scene/SceneLoop.h"

#include "Engine/Animation/Animator.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Detail/Lifecycle.h"
#include "Engine/Time.h"

namespace Orvane::Engine::SceneLoop {

using detail::Lifecycle;

void RunPendingStarts() {
    Lifecycle::RunPendingStarts();
}
void RunUpdate() {
    Lifecycle::RunFrameHook(detail::kUpdate);
}
void RunAnimation() {
    Animation::Step(Time::deltaTime());
}
void RunLateUpdate() {
    Lifecycle::RunFrameHook(detail::kLateUpdate);
}
void RunFixedUpdate() {
    Lifecycle::RunFrameHook(detail::kFixedUpdate);
}
void EndOfFrame() {
    Lifecycle::EndOfFrame();
}

void Shutdown() {
    // Going on would destroy objects whose hooks are still on the call stack.
    if (Lifecycle::InsideHooks()) {
        Log::Error("The scenes cannot be shut down from inside an activation or destruction");
        return;
    }
    Lifecycle::Shutdown();
}

void Attach(FrameDriver& driver) {
    // The hooks go first so that what they change already counts in this step; triggers follow the
    // simulation.
    driver.AddPhysicsStep([] {
        RunFixedUpdate();
        Physics::Simulate(Time::Current().fixedDeltaTime);
        Physics::UpdateTriggers();
    });
    driver.AddUpdate([] {
        RunPendingStarts();
        RunUpdate();
    });
    // Agents move after the updates that steered them.
    driver.AddUpdate([] { NavMesh::UpdateAgents(Time::deltaTime()); });
    // Destruction comes last, so an object given to Destroy in a late update is gone in the same
    // frame.
    driver.AddEndOfFrame([] {
        RunAnimation();
        RunLateUpdate();
        EndOfFrame();
    });
}

}  // namespace Orvane::Engine::SceneLoop
