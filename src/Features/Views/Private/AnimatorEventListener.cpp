/*
 * Copies two switches, for animation events and for warnings, onto an animator once at wake; a
 * later change to the fields does not reach it from here.
 */
#include "Features/Views/Private/AnimatorEventListener.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Features::Views {

void AnimatorEventListener::OnValidate() {
    if (animator == nullptr)
        animator = gameObject().GetComponent<Engine::Animator>();
}

void AnimatorEventListener::Awake() {
    if (animator == nullptr)
        return;
    animator->SetFireEvents(fireEvents);
    animator->SetLogWarnings(logWarnings);
}

}  // namespace Orvane::Features::Views
