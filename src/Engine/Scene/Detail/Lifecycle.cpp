/*
 * Drives the life of scene objects: creating, moving, activating and destroying them, with their
 * hooks called in order. Each runtime has one World, which owns the scenes and the lists of
 * components awaiting Start or a frame hook. An enabled component waits in the pending list until
 * RunPendingStarts has started it, then joins the lists RunFrameHook walks. Hooks may call back
 * into all of this, so removal leaves holes, walks index afresh, and destruction requested during
 * activation or destruction waits for EndOfFrame. Shutdown has to run before the runtime goes if
 * the remaining objects are to get their last hooks.
 */
#include "Engine/Scene/Detail/Lifecycle.h"
#include "Engine/Runtime/Runtime.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "Engine/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine::detail {

// Nested in Lifecycle so that it shares the access Component grants to Lifecycle as a friend.
struct Lifecycle::Impl {
    // The values index both World::lists and Component::listIndex_, whose four entries must match
    // kListCount.
    enum ListId {
        kPendingStart = 0,
        kUpdateList = 1,
        kLateUpdateList = 2,
        kFixedUpdateList = 3,
        kListCount = 4
    };

    // Components in the order they joined. Removal leaves a hole, closed when no pass walks the list, so a
    // pass may add and remove components while it runs, and allocation happens only when the list grows.
    struct ComponentList {
        // Which entry of a component's listIndex_ holds its position in this list.
        int32_t id = 0;
        std::vector<Component*> items;
        // The number of null entries in `items`.
        size_t holes = 0;
        // A count rather than a flag, so that a pass started inside another does not let the list
        // be compacted under the outer one.
        int32_t walking = 0;
    };

    // A destruction waiting for EndOfFrame. It holds a handle because the object may be gone by
    // then, for example with its parent.
    struct DeferredDestroy {
        Handle<EngineObject> object;
        bool isGameObject = false;
    };

    struct World {
        World() {
            TouchObjectRegistry();  // the registry must outlive every object destroyed below
            for (int32_t i = 0; i < kListCount; ++i)
                lists[i].id = i;
        }
        ~World() {
            // Static destruction: free what is left without running hooks (Shutdown runs them).
            for (ComponentList& list : lists) {
                // With the indices at -1, Forget returns early when the components are deleted
                // below, and does not ask for the world that is just being destroyed.
                for (Component* component : list.items)
                    if (component != nullptr)
                        for (int32_t& index : component->listIndex_)
                            index = -1;
                list.items.clear();
            }
            deferred.clear();
            scenes.clear();
            kept.reset();
            staging.reset();
        }
        World(const World&) = delete;
        World& operator=(const World&) = delete;

        ComponentList lists[kListCount];
        std::vector<DeferredDestroy> deferred;
        std::vector<std::unique_ptr<Scene>> scenes;
        // Not owning: points into `scenes`, or is null when there is none.
        Scene* active = nullptr;
        std::unique_ptr<Scene> kept;     // roots kept across loads
        std::unique_ptr<Scene> staging;  // template trees while their factory builds them
        // The inactive root of the staging scene, owned by it; template trees hang below it.
        GameObject* stagingHolder = nullptr;
        // Inside hooks of an activation, enabling or destruction walk: immediate destruction and unloading
        // wait.
        int32_t hookDepth = 0;
        // True while EndOfFrame empties `deferred`, so that a nested call does not start a second
        // flush.
        bool flushing = false;
    };

    // The current game's world.
    static World& TheWorld() { return Runtime::Slot<World>(); }

    // Counted, since hooks can set off further activations; the destructor lowers the depth on
    // early returns as well.
    struct HookScope {
        HookScope() { ++TheWorld().hookDepth; }
        ~HookScope() { --TheWorld().hookDepth; }
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;
    };

    // ---- lists ----

    static void Compact(ComponentList& list) {
        // Closes the holes and keeps the order: [A, null, C] becomes [A, C], and C's stored index
        // goes from 2 to 1. Must not run during a walk, whose position would then point past
        // components it has not visited.
        size_t write = 0;
        for (Component* component : list.items) {
            if (component == nullptr)
                continue;
            component->listIndex_[list.id] = static_cast<int32_t>(write);
            list.items[write++] = component;
        }
        list.items.resize(write);
        list.holes = 0;
    }

