/*
 * Reads camera tuning records and shakes from asset data, hands them to the game context, and
 * builds the main and UI cameras. ReadData checks and stores the entries, then Provide adds the
 * stored entries to the context's keyed bins, so ReadData has to run first. A field that breaks a
 * rule is reported through Fail on its node. Target records are keyed by their place in the list
 * and shakes by the hash of their key.
 */
#include "Features/Camera/CameraProviders.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Camera {

namespace {

constexpr Engine::EnumName<CameraTargetMode> kModes[] = {{"Player", CameraTargetMode::Player},
                                                         {"Car", CameraTargetMode::Car},
                                                         {"Gym", CameraTargetMode::Gym},
                                                         {"Battle", CameraTargetMode::Battle},
                                                         {"Mansion", CameraTargetMode::Mansion}};

Engine::Vector3 ReadVector3(const Engine::AssetNode& node) {
    return {node.Float("x"), node.Float("y"), node.Float("z")};
}

// Designers write the four components; a rotation must have length one, so a record off by rounding is
// normalised and one that is no rotation at all is refused.
Engine::Quaternion ReadQuaternion(const Engine::AssetNode& node) {
    const Engine::Quaternion q(node.Float("w"), node.Float("x"), node.Float("y"), node.Float("z"));
    const float length = glm::length(q);
    // Written as a negated comparison so that a NaN length fails too.
    if (!(length > 1e-3f))
        node.Fail("is no rotation: its length must not be zero");
    return q / length;
}

CameraTargetData ReadTargetData(const Engine::AssetNode& node) {
    CameraTargetData record;
    record.mode = node.Enum("mode", kModes);
    record.acceleration = node.Float("acceleration");
    record.deceleration = node.Float("deceleration");
    record.farDistance = node.Float("farDistance");
    record.offset = ReadVector3(node.Object("offset"));
    // Without the field the record keeps the identity rotation from its default.
    if (const auto quaternion = node.OptionalField("quaternion"))
        record.quaternion = ReadQuaternion(*quaternion);
    return record;
}

float Positive(const Engine::AssetNode& node, std::string_view field) {
    const float value = node.Float(field);
    // The negated test refuses NaN as well as zero and negatives.
    if (!(value > 0.0f))
        node.Field(field).Fail("must be above 0");
    return value;
}

// Piecewise linear between its keys, held flat before the first and after the last.
std::function<float(float)> ReadCurve(const Engine::AssetNode& node) {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;
    for (const Engine::AssetNode& key : node.Elements()) {
        keys.push_back({key.Float("time"), key.Float("value")});
        // Strictly rising times keep the divisor in the interpolation above zero.
        if (keys.size() > 1 && !(keys.back().time > keys[keys.size() - 2].time))
            key.Field("time").Fail("must be above the time of the key before");
    }
    if (keys.empty())
        node.Fail("needs at least one key");
    // The function takes over the keys, so it does not depend on the node after reading. It relies
    // on the check above, since front() and back() need at least one key.
    return [keys = std::move(keys)](float t) {
        if (t <= keys.front().time)
            return keys.front().value;
        // Finds the first key at or after `t` and blends from the one before. With keys (0, 1) and
        // (2, 0), t = 0.5 gives 1 + (0 - 1) * 0.5 / 2 = 0.75.
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
            }
        return keys.back().value;
    };
}

