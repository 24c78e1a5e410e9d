#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Templates.h"

namespace Orvane::Tests {

// Writes "label.Hook" into a shared journal for every lifecycle hook it receives.
class HookRecorder : public Engine::Component {
public:
    HookRecorder(std::string label, std::vector<std::string>& journal)
        : label_(std::move(label)), journal_(journal) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }

private:
    std::string label_;
    std::vector<std::string>& journal_;
};

// Leaves the scene layer as a fresh process has it, whatever the test did.
class SceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::SceneLoop::Shutdown();
        Engine::Templates::Clear();
    }

    // One frame as the frame driver runs it.
    static void Frame() {
        Engine::SceneLoop::RunPendingStarts();
        Engine::SceneLoop::RunUpdate();
        Engine::SceneLoop::RunAnimation();
        Engine::SceneLoop::RunLateUpdate();
        Engine::SceneLoop::EndOfFrame();
    }

    // The journal since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    HookRecorder* Record(Engine::GameObject* object, std::string label) {
        return object->AddComponent<HookRecorder>(std::move(label), journal);
    }

    std::vector<std::string> journal;
};

}  // namespace Orvane::Tests