    // Adding twice does nothing, as the stored index shows the component is listed already.
    static void Add(ComponentList& list, Component* component) {
        int32_t& index = component->listIndex_[list.id];
        if (index >= 0)
            return;
        index = static_cast<int32_t>(list.items.size());
        list.items.push_back(component);
    }

    // Finds the entry through the stored index, without a search, and nulls it so that the other
    // indices stay right. The clean-up at the end needs more than 64 holes that are also over half
    // the list: 65 holes among 129 entries trigger it, among 130 they do not.
    static void Remove(ComponentList& list, Component* component) {
        int32_t& index = component->listIndex_[list.id];
        if (index < 0)
            return;
        list.items[static_cast<size_t>(index)] = nullptr;
        index = -1;
        ++list.holes;
        // Outside the frame passes (tools, tests, loading) keep the holes from piling up.
        if (list.walking == 0 && list.holes > 64 && list.holes * 2 > list.items.size())
            Compact(list);
    }

    // Reads the size anew at each step, so components added during the pass are visited in it too,
    // and growth of the vector does no harm. `fn` must not throw, or `walking` would stay raised
    // and the list would not be compacted again; Call catches what hooks throw.
    template <class Fn>
    static void Walk(ComponentList& list, Fn&& fn) {
        ++list.walking;
        for (size_t i = 0; i < list.items.size(); ++i)
            if (Component* component = list.items[i])
                fn(component);
        --list.walking;
        if (list.walking == 0 && list.holes > 0)
            Compact(list);
    }

    // The hook bits were worked out from the concrete type when it was attached; a component
    // without frame hooks joins no list here.
    static void AddToFrameLists(Component* component) {
        World& world = TheWorld();
        const uint8_t hooks = component->frameHooks_;
        if (hooks & kUpdate)
            Add(world.lists[kUpdateList], component);
        if (hooks & kLateUpdate)
            Add(world.lists[kLateUpdateList], component);
        if (hooks & kFixedUpdate)
            Add(world.lists[kFixedUpdateList], component);
    }

    // Lists the component is not in are passed over by Remove.
    static void RemoveFromLists(Component* component) {
        for (ComponentList& list : TheWorld().lists)
            Remove(list, component);
    }

    // ---- hooks ----

    static void LogHookError(const Handle<Component>& component, const char* hook, std::string_view what) {
        // The hook may have destroyed its own component before throwing, so the name is read
        // through the handle and not through the old pointer.
        Component* alive = component.Get();
        const std::string owner =
            alive != nullptr ? "\"" + alive->gameObject().name() + "\"" : std::string("a destroyed object");
        Log::Error(std::string("Exception in ") + hook + " of " + owner + ": " + std::string(what));
    }

    // Runs one hook; an error is logged and the caller carries on with the other components.
    static void Call(Component* component, void (Component::*hook)(), const char* name) {
        // Taken before the hook runs, while the component is certain to exist.
        const Handle<Component> handle(component);
        try {
            (component->*hook)();
        } catch (const std::exception& error) {
            LogHookError(handle, name, error.what());
        } catch (...) {
            LogHookError(handle, name, "unknown error");
        }
    }

    // ---- activation ----

    static void EnableComponent(Component* c) {
        // Shared by activation, enabling and attaching. Awake runs even for a disabled component;
        // OnEnable needs `enabled_` too and is not repeated until OnDisable has run.
        if (c->destroying_ || c->isTransform_)
            return;
        GameObject* object = c->gameObject_;
        if (!c->awoken_) {
            // Set before the call, so that an Awake which toggles its own object does not get a
            // second Awake.
            c->awoken_ = true;
            Call(c, &Component::Awake, "Awake");
            // Awake may have switched the object off or begun destroying it; OnEnable must not
            // follow then.
            if (!object->activeInHierarchy_ || c->destroying_)
                return;
        }
        if (!c->enabled_ || c->onEnableCalled_)
            return;
        // Listed before the hook runs, so that a component disabling itself in OnEnable leaves the lists
        // again.
        c->onEnableCalled_ = true;
        // A component that has had its Start goes straight back to the frame lists when enabled
        // again; a new one waits for Start first.
        if (c->started_)
            AddToFrameLists(c);
        else
            Add(TheWorld().lists[kPendingStart], c);
        Call(c, &Component::OnEnable, "OnEnable");
    }

