#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class AnimationClip;
class AnimatorController;
struct AnimatorCondition;

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

// The limbs whose end the inverse-kinematics pass can pull to a goal.
enum class AvatarIKGoal : uint8_t { LeftFoot, RightFoot, LeftHand, RightHand };

// A component on the animator's object that sets the goals in the inverse-kinematics pass.
class IAnimatorIKReceiver {
public:
    virtual ~IAnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int32_t layerIndex) = 0;
};

// What the base layer plays, as the last animation step left it.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;  // Animator::StringToId of the state's name
    // Laps of the state's clip since the state began: the whole part counts the laps done, also past the
    // end of a clip that does not loop. A state without a clip, or with one of length 0, reads 1.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // of its clip, in seconds
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// The parameters of a character's or a view's animation controller, by name or by id. The template that
// builds the object declares them; setting one that is not declared, or with another type, changes
// nothing and logs a warning, so that a misspelt parameter in designer data shows.
class Animator : public Component {
public:
    // The id of a parameter name; the same name gives the same id in every run.
    static int32_t StringToId(std::string_view name);

    // Declares a parameter with its starting value; declaring a name again throws std::invalid_argument.
    void AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue = 0.0f);
    bool HasParameter(int32_t id) const { return Find(id) != nullptr; }
    int32_t parameterCount() const { return static_cast<int32_t>(parameters_.size()); }

    void SetBool(int32_t id, bool value);
    void SetBool(std::string_view name, bool value);
    void SetInteger(int32_t id, int32_t value);
    void SetInteger(std::string_view name, int32_t value);
    void SetFloat(int32_t id, float value);
    void SetFloat(std::string_view name, float value);
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(int32_t id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);

    // Reads give false or 0 for a parameter that is not declared with that type.
    bool GetBool(int32_t id) const;
    int32_t GetInteger(int32_t id) const;
    float GetFloat(int32_t id) const;
    bool IsTriggerSet(int32_t id) const;
    // What a transition that fires on the trigger does: true when it was set, and it is reset.
    bool ConsumeTrigger(int32_t id);

    // Inverse-kinematics goals: how strongly (0 to 1, clamped) a limb's end is pulled to a position and
    // a rotation. They hold what the last pass set.
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    float GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].rotationWeight; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return goals_[Index(goal)].position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return goals_[Index(goal)].rotation; }
    // The pass whoever evaluates the pose runs: every enabled receiver on the object sets its goals.
    void RunIKPass(int32_t layerIndex = 0);

    // The controller its base layer plays; a new one starts in its default state at time 0. Without one
    // the animator only keeps parameters and IK goals.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Only the base layer (0) plays states: any other layer reads as an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layerIndex) const;
    bool IsInTransition(int32_t layerIndex) const;
    // Fades from the state that plays into the named one over `normalizedTransitionDuration` times the
    // playing state's length; the new state starts from its beginning. A duration of 0 switches at once,
    // before the call returns. A state the controller does not have changes nothing and logs a warning.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = 0);
    void CrossFade(int32_t stateHash, float normalizedTransitionDuration, int32_t layer = 0);
    // The neutral pose of a fresh object: parameters back to the values they were declared with,
    // triggers cleared, IK goals released, and the base layer in its default state from time 0.
    void Rebind();
    // One animation step of `deltaTime` seconds: the playing state's time, a cross-fade, the first
    // transition whose conditions hold (using up its triggers), the clip events passed (while events are
    // fired), then the IK pass. The frame loop runs it once a frame for every enabled animator.
    void StepAnimation(float deltaTime);

    // Whether the animation events of its clips reach the receivers on its object.
    bool fireEvents() const { return fireEvents_; }
    void SetFireEvents(bool on) { fireEvents_ = on; }
    // Whether a parameter that is not declared (or has another type) is reported in the log.
    bool logWarnings() const { return logWarnings_; }
    void SetLogWarnings(bool on) { logWarnings_ = on; }

private:
    struct Parameter {
        int32_t id;
        AnimatorParameterType type;
        std::string name;
        float defaultValue = 0.0f;
        float floatValue = 0.0f;
        int32_t intValue = 0;
        bool boolValue = false;
    };
    const Parameter* Find(int32_t id) const;
    // The parameter when it is declared with `type`; else logs (naming it by `name` when the caller
    // gave one) and gives nullptr.
    Parameter* Writable(int32_t id, AnimatorParameterType type, std::string_view name = {});
    const Parameter* Readable(int32_t id, AnimatorParameterType type) const;

    struct Goal {
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    static std::size_t Index(AvatarIKGoal goal) { return static_cast<std::size_t>(goal); }

    // A state as one layer plays it: seconds into it, and from which time its clip's events are due.
    struct Playing {
        int32_t state = -1;
        float time = 0.0f;
        float eventsFrom = 0.0f;
    };
    AnimatorStateInfo Info(const Playing& playing) const;
    void Enter(Playing& playing, int32_t state) const;
    bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
    void TakeTransitions();
    // Fires the events of `playing`'s clip from its eventsFrom up to its time; false when an event's
    // receiver destroyed the animator.
    bool FireEvents(Playing& playing);
    void ResetValue(Parameter& parameter) const;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Parameter> parameters_;
    std::shared_ptr<const AnimatorController> controller_;
    Playing current_;
    Playing next_;  // the state faded into; state -1 when no cross-fade runs
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::array<Goal, 4> goals_{};
    // The IK receivers of its object, searched again only when the object's components change.
    struct Receiver {
        Component* component;
        IAnimatorIKReceiver* receiver;
    };
    std::vector<Receiver> receivers_;
    std::vector<Component*> found_;  // kept, so a new search allocates nothing once grown
    uint32_t receiversVersion_ = 0;
    bool receiversFound_ = false;
    bool fireEvents_ = true;
    bool logWarnings_ = true;
};

namespace Animation {
// The frame's animation pass: StepAnimation of every enabled animator of the current game, in the order
// they were enabled. An error of one is logged and the others go on.
void Step(float deltaTime);
}  // namespace Animation

}  // namespace Orvane::Engine
