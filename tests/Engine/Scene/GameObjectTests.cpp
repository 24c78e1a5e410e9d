/*
 * Pins down when component hooks run and how objects find their components, using recorders whose
 * hooks land in one shared journal. Record attaches a recorder and Take hands over the entries
 * since the last Take, so each expectation covers only the steps in between. Waking, enabling and
 * disabling happen inside the call that causes them, while Start and Update wait for a frame and
 * Destroy waits for its end. Destroyer and Thrower are components that misbehave inside hooks, to
 * show that destruction and errors there stay orderly. The second fixture covers lookup by type,
 * search through children, and the name, tag, layer and id properties.
 */
#include "Engine/Scene/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;
using Orvane::Tests::HookRecorder;
using Orvane::Tests::LogCapture;
using Strings = std::vector<std::string>;

namespace {

class GameObjectLifecycle : public Orvane::Tests::SceneTest {};

TEST_F(GameObjectLifecycle, AwakeAndEnableAtOnceStartBeforeTheFirstFrameStepOnce) {
    GameObject* object = GameObject::Create("Hero");
    Record(object, "a");
    // Both entries are there before any frame has run, so Record itself wakes and enables the
    // component.
    EXPECT_EQ(Take(), (Strings{"a.Awake", "a.OnEnable"}));

    Frame();
    Frame();
    // Two frames give one Start and two Updates: the first frame starts the component before its
    // own Update pass.
    EXPECT_EQ(Take(), (Strings{"a.Start", "a.Update", "a.Update"}));
}

TEST_F(GameObjectLifecycle, InactiveParentHoldsBackItsSubtreeUntilActivated) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    GameObject* hidden = GameObject::Create("Hidden", &parent->transform());
    // Off by its own flag, so activating the parent later must not reach it; no "h" entry appears
    // in the whole test.
    hidden->SetActive(false);
    Record(parent, "p");
    Record(child, "c");
    Record(hidden, "h");
    Frame();
    EXPECT_TRUE(Take().empty());
    // activeSelf is the object's own flag, while activeInHierarchy also needs every ancestor to be
    // on.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // The parent gets both its hooks before the child gets its first, so a child may rely on an
    // enabled parent.
    EXPECT_EQ(Take(), (Strings{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_FALSE(hidden->activeInHierarchy());
    Frame();
    // Passes run across all objects: both Starts come before the first Update.
    EXPECT_EQ(Take(), (Strings{"p.Start", "c.Start", "p.Update", "c.Update"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"p.OnDisable", "c.OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());

    // Back on: enabled again, neither woken nor started again.
    parent->SetActive(true);
    // The repeated call changes nothing and so must add nothing: the list below holds only one
    // OnEnable for each.
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Strings{"p.OnEnable", "c.OnEnable", "p.Update", "c.Update"}));
}

TEST_F(GameObjectLifecycle, DisabledComponentWakesButStartsOnlyOnceEnabled) {
    GameObject* object = GameObject::Create();
    HookRecorder* recorder = Record(object, "a");
    // The recorder is already awake and enabled here, so OnDisable follows at once, and the Start
    // still due is held back rather than dropped.
    recorder->SetEnabled(false);
    EXPECT_EQ(Take(), (Strings{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(recorder->isActiveAndEnabled());

    recorder->SetEnabled(true);
    Frame();
    // OnEnable comes from SetEnabled itself, the held-back Start and the first Update from the
    // frame after it.
    EXPECT_EQ(Take(), (Strings{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(GameObjectLifecycle, DestroyWaitsForTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    Record(parent, "p");
    Record(child, "c");
    Frame();
    Take();
    // Handles can still be asked once the objects are gone, which the raw pointers cannot; the
    // scene is fetched now for the same reason.
    const Handle<GameObject> parentHandle(parent);
    const Handle<GameObject> childHandle(child);
    Scene* scene = parent->scene();

    Destroy(parent);
    EXPECT_TRUE(parentHandle.IsAlive());
    EXPECT_TRUE(parent->isPendingDestroy());
    // The passes are run one by one, not through Frame(), to look at the journal between the last
    // pass and the flush.
    SceneLoop::RunPendingStarts();
    SceneLoop::RunUpdate();
    SceneLoop::RunLateUpdate();
    // An object waiting for destruction still takes part in the rest of its frame, and so does its
    // child.
    EXPECT_EQ(Take(), (Strings{"p.Update", "c.Update"}));

    SceneLoop::EndOfFrame();
    // The whole subtree is disabled before the first OnDestroy, so no OnDestroy meets a relative
    // that is still enabled.
    EXPECT_EQ(Take(), (Strings{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(parentHandle.IsAlive());
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_EQ(scene->rootCount(), 0);
}

// Destroys its target from inside the chosen hook, either queued or immediately. The target is
// held by handle, so it reads as null if it has gone first.
class Destroyer : public Component {
public:
    enum class When { OnEnable, OnDestroy };
    Destroyer(GameObject* target, When when, bool immediate)
        : target_(target), when_(when), immediate_(immediate) {}

protected:
    void OnEnable() override {
        if (when_ == When::OnEnable)
            Kill();
    }
    void OnDestroy() override {
        if (when_ == When::OnDestroy)
            Kill();
    }

private:
    void Kill() {
        if (immediate_)
            DestroyImmediate(target_.Get());
        else
            Destroy(target_.Get());
    }
    Handle<GameObject> target_;
    When when_;
    bool immediate_;
};

TEST_F(GameObjectLifecycle, DestroyFromOnDestroyJoinsTheSameFlush) {
    GameObject* second = GameObject::Create("Second");
    // Only the second object is recorded, so the journal shows just the destruction caused by the
    // first.
    Record(second, "s");
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Destroyer>(second, Destroyer::When::OnDestroy, false);
    const Handle<GameObject> secondHandle(second);
    Take();

    Destroy(first);
    // When the flush begins only the first object is queued; its OnDestroy queues the second while
    // the flush is running. One call must finish both.
    SceneLoop::EndOfFrame();
    EXPECT_EQ(Take(), (Strings{"s.OnDisable", "s.OnDestroy"}));
    EXPECT_FALSE(secondHandle.IsAlive());
}

TEST_F(GameObjectLifecycle, ImmediateDestroyInsideAnActivationWaitsForTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("Victim");
    Record(victim, "v");
    const Handle<GameObject> victimHandle(victim);
    GameObject* killer = GameObject::Create("Killer");
    // Switched off before the component is added; on an active object OnEnable would run inside
    // AddComponent and hit the victim during the setup.
    killer->SetActive(false);
    killer->AddComponent<Destroyer>(victim, Destroyer::When::OnEnable, true);
    Take();

    killer->SetActive(true);
    // DestroyImmediate was called in the middle of SetActive, so it acts like a queued Destroy: no
    // hook has run yet.
    EXPECT_TRUE(victimHandle.IsAlive());
    EXPECT_TRUE(Take().empty());
    SceneLoop::EndOfFrame();
    EXPECT_FALSE(victimHandle.IsAlive());
    EXPECT_EQ(Take(), (Strings{"v.OnDisable", "v.OnDestroy"}));
}

TEST_F(GameObjectLifecycle, NeverActiveObjectsGetNoDestroyHooks) {
    GameObject* object = GameObject::Create();
    object->SetActive(false);
    // Added to an inactive object, the recorder never wakes, and a component without Awake gets
    // neither OnDisable nor OnDestroy.
    Record(object, "a");
    DestroyImmediate(object);
    EXPECT_TRUE(Take().empty());
}

TEST_F(GameObjectLifecycle, ComponentDestroyRemovesOnlyThatComponent) {
    GameObject* object = GameObject::Create();
    HookRecorder* recorder = Record(object, "a");
    Frame();
    Take();
    const Handle<HookRecorder> handle(recorder);

    Destroy(recorder);
    // Until the flush the component is still attached and can be found.
    EXPECT_EQ(object->GetComponent<HookRecorder>(), recorder);
    SceneLoop::EndOfFrame();
    EXPECT_EQ(Take(), (Strings{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(object->GetComponent<HookRecorder>(), nullptr);
    // The one left is the Transform.
    EXPECT_EQ(object->componentCount(), 1);
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(GameObjectLifecycle, TransformCannotBeRemovedOrDisabled) {
    LogCapture log;
    GameObject* object = GameObject::Create();
    Destroy(&object->transform());
    DestroyImmediate(&object->transform());
    object->transform().SetEnabled(false);
    // Runs the flush, to show that the refused Destroy left nothing queued.
    SceneLoop::EndOfFrame();
    EXPECT_EQ(object->GetComponent<Transform>(), &object->transform());
    EXPECT_TRUE(object->transform().enabled());
    // One error for each of the three refused calls.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

class Thrower : public Component {
protected:
    void Awake() override { throw std::runtime_error("no ammo"); }
    void Update() override { throw std::runtime_error("jammed"); }
};

TEST_F(GameObjectLifecycle, ErrorsInHooksAreLoggedAndTheOthersCarryOn) {
    LogCapture log;
    GameObject* object = GameObject::Create("Gun");
    object->AddComponent<Thrower>();
    // Added after the Thrower, so its hooks come after the throwing ones and would be lost if an
    // exception ended the pass.
    Record(object, "a");
    Frame();
    EXPECT_EQ(Take(), (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    // The second message shows that a failed Awake does not keep the component from being updated.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (Strings{"Exception in Awake of \"Gun\": no ammo", "Exception in Update of \"Gun\": jammed"}));
}

// ---- components and properties ----

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};
class Unit : public Component {};
// Final, as a final type is looked for by its very type, behind a second base.
class Enemy final : public Unit, public IDamageable {
public:
    int Health() const override { return 7; }
};
// Never attached: a sibling of Enemy, to show that a shared base is not enough for a match.
class Sentry final : public Unit {};

class GameObjectComponents : public Orvane::Tests::SceneTest {};

TEST_F(GameObjectComponents, FoundByBaseClassAndInterface) {
    GameObject* object = GameObject::Create();
    Enemy* enemy = object->AddComponent<Enemy>();
    EXPECT_EQ(object->GetComponent<Enemy>(), enemy);
    EXPECT_EQ(object->GetComponent<Unit>(), enemy);
    // The first match wins, and the Transform comes before added components.
    EXPECT_EQ(object->GetComponent<Component>(), &object->transform());
    ASSERT_NE(object->GetComponent<IDamageable>(), nullptr);
    EXPECT_EQ(object->GetComponent<IDamageable>()->Health(), 7);
    EXPECT_EQ(object->GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Sentry>(), nullptr);
    EXPECT_EQ(&enemy->gameObject(), object);
    EXPECT_EQ(&enemy->transform(), &object->transform());
}

TEST_F(GameObjectComponents, InChildrenDepthFirstSkippingInactiveUnlessAsked) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* a1 = GameObject::Create("A1", &a->transform());
    GameObject* b = GameObject::Create("B", &root->transform());
    Unit* inA1 = a1->AddComponent<Unit>();
    Unit* inB = b->AddComponent<Enemy>();

    // A1 lies deeper than B but is reached first, as the branch of A is finished before B is
    // visited.
    EXPECT_EQ(root->GetComponentInChildren<Unit>(), inA1);
    std::vector<Unit*> found;
    root->GetComponentsInChildren(found);
    EXPECT_EQ(found, (std::vector<Unit*>{inA1, inB}));

    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Unit>(), inB);
    EXPECT_EQ(root->GetComponentInChildren<Unit>(true), inA1);
    // The vector still holds two entries from before; a result of one shows that the call replaces
    // the contents.
    root->GetComponentsInChildren(found);
    EXPECT_EQ(found, (std::vector<Unit*>{inB}));
    root->GetComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 2u);
    // Starting at the inactive object itself changes nothing, as A1 is still inactive in the
    // hierarchy.
    EXPECT_EQ(a->GetComponentInChildren<Unit>(), nullptr);
}

TEST_F(GameObjectComponents, NameTagLayerAndInstanceIds) {
    GameObject* first = GameObject::Create("Door");
    GameObject* second = GameObject::Create();
    EXPECT_EQ(second->name(), "GameObject");
    EXPECT_NE(first->GetInstanceID(), second->GetInstanceID());
    // An object and its own transform have different ids too.
    EXPECT_NE(first->GetInstanceID(), first->transform().GetInstanceID());
    EXPECT_TRUE(first->CompareTag("Untagged"));
    first->SetTag("Player");
    EXPECT_TRUE(first->CompareTag("Player"));
    // 31 is the highest layer accepted; 32 and -1 throw and leave the old value in place.
    first->SetLayer(31);
    EXPECT_EQ(first->layer(), 31);
    EXPECT_THROW(first->SetLayer(32), std::out_of_range);
    EXPECT_THROW(first->SetLayer(-1), std::out_of_range);
    EXPECT_EQ(first->layer(), 31);
}

}  // namespace