    static void DisableComponent(Component* c) {
        // Without an earlier OnEnable there is nothing to undo, which makes a repeated call
        // harmless.
        if (!c->onEnableCalled_)
            return;
        // Flag and lists are settled before the hook, so an OnDisable that enables the component
        // again starts from a consistent state and its new entries stay.
        c->onEnableCalled_ = false;
        RemoveFromLists(c);
        Call(c, &Component::OnDisable, "OnDisable");
    }

    // Hooks may create, move or toggle objects while these walk: the vectors are indexed afresh each step
    // and a walk stops when a hook flipped its object back. Immediate destruction waits meanwhile.
    static void Activate(GameObject* object) {
        // Set before any hook, so hooks see the object as active. Components start at 1, as the
        // entry at 0 gets no hooks; they go before the children. A child whose own switch is off
        // is skipped with its whole subtree.
        object->activeInHierarchy_ = true;
        for (size_t i = 1; i < object->components_.size(); ++i) {
            if (!object->activeInHierarchy_)
                return;
            EnableComponent(object->components_[i].get());
        }
        for (size_t i = 0; i < object->children_.size(); ++i) {
            if (!object->activeInHierarchy_)
                return;
            GameObject* child = object->children_[i].get();
            if (child->activeSelf_ && !child->activeInHierarchy_ && !child->destroying_)
                Activate(child);
        }
    }

    // The mirror of Activate, parent before children. Children that are inactive already are
    // skipped, since nothing below them is enabled.
    static void Deactivate(GameObject* object) {
        object->activeInHierarchy_ = false;
        for (size_t i = 1; i < object->components_.size(); ++i) {
            if (object->activeInHierarchy_)
                return;
            DisableComponent(object->components_[i].get());
        }
        for (size_t i = 0; i < object->children_.size(); ++i) {
            if (object->activeInHierarchy_)
                return;
            GameObject* child = object->children_[i].get();
            if (child->activeInHierarchy_)
                Deactivate(child);
        }
    }

    // ---- destruction ----

    static void MarkDestroying(GameObject* object) {
        // Marks the whole subtree before the first hook runs. From then on its components cannot
        // be enabled, its objects cannot be moved, and further requests to destroy them are
        // ignored.
        object->destroying_ = true;
        for (auto& component : object->components_)
            component->destroying_ = true;
        for (auto& child : object->children_)
            MarkDestroying(child.get());
    }

    // Parents come before children. Components that never had Awake get no OnDestroy, and
    // `destroyCalled_` keeps it to one call.
    static void CallOnDestroy(GameObject* object) {
        for (size_t i = 1; i < object->components_.size(); ++i) {
            Component* c = object->components_[i].get();
            if (c->awoken_ && !c->destroyCalled_) {
                c->destroyCalled_ = true;
                Call(c, &Component::OnDestroy, "OnDestroy");
            }
        }
        for (size_t i = 0; i < object->children_.size(); ++i)
            CallOnDestroy(object->children_[i].get());
    }

