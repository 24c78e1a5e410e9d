/*
 * Covers how objects are assigned to scenes and what unloading a scene does to them. A new root
 * joins the active scene, a child the scene of its parent, and objects marked with KeepAcrossLoads
 * survive an unload until Shutdown. Unloading removes the scene's objects within the call and
 * passes the active role on; a refused unload returns false and logs an error. The asynchronous
 * form destroys just as early, but its task completes only with the next driver frame.
 */
#include "Engine/Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;
using Strings = std::vector<std::string>;

namespace {

class Scenes : public Orvane::Tests::SceneTest {};

TEST_F(Scenes, NewObjectsJoinTheActiveScene) {
    GameObject* early = GameObject::Create("Early");
    ASSERT_NE(early->scene(), nullptr);
    // The test has made no scene yet; the first object still lands in one, under this name.
    EXPECT_EQ(early->scene()->name(), "Untitled");

    Scene& city = SceneManager::CreateScene("City");
    // Creating a scene does not make it active while another one is.
    EXPECT_EQ(SceneManager::GetActiveScene(), early->scene());
    SceneManager::SetActiveScene(city);
    GameObject* late = GameObject::Create("Late");
    GameObject* child = GameObject::Create("Child", &early->transform());
    EXPECT_EQ(late->scene(), &city);
    // The parent decides, although City is the active scene by now.
    EXPECT_EQ(child->scene(), early->scene());
    EXPECT_EQ(SceneManager::GetSceneByName("City"), &city);
    EXPECT_EQ(SceneManager::GetSceneByName("Nowhere"), nullptr);
    EXPECT_EQ(city.rootCount(), 1);
    EXPECT_EQ(city.GetRoot(0), late);

    // Moving under a parent of another scene moves the subtree to that scene.
    late->transform().SetParent(&child->transform());
    EXPECT_EQ(late->scene(), early->scene());
    EXPECT_EQ(city.rootCount(), 0);
}

TEST_F(Scenes, NamesAreRequiredAndUnique) {
    SceneManager::CreateScene("City");
    EXPECT_THROW(SceneManager::CreateScene("City"), std::invalid_argument);
    EXPECT_THROW(SceneManager::CreateScene(""), std::invalid_argument);
}

TEST_F(Scenes, UnloadDestroysTheSceneObjectsButNotTheKeptOnes) {
    Scene& city = SceneManager::CreateScene("City");
    SceneManager::SetActiveScene(city);
    GameObject* street = GameObject::Create("Street");
    Record(GameObject::Create("Car", &street->transform()), "car");
    GameObject* pool = GameObject::Create("Pool");
    Record(pool, "pool");
    pool->KeepAcrossLoads();
    GameObject* music = GameObject::Create("Music");
    GameObject* track = GameObject::Create("Track", &music->transform());
    track->KeepAcrossLoads();  // keeps its whole root
    Take();
    const Handle<Scene> cityHandle(&city);
    const Handle<GameObject> streetHandle(street);

    bool unloaded = false;
    // The callback runs before UnloadScene returns and after the objects are gone, which it checks
    // itself.
    EXPECT_TRUE(SceneManager::UnloadScene(&city, [&] {
        unloaded = true;
        EXPECT_FALSE(streetHandle.IsAlive());
    }));
    EXPECT_TRUE(unloaded);
    // Nothing from the pool: a kept object is not even disabled by the unload.
    EXPECT_EQ(Take(), (Strings{"car.OnDisable", "car.OnDestroy"}));
    EXPECT_FALSE(cityHandle.IsAlive());
    EXPECT_EQ(SceneManager::GetSceneByName("City"), nullptr);
    // No other scene is left to take over, and the kept objects do not provide one.
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_TRUE(pool->isKeptAcrossLoads());
    EXPECT_TRUE(music->isKeptAcrossLoads());
    // Keeping a child keeps its root, so the two are not torn apart.
    EXPECT_EQ(track->transform().parent(), &music->transform());
    EXPECT_TRUE(pool->activeInHierarchy());

    SceneLoop::Shutdown();  // kept objects go at the very end
    EXPECT_EQ(Take(), (Strings{"pool.OnDisable", "pool.OnDestroy"}));
}

TEST_F(Scenes, UnloadingTheActiveSceneHandsOverToTheLatestOther) {
    Scene& first = SceneManager::CreateScene("First");
    EXPECT_EQ(SceneManager::GetActiveScene(), &first);  // nothing else was active
    Scene& second = SceneManager::CreateScene("Second");
    Scene& third = SceneManager::CreateScene("Third");
    EXPECT_EQ(SceneManager::GetActiveScene(), &first);
    SceneManager::SetActiveScene(second);
    EXPECT_TRUE(SceneManager::UnloadScene(&second));
    // First and Third are left, and the one created later takes over.
    EXPECT_EQ(SceneManager::GetActiveScene(), &third);
    EXPECT_TRUE(SceneManager::UnloadScene(&third));
    EXPECT_EQ(SceneManager::GetActiveScene(), &first);
}

// Tries to unload a scene from inside OnDisable. The result starts as true, so only a refusal can
// turn it false.
class Unloader : public Orvane::Engine::Component {
public:
    explicit Unloader(Scene* scene) : scene_(scene) {}
    bool result = true;

protected:
    void OnDisable() override { result = SceneManager::UnloadScene(scene_.Get()); }

private:
    Handle<Scene> scene_;
};

TEST_F(Scenes, UnloadIsRefusedForBadScenesAndInsideHooks) {
    Orvane::Tests::LogCapture log;
    EXPECT_FALSE(SceneManager::UnloadScene(nullptr));

    GameObject* kept = GameObject::Create("Kept");
    kept->KeepAcrossLoads();
    // The place where kept objects live is a scene too, but one that cannot be unloaded.
    EXPECT_FALSE(SceneManager::UnloadScene(kept->scene()));

    Scene& city = SceneManager::CreateScene("City");
    Unloader* unloader = GameObject::Create("Unloader")->AddComponent<Unloader>(&city);
    // Runs OnDisable within this call, so the result can be read on the next line.
    unloader->gameObject().SetActive(false);
    EXPECT_FALSE(unloader->result);
    EXPECT_NE(SceneManager::GetSceneByName("City"), nullptr);
    // One error for each refusal: null, the scene of the kept object, and the call from a hook.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

}  // namespace

TEST_F(Scenes, AnAwaitedUnloadCompletesOnTheNextFrame) {
    FrameDriver driver;
    Scene& city = SceneManager::CreateScene("city");
    // City is the only scene and therefore active, so the car belongs to it.
    const Handle<GameObject> object(GameObject::Create("Car"));

    Task<void> unload = SceneManager::UnloadSceneAsync(&city);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_FALSE(unload.IsCompleted());
    // Only the driver is needed to complete the task; the scene loop is not attached to it here.
    driver.RunFrame();
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_NO_THROW(unload.GetResult());

    Orvane::Tests::LogCapture log;
    // A bad argument does not throw from the call: it gives a finished task that throws when its
    // result is read.
    Task<void> bad = SceneManager::UnloadSceneAsync(nullptr);
    ASSERT_TRUE(bad.IsCompleted());
    EXPECT_THROW(bad.GetResult(), std::invalid_argument);
}