// Creates the class that `type` names and fills its own fields, then the fields common to both. An
// unknown type has to end in Fail, because `shake` is still null there and is dereferenced next.
std::unique_ptr<BaseCameraShake> ReadShake(const Engine::AssetNode& node) {
    const std::string type = node.String("type");
    std::unique_ptr<BaseCameraShake> shake;
    if (type == "PerlinShake") {
        auto perlin = std::make_unique<PerlinShake>();
        perlin->frequencies = node.List("frequencies", &Engine::AssetNode::AsFloat);
        perlin->amplitudes = node.List("amplitudes", &Engine::AssetNode::AsFloat);
        if (perlin->amplitudes.size() != perlin->frequencies.size())
            node.Field("amplitudes").Fail("must have one entry per frequency");
        if (const auto curve = node.OptionalField("curve"))
            perlin->curve = ReadCurve(*curve);
        shake = std::move(perlin);
    } else if (type == "SimpleShake") {
        auto simple = std::make_unique<SimpleShake>();
        // At 0 the shake would never run out.
        if (node.OptionalField("decreaseFactor"))
            simple->decreaseFactor = Positive(node, "decreaseFactor");
        shake = std::move(simple);
    } else {
        node.Field("type").Fail("must be \"PerlinShake\" or \"SimpleShake\"");
    }
    shake->name = node.String("name");
    if (shake->name.empty())
        node.Field("name").Fail("must not be empty");
    // A shake's life is divided by its duration.
    shake->duration = Positive(node, "duration");
    shake->shakeAmount = node.OptionalFloat("shakeAmount").value_or(shake->shakeAmount);
    return shake;
}

}  // namespace

void CameraTargetDataProvider::ReadData(const Engine::AssetNode& node) {
    const Engine::AssetNode list = node.Array("data");
    data.clear();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        data.push_back(ReadTargetData(list.At(i)));
        // The lookup goes by place, not by label: a record out of place would tune another mode.
        if (static_cast<std::size_t>(data.back().mode) != i)
            list.At(i).Field("mode").Fail("must be the mode of place " + std::to_string(i) +
                                          " (the list is in mode order)");
    }
}

Engine::Task<void> CameraTargetDataProvider::Provide(Core::GameContext& context) {
    Core::KeyBin<CameraTargetData>& bin = context.GetKeyBin<CameraTargetData>();
    // The place becomes the key. FollowTargets looks a record up by the target's mode as a number,
    // which ReadData has checked to be equal to the place.
    for (std::size_t i = 0; i < data.size(); ++i)
        Add(bin, static_cast<int32_t>(i), data[i]);
    co_return;
}

void CameraTargetDataProvider::Dispose(Core::GameContext& context) {
    Core::Dispose(context.GetKeyBin<CameraTargetData>());
}

void CameraShakeProvider::ReadData(const Engine::AssetNode& node) {
    const Engine::AssetNode list = node.Array("data");
    data.clear();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // The comparison below uses hashes because Provide keys the bin by them: two different
        // names with the same hash are refused as well.
        data.push_back(ReadShake(list.At(i)));
        // The keyed bin keeps the first of two equal keys: the second would never run.
        for (std::size_t j = 0; j + 1 < data.size(); ++j)
            if (Core::StringHash(data[j]->Key()) == Core::StringHash(data.back()->Key()))
                list.At(i).Field("name").Fail("has the key of entry " + std::to_string(j));
    }
}

// The bin gets plain pointers while `data` keeps ownership, so the shakes must stay in `data` as
// long as the bin refers to them. The first loop adds the whole list before the second starts
// calling Initialize.
Engine::Task<void> CameraShakeProvider::Provide(Core::GameContext& context) {
    Core::KeyBin<BaseCameraShake*>& bin = context.GetKeyBin<BaseCameraShake*>();
    for (const std::unique_ptr<BaseCameraShake>& shake : data)
        Add(bin, Core::StringHash(shake->Key()), shake.get());
    for (const std::unique_ptr<BaseCameraShake>& shake : data)
        shake->Initialize();
    co_return;
}

// FollowTargets moves the root through `tr`; the lens is a child and is carried along.
void BuildMainCamera(Engine::GameObject& root) {
    auto* core = root.AddComponent<CameraCore>();
    core->tr = &root.transform();
    Engine::GameObject* lens = Engine::GameObject::Create("Camera", &root.transform());
    lens->SetTag("MainCamera");
    core->cam = lens->AddComponent<Engine::Camera>();
}

// The orthographic size is half the view's height, so a screen 1080 high gives 540. The height is
// read once, when the camera is built.
void BuildUiCamera(Engine::GameObject& root) {
    auto* camera = root.AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // One world unit per pixel of the screen's height.
    camera->SetOrthographicSize(static_cast<float>(Engine::Screen::height()) * 0.5f);
}

}  // namespace Orvane::Camera