    // Hands over ownership without deleting; `parent_` and `scene_` keep their old values. The
    // object must be in its sibling list, as the result of the search is used unchecked. Searching
    // from the back finds the last sibling at once, which suits the loops that destroy from the
    // end.
    static std::unique_ptr<GameObject> TakeOut(GameObject* object) {
        auto& siblings = Siblings(object);
        auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                                  [&](const auto& p) { return p.get() == object; });
        std::unique_ptr<GameObject> owned = std::move(*found);
        // A reverse iterator's base() lies one element further on, so it is stepped first to erase
        // the entry that was found.
        siblings.erase(std::next(found).base());
        return owned;
    }

    // OnDisable for what was enabled, then OnDestroy for what was awake, through the whole subtree.
    static void DestroyNow(GameObject* object) {
        {
            // Holds back immediate destruction by the hooks, which could otherwise free objects
            // this walk still uses. The scope closes before the object itself is deleted.
            HookScope scope;
            MarkDestroying(object);
            if (object->activeInHierarchy_)
                Deactivate(object);
            CallOnDestroy(object);
        }
        // Deletes the subtree after all its hooks have run, so OnDestroy can still reach siblings
        // and children.
        TakeOut(object).reset();
    }

    static void DestroyNow(Component* component) {
        GameObject* object = component->gameObject_;
        {
            HookScope scope;
            // Set first, so that neither OnDisable nor OnDestroy can enable the component again.
            component->destroying_ = true;
            DisableComponent(component);
            if (component->awoken_ && !component->destroyCalled_) {
                component->destroyCalled_ = true;
                Call(component, &Component::OnDestroy, "OnDestroy");
            }
        }
        auto& components = object->components_;
        ++object->componentsVersion_;
        // Searched for after the hooks, which may have attached more components and so moved the
        // vector's contents.
        components.erase(std::find_if(components.begin(), components.end(),
                                      [&](const auto& p) { return p.get() == component; }));
    }

    // Children store their scene as well, so the whole subtree has to be updated when its root
    // changes scene.
    static void SetScene(GameObject* object, Scene* scene) {
        object->scene_ = scene;
        for (auto& child : object->children_)
            SetScene(child.get(), scene);
    }

    static Vector3 DivideScale(const Vector3& scale, const Vector3& by) {
        // A zero parent scale leaves nothing to recover; keep the value instead of writing infinities.
        return {by.x != 0.0f ? scale.x / by.x : scale.x, by.y != 0.0f ? scale.y / by.y : scale.y,
                by.z != 0.0f ? scale.z / by.z : scale.z};
    }
};

// ---- objects ----------------------------------------------------------------------------------------------

std::vector<std::unique_ptr<GameObject>>& Lifecycle::Siblings(GameObject* object) {
    // The vector that owns the object: its parent's children, or the scene's roots when it has no
    // parent.
    return object->parent_ != nullptr ? object->parent_->children_ : object->scene_->roots_;
}

// With a parent, its scene is used and `scene` may be null; without one, `scene` is required. The
// object takes over the parent's active state directly, with no hooks called here.
GameObject* Lifecycle::CreateObject(std::string name, GameObject* parent, Scene* scene) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->parent_ = parent;
    object->scene_ = parent != nullptr ? parent->scene_ : scene;
    object->activeInHierarchy_ = parent != nullptr ? parent->activeInHierarchy_ : true;
    (parent != nullptr ? parent->children_ : scene->roots_).push_back(std::move(owned));
    return object;
}

// Makes a scene on demand, so objects can be created before any scene was loaded.
Scene* Lifecycle::ActiveSceneForNewObjects() {
    Impl::World& world = Impl::TheWorld();
    if (world.active == nullptr)
        SceneManager::CreateScene("Untitled");  // becomes the active one
    return world.active;
}

// Builds template objects under an inactive holder: Attach then calls no hooks, so components
// added while the template is built stay asleep.
GameObject* Lifecycle::CreateStaged(std::string name) {
    Impl::World& world = Impl::TheWorld();
    if (world.staging == nullptr) {
        world.staging.reset(NewScene("Staging"));
        world.stagingHolder = CreateObject("Staging", nullptr, world.staging.get());
        // Written directly instead of through SetActive, before anything is attached below the
        // holder.
        world.stagingHolder->activeSelf_ = false;
        world.stagingHolder->activeInHierarchy_ = false;
    }
    return CreateObject(std::move(name), world.stagingHolder, nullptr);
}

// Components that were never awake under the inactive holder are deleted without OnDestroy.
void Lifecycle::DiscardStaged(GameObject* root) {
    Impl::DestroyNow(root);
}

