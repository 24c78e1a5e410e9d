#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Core/Context/KeyBin.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Core/Utils/List.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Color.h"
#include "Features/FloatingText/FloatingTextView.h"
#include "Game/UI/IWorldCanvasElement.h"

namespace Orvane::Features::FloatingText {

// Asks for a label over a unit. Labels of one key that arrive while the first still pops add up in it.
struct SpawnFloatingTextCommand : Core::ICommand {
    Engine::Vector3 position{0.0f};  // not read
    Engine::Handle<Engine::Transform> transform;
    double value = 0.0;
    std::optional<std::string> text;
    int32_t key = 0;
    bool spawnNew = false;
    bool textOnly = false;
    bool withAnimation = false;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<Engine::Vector3> additionalOffset;
};

// Every label that pops, once each. The key registry holds one label per key, so it serves only to find
// a label to stack into: a label whose key is taken still pops, fades and goes back to its pool.
struct PoppingFloatingTexts {
    Core::List<FloatingTextView*> labels{3};
};

// Makes the labels, or stacks a value into the label still popping under the command's key.
class SpawnFloatingTextSubsystem final : public Core::CommandRunnerSubsystem<SpawnFloatingTextCommand>,
                                         public Core::IStart {
public:
    Core::KeyBin<FloatingTextView*>* ftBin = nullptr;
    int32_t idx = 0;
    // Taken in turn, each plus one unit up.
    static constexpr std::array<Engine::Vector3, 4> randomVectors{
        Engine::Vector3(0.5f, 0.5f, 0.0f), Engine::Vector3(-0.5f, 0.5f, 0.0f),
        Engine::Vector3(0.5f, -0.5f, 0.0f), Engine::Vector3(-0.5f, -0.5f, 0.0f)};

    void OnStart(Core::GameContext& context) override;
    void Run(SpawnFloatingTextCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    PoppingFloatingTexts* popping_ = nullptr;
};

// Grows each label in 0.35 s (again from size 30 at each value stacked into it), then fades it out in
// 0.5 s and hands it back to its pool.
class ProcessFloatingTextSubsystem final : public Core::Subsystem<>,
                                           public Core::IAwake,
                                           public Core::IUpdate,
                                           public Core::IDisposable {
public:
    static constexpr float TIME_TO_FLY = 0.35f;
    static constexpr float TIME_TO_SLOW_FLY = 0.35f;
    static constexpr float TIME_TO_FADE = 0.5f;
    static constexpr float FontSize = 48.0f;
    static constexpr float StackedStartFontSize = 30.0f;

    Core::KeyBin<FloatingTextView*>* bin = nullptr;
    Core::Bin<FloatingTextView*>* ftBin = nullptr;
    Core::Bin<UI::IWorldCanvasElement*>* worldElements = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

private:
    void Pop(float t);
    void Fade(float t);

    PoppingFloatingTexts* popping_ = nullptr;
};

// The pool of labels, from the designers' template.
class FloatingTextProvider final : public Core::SingleStaticDataProvider<FloatingTextView> {};

}  // namespace Orvane::Features::FloatingText
