/*
 * Checks how camera providers turn asset JSON into records, shakes and cameras in a context. The
 * usual path is to parse a document, let ReadData validate it and fill the provider, then call
 * Provide and look up the published entries. One test runs the shipped assets through that path,
 * while others use small inline documents to pin down normalisation, refused input and curve
 * sampling. The last test builds the camera providers by type name through the registry, which
 * needs the feature types registered first.
 */
#include "Features/Camera/CameraProviders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Camera/Camera.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Features/FeatureTypes.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

using namespace Orvane;
using namespace Orvane::Camera;
using Engine::Vector3;

namespace {

// The path given here is what the error messages must name, so the refusal test searches for the
// same text.
Engine::AssetDocument Parse(const std::string& json) {
    return Engine::AssetDocument::Parse(json, "Camera/Test.json");
}

// The extra text is spliced in before the closing brace, so it has to begin with a comma to keep
// the JSON valid.
std::string TargetRecord(const std::string& mode, const std::string& extra = "") {
    return R"({"mode": ")" + mode +
           R"(", "acceleration": 2, "deceleration": 1, "farDistance": 3, "offset": {"x": 0, "y": 18, "z": -12})" +
           extra + "}";
}

// The shipped tuning is what the game plays with: every mode has its record in place, and each shake
// loads, publishes under its name and initialises.
TEST(CameraProvidersTest, TheShippedTuningGivesEveryModeItsRecordAndEveryShakeItsKey) {
    // Opens the shipped asset database, which has to happen before Main() is asked for a root.
    Engine::AssetDatabase::InitShipped();
    Core::GameContext context;
    CameraTargetDataProvider targets;
    targets.ReadData(Engine::AssetDatabase::Main().Root("Camera/CameraTargetData"));
    Engine::Forget(targets.Provide(context));
    // Walks the numeric values from 0 up to Mansion, so a mode placed after Mansion in the enum
    // would not be covered.
    for (int32_t mode = 0; mode <= static_cast<int32_t>(CameraTargetMode::Mansion); ++mode) {
        ASSERT_TRUE(Has(context.GetKeyBin<CameraTargetData>(), mode)) << mode;
        const CameraTargetData record = Get(context.GetKeyBin<CameraTargetData>(), mode);
        EXPECT_EQ(static_cast<int32_t>(record.mode), mode);
        EXPECT_FALSE(record.initialSynced);
        // The rig looks down at its target from behind.
        const Vector3 forward = record.quaternion * Vector3{0.0f, 0.0f, 1.0f};
        // A negative y in the rotated +Z axis means that the rig looks downward, and a positive
        // offset.y means that it sits above its target.
        EXPECT_LT(forward.y, 0.0f) << mode;
        EXPECT_GT(record.offset.y, 0.0f) << mode;
    }

    CameraShakeProvider shakes;
    shakes.ReadData(Engine::AssetDatabase::Main().Root("Camera/CameraShakes"));
    ASSERT_FALSE(shakes.data.empty());
    Engine::Forget(shakes.Provide(context));
    for (const auto& shake : shakes.data) {
        BaseCameraShake* published = nullptr;
        ASSERT_TRUE(TryGet(context.GetKeyBin<BaseCameraShake*>(), Core::StringHash(shake->Key()), published));
        // The same pointer, not an equal copy: the provider keeps ownership, so it has to outlive
        // the use of the bin.
        EXPECT_EQ(published, shake.get());
        // A whole run of every shake stays finite and ends.
        CameraShakeData state = StartState(*shake);
        // A thousand frames at 1/60 s are about 16.7 s. A shake that is still running by then
        // counts as endless and fails.
        int frames = 0;
        for (; state.remainingTime > 0.0f && frames < 1000; ++frames) {
            Vector3 offset{0.0f};
            shake->Process(offset, state, 1.0f / 60.0f);
            ASSERT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z));
        }
        EXPECT_LT(frames, 1000) << shake->Key();
    }
}