// Moves an object under `parent`, or among the roots of `sceneIfRoot` when `parent` is null. The
// active state is left alone; RefreshActivation works it out from the new parent.
void Lifecycle::Reparent(GameObject* object, GameObject* parent, Scene* sceneIfRoot,
                         bool worldPositionStays) {
    if (object->destroying_)
        return;
    Scene* target = parent != nullptr ? parent->scene_ : sceneIfRoot;
    if (parent == object->parent_ && target == object->scene_)
        return;
    // Walks up from the new parent; meeting the object there would close a loop and cut the
    // subtree off from its scene.
    for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == object) {
            Log::Error("Cannot parent \"" + object->name_ + "\" under itself or one of its children");
            return;
        }
    }
    Transform& transform = object->transform();
    // Read before the move, because world values depend on the parent, which changes below.
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = transform.lossyScale();

    std::unique_ptr<GameObject> owned = Impl::TakeOut(object);
    object->parent_ = parent;
    (parent != nullptr ? parent->children_ : target->roots_).push_back(std::move(owned));
    if (object->scene_ != target)
        Impl::SetScene(object, target);

    // Rewrites the local values so that the object stays where it was in the world: a world scale
    // of 6 under a parent scaled by 2 becomes a local scale of 3. When false, the local values
    // stay and the object moves with its new parent.
    if (worldPositionStays) {
        transform.SetPositionAndRotation(position, rotation);
        const Vector3 parentScale = parent != nullptr ? parent->transform().lossyScale() : Vector3(1.0f);
        transform.SetLocalScale(Impl::DivideScale(scale, parentScale));
    }
}

// Brings `activeInHierarchy_` in line with the object's own switch and its parent, and runs hooks
// only when the result changed.
void Lifecycle::RefreshActivation(GameObject* object) {
    const bool parentActive = object->parent_ == nullptr || object->parent_->activeInHierarchy_;
    const bool active = object->activeSelf_ && parentActive && !object->destroying_;
    if (active == object->activeInHierarchy_)
        return;
    Impl::HookScope scope;
    if (active)
        Impl::Activate(object);
    else
        Impl::Deactivate(object);
}

// Under an inactive parent this stores the switch and calls no hook; Activate looks at it when the
// parent comes on.
void Lifecycle::SetActive(GameObject* object, bool active) {
    if (object->activeSelf_ == active)
        return;
    object->activeSelf_ = active;
    RefreshActivation(object);
}

void Lifecycle::SetEnabled(Component* component, bool enabled) {
    if (component->isTransform_) {
        Log::Error("A Transform cannot be disabled");
        return;
    }
    if (component->enabled_ == enabled)
        return;
    // Remembered even when no hook can run now; EnableComponent reads it once the object becomes
    // active.
    component->enabled_ = enabled;
    // A component has no object yet while its constructor runs.
    if (component->gameObject_ == nullptr || component->destroying_ ||
        !component->gameObject_->activeInHierarchy_)
        return;
    Impl::HookScope scope;
    if (enabled)
        Impl::EnableComponent(component);
    else
        Impl::DisableComponent(component);
}

void Lifecycle::Attach(GameObject* object, std::unique_ptr<Component> component, uint8_t frameHooks) {
    Component* c = component.get();
    // Set before the hooks below, which may use gameObject() from Awake on.
    c->gameObject_ = object;
    c->frameHooks_ = frameHooks;
    object->components_.push_back(std::move(component));
    ++object->componentsVersion_;
    if (!object->activeInHierarchy_ || object->destroying_)
        return;
    // Awake and OnEnable run before Attach returns when the object is active; on an inactive one
    // they wait for Activate.
    Impl::HookScope scope;
    Impl::EnableComponent(c);
}

void Lifecycle::KeepAcrossLoads(GameObject* object) {
    Impl::World& world = Impl::TheWorld();
    GameObject* root = object;
    // Keeping applies to whole trees, so asking for a child keeps its root and everything below
    // it.
    while (root->parent_ != nullptr)
        root = root->parent_;
    // Staged trees all hang below the holder, so ending at it means the object is part of a
    // template.
    if (root == world.stagingHolder) {
        Log::Error("\"" + object->name_ + "\" cannot be kept across loads while its template is being built");
        return;
    }
    if (world.kept == nullptr)
        world.kept.reset(NewScene("KeptAcrossLoads"));
    if (root->scene_ == world.kept.get())
        return;
    // Root to root, so no parent's transform comes or goes and the local values can stay as they
    // are.
    Reparent(root, nullptr, world.kept.get(), false);
}

bool Lifecycle::IsKeptAcrossLoads(const GameObject* object) {
    const Impl::World& world = Impl::TheWorld();
    return world.kept != nullptr && object->scene_ == world.kept.get();
}

// ---- destruction ------------------------------------------------------------------------------------------

