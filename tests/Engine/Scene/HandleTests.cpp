/*
 * Checks that a handle follows the identity of its object: it reads null once the object is
 * destroyed, even after new objects have been made, and it converts to a base type and compares by
 * the object it refers to.
 */
#include "Engine/Scene/Handle.h"

#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;

namespace {

class Marker : public Component {};

class Handles : public Orvane::Tests::SceneTest {};

TEST_F(Handles, ReadNullAfterDestroyAndAfterTheSlotIsReused) {
    GameObject* first = GameObject::Create("First");
    Marker* marker = first->AddComponent<Marker>();
    const Handle<GameObject> object(first);
    const Handle<Marker> component(marker);
    // The transform and the marker are never destroyed by name; they go with their object, and
    // their handles must notice.
    const Handle<Transform> transform(&first->transform());
    EXPECT_EQ(object.Get(), first);
    EXPECT_EQ(component->GetInstanceID(), marker->GetInstanceID());

    DestroyImmediate(first);
    EXPECT_FALSE(object);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_EQ(transform.Get(), nullptr);

    // The freed slots go to new objects; the old handles must not see them.
    for (int i = 0; i < 4; ++i)
        GameObject::Create("Reuse")->AddComponent<Marker>();
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_EQ(transform.Get(), nullptr);
}

TEST_F(Handles, NullByDefaultConvertToBaseAndCompareByIdentity) {
    EXPECT_FALSE(Handle<GameObject>());
    EXPECT_FALSE(Handle<Marker>(nullptr));

    GameObject* object = GameObject::Create();
    Marker* marker = object->AddComponent<Marker>();
    const Handle<Marker> derived(marker);
    // Converts implicitly, as Marker derives from Component.
    const Handle<Component> base = derived;
    EXPECT_EQ(base.Get(), static_cast<Component*>(marker));
    EXPECT_EQ(base, Handle<Component>(marker));
    EXPECT_FALSE(base == Handle<Component>(&object->transform()));

    // A copy is independent: resetting it leaves the handle it came from untouched.
    Handle<Marker> reset = derived;
    reset.Reset();
    EXPECT_FALSE(reset);
    EXPECT_TRUE(derived);
}

}  // namespace
