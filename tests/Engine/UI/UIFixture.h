#pragma once

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Support/SceneFixture.h"

namespace Orvane::Tests {

// A scene to build interface trees in.
class UITest : public SceneTest {
protected:
    void SetUp() override { Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("UI")); }

    // A new object with a rectangle of `size` (anchored at the parent's centre) under `parent`.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::RectTransform* parent,
                                           Engine::Vector2 size = {100.0f, 100.0f}) {
        Engine::GameObject* object =
            Engine::GameObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
};

}  // namespace Orvane::Tests