void Lifecycle::DeferDestroy(GameObject* object) {
    if (object == nullptr || object->pendingDestroy_ || object->destroying_)
        return;
    // Keeps a second request from queueing the object again.
    object->pendingDestroy_ = true;
    Impl::TheWorld().deferred.push_back({Handle<EngineObject>(object), true});
}

void Lifecycle::DeferDestroy(Component* component) {
    if (component == nullptr || component->pendingDestroy_ || component->destroying_)
        return;
    if (component->isTransform_) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    // The queue entry is marked false so that EndOfFrame casts it back to a component.
    component->pendingDestroy_ = true;
    Impl::TheWorld().deferred.push_back({Handle<EngineObject>(component), false});
}

void Lifecycle::DestroyImmediate(GameObject* object) {
    if (object == nullptr || object->destroying_)
        return;
    // A walk further up the call stack may still be using the object, so it goes into the queue
    // and lives until EndOfFrame.
    if (Impl::TheWorld().hookDepth > 0) {
        DeferDestroy(object);
        return;
    }
    Impl::DestroyNow(object);
}

void Lifecycle::DestroyImmediate(Component* component) {
    if (component == nullptr || component->destroying_)
        return;
    if (component->isTransform_) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    // Waits for the same reason as whole objects do: Activate and Deactivate index the component
    // vector that DestroyNow would shorten.
    if (Impl::TheWorld().hookDepth > 0) {
        DeferDestroy(component);
        return;
    }
    Impl::DestroyNow(component);
}

// Asks for the world only when the component is really listed, so one that is in no list can be
// deleted without a current runtime. One listed index is enough, as RemoveFromLists covers all
// lists.
void Lifecycle::Forget(Component* component) {
    for (int32_t index : component->listIndex_) {
        if (index >= 0) {
            Impl::RemoveFromLists(component);
            return;
        }
    }
}

// ---- scenes -----------------------------------------------------------------------------------------------

Scene* Lifecycle::NewScene(std::string name) {
    return new Scene(std::move(name));
}

std::vector<std::unique_ptr<Scene>>& Lifecycle::Scenes() {
    return Impl::TheWorld().scenes;
}

// Returns a reference, so assigning to the result changes the active scene.
Scene*& Lifecycle::ActiveScene() {
    return Impl::TheWorld().active;
}

Scene* Lifecycle::KeptScene() {
    return Impl::TheWorld().kept.get();
}

bool Lifecycle::IsUnloading(const Scene* scene) {
    return scene->unloading_;
}

// Unloads at once without looking at the hook depth. The scene is freed at the end, so `scene`
// must not be used after the call.
void Lifecycle::UnloadNow(Scene* scene) {
    Impl::World& world = Impl::TheWorld();
    scene->unloading_ = true;
    if (world.active == scene) {
        // Objects made by the hooks below go to the scene that takes over.
        world.active = nullptr;
        // The most recently added of the other scenes takes over; with none left, the active scene
        // stays null.
        for (auto it = world.scenes.rbegin(); it != world.scenes.rend(); ++it) {
            if (it->get() != scene) {
                world.active = it->get();
                break;
            }
        }
    }
    // Tests the roots anew each time, so roots that hooks add to this scene meanwhile are
    // destroyed as well.
    while (!scene->roots_.empty())
        Impl::DestroyNow(scene->roots_.back().get());
    // Looked up only now, because the hooks above may have created scenes and shifted the
    // positions.
    auto found = std::find_if(world.scenes.begin(), world.scenes.end(),
                              [&](const auto& p) { return p.get() == scene; });
    world.scenes.erase(found);
}

// Frame passes alone do not count: Walk opens no HookScope, so Update and Start can still destroy
// at once.
bool Lifecycle::InsideHooks() {
    const Impl::World& world = Impl::TheWorld();
    return world.hookDepth > 0 || world.flushing;
}

// ---- frame passes -----------------------------------------------------------------------------------------