TEST(CameraProvidersTest, TargetRecordsReadTheirTuningAndARotationOffByRoundingIsNormalised) {
    CameraTargetDataProvider provider;
    const auto document = Parse(
        R"({"data": [)" + TargetRecord("Player", R"(, "quaternion": {"x": 0, "y": 0, "z": 0, "w": 2})") +
        ", " + TargetRecord("Car") + "]}");
    // The first record carries a quaternion with w = 2, four times the squared length of a unit
    // one, and must come out as w = 1.
    provider.ReadData(document.Root());
    ASSERT_EQ(provider.data.size(), 2u);
    EXPECT_EQ(provider.data[1].mode, CameraTargetMode::Car);
    // Exact comparison holds because these small whole numbers have exact float values.
    EXPECT_EQ(provider.data[0].acceleration, 2.0f);
    EXPECT_EQ(provider.data[0].deceleration, 1.0f);
    EXPECT_EQ(provider.data[0].farDistance, 3.0f);
    Tests::ExpectNear(provider.data[0].offset, Vector3{0.0f, 18.0f, -12.0f});
    EXPECT_FLOAT_EQ(provider.data[0].quaternion.w, 1.0f);
    // Without a rotation the rig keeps the identity.
    EXPECT_EQ(provider.data[1].quaternion, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(CameraProvidersTest, BadDesignerDataIsRefusedNamingTheField) {
    // The name labels failures, shakes chooses which provider reads the JSON, and path is the
    // field that the error message must mention.
    struct Case {
        const char* name;
        bool shakes;
        std::string json;
        const char* path;
    };
    // A fragment without braces; the cases wrap it and append their own fields, so the appended
    // field is the one thing wrong.
    const std::string perlin =
        R"("type": "PerlinShake", "name": "Shot", "frequencies": [1, 2], "amplitudes": [1, 2])";
    // A record's mode must match its index, which is why Car, though a known mode, is refused at
    // index 0. Curve times must strictly rise, so two keys at 0.5 are refused at the second key. A
    // duplicate shake name is likewise reported at the later entry, data[1].
    const Case cases[] = {
        {"ModeOutOfPlace", false, R"({"data": [)" + TargetRecord("Car") + "]}", "data[0].mode"},
        {"UnknownMode", false, R"({"data": [)" + TargetRecord("Boat") + "]}", "data[0].mode"},
        {"NoRotation", false,
         R"({"data": [)" + TargetRecord("Player", R"(, "quaternion": {"x": 0, "y": 0, "z": 0, "w": 0})") +
             "]}",
         "data[0].quaternion"},
        {"ZeroDuration", true, R"({"data": [{)" + perlin + R"(, "duration": 0}]})", "data[0].duration"},
        {"LayersOfTwoLengths", true,
         R"({"data": [{"type": "PerlinShake", "name": "Shot", "duration": 1, "frequencies": [1, 2], "amplitudes": [1]}]})",
         "data[0].amplitudes"},
        {"CurveGoingBack", true,
         R"({"data": [{)" + perlin +
             R"(, "duration": 1, "curve": [{"time": 0.5, "value": 1}, {"time": 0.5, "value": 0}]}]})",
         "data[0].curve[1].time"},
        {"EmptyCurve", true, R"({"data": [{)" + perlin + R"(, "duration": 1, "curve": []}]})",
         "data[0].curve"},
        {"ShakeThatNeverEnds", true,
         R"({"data": [{"type": "SimpleShake", "name": "Hit", "duration": 1, "decreaseFactor": 0}]})",
         "data[0].decreaseFactor"},
        {"TwoShakesOneKey", true,
         R"({"data": [{"type": "SimpleShake", "name": "Hit", "duration": 1}, {"type": "SimpleShake", "name": "Hit", "duration": 2}]})",
         "data[1].name"},
        {"UnknownKind", true, R"({"data": [{"type": "Wobble", "name": "Hit", "duration": 1}]})",
         "data[0].type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = Parse(c.json);
        try {
            if (c.shakes) {
                CameraShakeProvider provider;
                provider.ReadData(document.Root());
            } else {
                CameraTargetDataProvider provider;
                provider.ReadData(document.Root());
            }
            // Reached when ReadData returns without throwing. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::AssetError& error) {
            // Both the field path and the document path must appear, so that a designer can find
            // the bad value from the message alone.
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Camera/Test.json"), std::string::npos) << error.what();
        }
    }
}

TEST(CameraProvidersTest, APerlinCurveIsLinearBetweenItsKeysAndFlatOutsideThem) {
    CameraShakeProvider provider;
    const auto document = Parse(
        R"({"data": [{"type": "PerlinShake", "name": "Shot", "duration": 1, "shakeAmount": 0.3, "frequencies": [1], "amplitudes": [1],
            "curve": [{"time": 0.2, "value": 1}, {"time": 0.6, "value": 0}]}]})");
    provider.ReadData(document.Root());
    // A cast to a reference throws std::bad_cast if the type name produced another kind of shake.
    auto& shake = dynamic_cast<PerlinShake&>(*provider.data[0]);
    EXPECT_EQ(shake.Key(), "Shot");
    EXPECT_FLOAT_EQ(shake.shakeAmount, 0.3f);
    // Time 0 lies before the first key and takes its value, 1. Time 0.4 is halfway between 0.2 and
    // 0.6, giving 0.5, and 0.9 lies past the last key, giving 0.
    EXPECT_FLOAT_EQ(shake.curve(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(shake.curve(0.4f), 0.5f);
    EXPECT_FLOAT_EQ(shake.curve(0.9f), 0.0f);
}

// Designer lists name the providers by type: they must come out of the registry with their fields read.
TEST(CameraProvidersTest, CameraProvidersNamedByDesignerDataPublishTheirTemplatesCopies) {
    // Must come before make runs, since Find looks up the factories by type name and its result is
    // dereferenced at once.
    Features::RegisterFeatureTypes();
    Engine::FrameDriver driver;  // the copies are published a frame before the providers complete
    Core::GameContext context;
    // The document is local to the lambda, so the factory must have read the asset field into the
    // provider by the time it returns.
    const auto make = [](const char* type, const char* asset) {
        const auto document = Engine::AssetDocument::Parse(
            std::string(R"({"type": ")") + type + R"(", "asset": ")" + asset + R"("})", "provider.json");
        return (*Core::TypeRegistry<Core::DataProvider>::Find(type))(document.Root());
    };
    auto rig = make("MainCameraProvider", MainCameraTemplate);
    auto ui = make("UiCameraProvider", UiCameraTemplate);
    Engine::Forget(rig->Provide(context));
    Engine::Forget(ui->Provide(context));

    // Read without advancing the driver, so the copy must be in the bin before Provide first
    // waits. The assert guards the data[0] access that follows.
    ASSERT_EQ(context.GetBin<CameraCore*>().elems.length, 1);
    CameraCore& core = *context.GetBin<CameraCore*>().elems.data[0];
    ASSERT_NE(core.cam, nullptr);
    EXPECT_EQ(core.tr, &core.transform());
    // The rig's lens is the game's main camera and moves with the rig.
    EXPECT_EQ(Engine::Camera::main(), core.cam);
    // The lens must follow with no offset of its own: its world position equals the rig's.
    core.tr->SetPosition({1.0f, 2.0f, 3.0f});
    Tests::ExpectNear(core.cam->transform().position(), Vector3{1.0f, 2.0f, 3.0f});

    // A length of 1 shows that the main lens is not published here; it is reached through the
    // rig's cam.
    ASSERT_EQ(context.GetBin<Engine::Camera*>().elems.length, 1);
    Engine::Camera* uiCamera = context.GetBin<Engine::Camera*>().elems.data[0];
    EXPECT_TRUE(uiCamera->orthographic());
    EXPECT_NE(uiCamera, core.cam);
    rig->Dispose(context);
    ui->Dispose(context);
    EXPECT_EQ(context.GetBin<CameraCore*>().elems.length, 0);
}

}  // namespace
