#pragma once

namespace Orvane::Engine {

class FrameDriver;

// What the frame driver calls. Order within a frame:
//   RunFixedUpdate (once per physics step), RunPendingStarts, RunUpdate, navigation agents, [tasks, tweens],
//   RunAnimation,
//   RunLateUpdate, EndOfFrame.
// None of these allocates in steady state.
namespace SceneLoop {
// Start of every enabled component that has not started yet, including those that appear meanwhile.
void RunPendingStarts();
void RunUpdate();
// The animators' step by the frame's scaled time, each followed by its IK pass: after the updates that
// set their parameters, before the late updates that read the pose.
void RunAnimation();
void RunLateUpdate();
void RunFixedUpdate();
// Destroys what Destroy was given during the frame, including what their OnDestroy hands to Destroy.
void EndOfFrame();
// Destroys every object of every scene, kept ones included (OnDisable and OnDestroy run), and forgets the
// scenes: the state of a fresh process. For the end of the game and for tests.
void Shutdown();
// Registers the passes above with the driver: physics steps, then starts and updates ahead of every
// other per-frame callback registered later, late updates and deferred destruction at the end of the frame.
void Attach(FrameDriver& driver);
}  // namespace SceneLoop

}  // namespace Orvane::Engine
