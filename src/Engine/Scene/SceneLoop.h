#pragma once

namespace Orvane::Engine {

// What the frame driver calls. Order within a frame:
//   RunFixedUpdate (once per physics step), RunPendingStarts, RunUpdate, [tasks, tweens], RunLateUpdate,
//   EndOfFrame.
// None of these allocates in steady state.
namespace SceneLoop {
// Start of every enabled component that has not started yet, including those that appear meanwhile.
void RunPendingStarts();
void RunUpdate();
void RunLateUpdate();
void RunFixedUpdate();
// Destroys what Destroy was given during the frame, including what their OnDestroy hands to Destroy.
void EndOfFrame();
// Destroys every object of every scene, kept ones included (OnDisable and OnDestroy run), and forgets the
// scenes: the state of a fresh process. For the end of the game and for tests.
void Shutdown();
}  // namespace SceneLoop

}  // namespace Orvane::Engine