void Lifecycle::RunPendingStarts() {
    Impl::ComponentList& pending = Impl::TheWorld().lists[Impl::kPendingStart];
    Impl::Walk(pending, [&](Component* c) {
        // Taken off first, so the component is not started again in a later frame. One that gets
        // enabled by another's Start joins the end of the list and is started in this same pass.
        Impl::Remove(pending, c);
        if (c->started_ || !c->onEnableCalled_ || c->destroying_)
            return;
        // Set before the call, so a Start that disables and enables its component goes to the
        // frame lists and not back to the pending one.
        c->started_ = true;
        const Handle<Component> alive(c);
        Impl::Call(c, &Component::Start, "Start");
        // Start may have destroyed or disabled the component; the handle is tested first, as the
        // pointer may be dead.
        if (alive && c->onEnableCalled_ && !c->destroying_)
            Impl::AddToFrameLists(c);
    });
}

// Takes exactly one FrameHook value: 1, 2 or 4. A combination such as 3 matches no case and does
// nothing.
void Lifecycle::RunFrameHook(uint8_t hook) {
    Impl::World& world = Impl::TheWorld();
    switch (hook) {
        case kUpdate:
            Impl::Walk(world.lists[Impl::kUpdateList],
                       [](Component* c) { Impl::Call(c, &Component::Update, "Update"); });
            break;
        case kLateUpdate:
            Impl::Walk(world.lists[Impl::kLateUpdateList],
                       [](Component* c) { Impl::Call(c, &Component::LateUpdate, "LateUpdate"); });
            break;
        case kFixedUpdate:
            Impl::Walk(world.lists[Impl::kFixedUpdateList],
                       [](Component* c) { Impl::Call(c, &Component::FixedUpdate, "FixedUpdate"); });
            break;
        default:
            break;
    }
}

void Lifecycle::EndOfFrame() {
    Impl::World& world = Impl::TheWorld();
    // A flush inside hooks would destroy objects that a walk is still using; the queue is kept for
    // a later call.
    if (world.flushing || world.hookDepth > 0)
        return;
    world.flushing = true;
    // Indexed afresh: OnDestroy may hand more objects to Destroy, and they go in this same flush.
    for (size_t i = 0; i < world.deferred.size(); ++i) {
        // Copied, because a hook that defers another destruction may make the vector reallocate.
        const Impl::DeferredDestroy entry = world.deferred[i];
        EngineObject* object = entry.object.Get();
        // Already deleted, for instance together with a parent that came earlier in the queue.
        if (object == nullptr)
            continue;
        if (entry.isGameObject) {
            auto* gameObject = static_cast<GameObject*>(object);
            // An object whose destruction has already begun is left to the call that is handling
            // it.
            if (!gameObject->destroying_)
                Impl::DestroyNow(gameObject);
        } else {
            auto* component = static_cast<Component*>(object);
            if (!component->destroying_)
                Impl::DestroyNow(component);
        }
    }
    // Cleared after the loop, since the loop also serves entries added while it ran.
    world.deferred.clear();
    world.flushing = false;
}

void Lifecycle::Shutdown() {
    Impl::World& world = Impl::TheWorld();
    // Hooks of the destroyed objects may create new ones; a few rounds catch those.
    for (int round = 0; round < 4; ++round) {
        // A round that finds nothing to destroy ends the loop early; four rounds bound it when
        // hooks keep creating objects.
        bool destroyed = false;
        while (!world.scenes.empty()) {
            destroyed = true;
            UnloadNow(world.scenes.back().get());
        }
        if (world.kept != nullptr) {
            while (!world.kept->roots_.empty()) {
                destroyed = true;
                Impl::DestroyNow(world.kept->roots_.back().get());
            }
        }
        // Destroys the templates but leaves the holder, so that hooks can still stage objects in
        // this round.
        if (world.stagingHolder != nullptr) {
            while (!world.stagingHolder->children_.empty()) {
                destroyed = true;
                Impl::DestroyNow(world.stagingHolder->children_.back().get());
            }
        }
        if (!destroyed)
            break;
    }
    // Handles left in the queue refer to objects that are gone or are deleted just below.
    world.deferred.clear();
    world.active = nullptr;
    // Cleared together with the staging scene that owns the holder; CreateStaged makes both anew.
    world.stagingHolder = nullptr;
    // Whatever the last round's hooks still made goes without hooks.
    world.scenes.clear();
    world.kept.reset();
    world.staging.reset();
    // The deleted components left holes behind, which are closed here.
    for (Impl::ComponentList& list : world.lists)
        Impl::Compact(list);
}

}  // namespace Orvane::Engine::detail
