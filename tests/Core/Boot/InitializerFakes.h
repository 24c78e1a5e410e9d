#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/IDisposable.h"
#include "Core/Boot/ILoadingTracker.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"

namespace Orvane::Tests {

// What the fakes below were asked to do, in order, as "what name" or "what name @frame".
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so all sources
    // including this header share the list. Nothing here empties it: a test that compares the
    // whole journal must clear it through the returned reference first.
    static std::vector<std::string> lines;
    return lines;
}
// Note("provide", "a", true) in frame 3 writes "provide a @3"; without the flag it writes "provide
// a".
inline void Note(const std::string& what, const std::string& name, bool withFrame = false) {
    Journal().push_back(what + " " + name +
                        (withFrame ? " @" + std::to_string(Engine::Time::frameCount()) : std::string()));
}

// {"type": "FakeProvider", "name", "frames": frames it waits, "fail": throws at its end}
class FakeProvider final : public Core::DataProvider {
public:
    std::string name;
    int frames = 0;
    bool fail = false;

    // Started in frame 5 with frames = 2, this notes "provide" @5 and "provided" @7. With frames =
    // 0 both fall in the same frame. A failing provider still waits its frames first and leaves no
    // "provided" line.
    Engine::Task<void> Provide(Core::GameContext&) override {
        Note("provide", name, true);
        for (int i = 0; i < frames; ++i)
            co_await Engine::NextFrame();
        if (fail)
            throw std::runtime_error("provider " + name + " failed");
        Note("provided", name, true);
    }
    void Dispose(Core::GameContext&) override { Note("dispose", name); }
};

class FakeModule final : public Core::ScriptableModule {
public:
    std::string name;
    void Init(Core::GameContext&) override { Note("init", name); }
    void Dispose(Core::GameContext&) override { Note("dispose", name); }
};

// Woken and started, never updated.
class LifecycleSubsystem final : public Core::Subsystem<>,
                                 public Core::IAwake,
                                 public Core::IStart,
                                 public Core::IDisposable {
public:
    std::string name;
    void OnAwake(Core::GameContext&) override { Note("awake", name); }
    void OnStart(Core::GameContext&) override { Note("start", name); }
    void Dispose() override { Note("dispose", name); }
};

// Woken, and in both frame lists.
class UpdatingSubsystem final : public Core::Subsystem<>,
                                public Core::IAwake,
                                public Core::IUpdate,
                                public Core::IFixedUpdate,
                                public Core::IDisposable {
public:
    std::string name;
    // Updates are counted instead of noted, so the journal does not grow with the number of frames
    // a test runs.
    int updates = 0;
    int fixedUpdates = 0;
    void OnAwake(Core::GameContext&) override { Note("awake", name); }
    void OnUpdate(const Core::UpdateVars&) override { ++updates; }
    // The parameter type tells the two overloads apart: a float is the fixed update, UpdateVars
    // the frame update.
    void OnUpdate(float) override { ++fixedUpdates; }
    void Dispose() override { Note("dispose", name); }
};

// Takes part in nothing.
class PlainSubsystem final : public Core::Subsystem<> {};

class FakeTracker final : public Core::ILoadingTracker {
public:
    // Starts at -1 so that a test can tell an amount of 0 from one that was never set.
    int32_t amount = -1;
    int32_t completedTasks = 0;
    bool completeCalled = false;
    bool Completed() const override { return completeCalled; }
    void SetTasksAmount(int32_t tasks) override { amount = tasks; }
    // The argument is taken as a step, not a total: calls with 1 and then 2 leave 3.
    void UpdateCompletedTasks(int32_t tasks) override { completedTasks += tasks; }
    void CompleteLoading() override { completeCalled = true; }
};

// Names the fakes for designer data; safe to call from every test.
inline void RegisterFakeTypes() {
    // One name stands for the whole set, since all of them are registered together. Without this
    // check a second call would register new factories under taken names, which throws
    // std::invalid_argument.
    if (Core::TypeRegistry<Core::DataProvider>::Contains("FakeProvider"))
        return;
    Core::TypeRegistry<Core::DataProvider>::Register("FakeProvider", [](const Engine::AssetNode& asset) {
        auto provider = std::make_unique<FakeProvider>();
        // The name is required and a missing one is an asset error; the two fields below fall back
        // to no wait and no failure.
        provider->name = asset.String("name");
        provider->frames = asset.OptionalInt32("frames").value_or(0);
        provider->fail = asset.OptionalBool("fail").value_or(false);
        // Converted to the base pointer here because a lambda's return type is deduced, and it
        // would otherwise be a pointer to the fake.
        return std::unique_ptr<Core::DataProvider>(std::move(provider));
    });
    Core::TypeRegistry<Core::ScriptableModule>::Register("FakeModule", [](const Engine::AssetNode& asset) {
        auto module = std::make_unique<FakeModule>();
        module->name = asset.String("name");
        return std::unique_ptr<Core::ScriptableModule>(std::move(module));
    });
    Core::TypeRegistry<Core::Subsystem<>>::Register("LifecycleSubsystem", [](const Engine::AssetNode& asset) {
        auto subsystem = std::make_unique<LifecycleSubsystem>();
        subsystem->name = asset.String("name");
        return std::unique_ptr<Core::Subsystem<>>(std::move(subsystem));
    });
    Core::TypeRegistry<Core::Subsystem<>>::Register("UpdatingSubsystem", [](const Engine::AssetNode& asset) {
        auto subsystem = std::make_unique<UpdatingSubsystem>();
        subsystem->name = asset.String("name");
        return std::unique_ptr<Core::Subsystem<>>(std::move(subsystem));
    });
    // This form takes the type itself and needs no factory, as there are no fields to read.
    Core::TypeRegistry<Core::Subsystem<>>::Register<PlainSubsystem>("PlainSubsystem");
}

}  // namespace Orvane::Tests
