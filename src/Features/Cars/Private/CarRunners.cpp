/*
 * Turns the city's placed objects into cars and moves the player in and out of them. Create equips
 * each object and gives it its Drive offer; Enter swaps the character for the seated car and puts
 * the way-out action on the display; pressing that queues Exit, which unseats the car and asks for
 * the character again. Whether a car is occupied is kept in the car itself, and the enter runner
 * holds a handle to the last one entered. Disposing the create runner lets the cars go while the
 * bins they are in can still be reached.
 */
#include "Features/Cars/Private/CarRunners.h"

#include <string_view>

#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Cars/Private/CarConsoleCommands.h"
#include "Features/Cars/Private/CarCore.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::Cars {

namespace {

// The zone round a car in which the Drive offer shows: a little wider and longer than the car.
constexpr Engine::Vector3 TriggerSize{4.0f, 2.5f, 6.5f};
constexpr Engine::Color SkidColor{0.05f, 0.05f, 0.05f, 0.85f};

// Looks at direct children only and returns the first of that name, or null.
Engine::Transform* Child(Engine::Transform& parent, std::string_view name) {
    for (int32_t i = 0; i < parent.childCount(); ++i)
        if (Engine::Transform* child = parent.GetChild(i); child->gameObject().name() == name)
            return child;
    return nullptr;
}

// A dark strip on the road behind the wheel, shown only while its mark is enabled (never, as the car
// does not drive).
SkidMark* CreateSkidMark(Engine::GameObject& car, const Engine::Transform& wheel) {
    const Engine::Vector3 at = wheel.localPosition();
    // Centred 1.2 behind the wheel, so a wheel at z = -1.5 gives -2.7, and 0.02 above the car's
    // origin to stay clear of the ground plane.
    Engine::ShapeRenderer& trail =
        Engine::ShapeRenderer::CreatePart(car, "SkidMark", Engine::ShapeRenderer::Shape::Plane,
                                          {at.x, 0.02f, at.z - 1.2f}, {0.3f, 1.0f, 2.0f}, SkidColor);
    auto* mark = trail.gameObject().AddComponent<SkidMark>();
    mark->skidMark = &trail;
    mark->fadeOutSpeed = 1.0f;
    mark->SetEnabled(false);
    trail.SetEnabled(false);
    return mark;
}

// The car's scene parts as the city placed them, its trigger and its skid marks.
CarCore& Equip(Engine::GameObject& object) {
    // An object equipped before keeps its parts, so it gets no second trigger or marks.
    if (CarCore* core = object.GetComponent<CarCore>())
        return *core;
    Engine::Transform& tr = object.transform();
    auto* zone = object.AddComponent<Engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = TriggerSize;
    // Raised by half its height of 2.5, the box reaches from the car's origin upwards instead of
    // lying half below it.
    zone->center = {0.0f, TriggerSize.y * 0.5f, 0.0f};
    auto* core = object.AddComponent<CarCore>();
    core->tr = &tr;
    core->bodyMesh = Child(tr, "Body");
    core->frontWheels[0] = Child(tr, "WheelFrontLeft");
    core->frontWheels[1] = Child(tr, "WheelFrontRight");
    core->rearWheels[0] = Child(tr, "WheelRearLeft");
    core->rearWheels[1] = Child(tr, "WheelRearRight");
    for (Engine::Transform* wheel : core->rearWheels)
        if (wheel != nullptr)
            core->skidMarks.push_back(CreateSkidMark(object, *wheel));
    return *core;
}

}  // namespace

void CarCreateCommandRunner::OnAwake(Core::GameContext& ctx) {
    CommandRunnerSubsystem::OnAwake(ctx);
    CarConsoleCommands::Add(*this, ctx);
}

void CarCreateCommandRunner::Run(CarCreateCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city == nullptr)
        return;
    for (Engine::GameObject* object : city->cars) {
        if (object == nullptr)
            continue;
        CarCore& car = Equip(*object);
        car.Init(ctx);
        // Kept as handles, so that a car destroyed before Dispose reads as null there.
        cars_.emplace_back(&car);
    }
}

void CarCreateCommandRunner::Dispose() {
    CarConsoleCommands::Remove(*this);
    for (const Engine::Handle<CarCore>& handle : cars_)
        if (CarCore* car = handle.Get())
            car->Forget();
    cars_.clear();
    CommandRunnerSubsystem::Dispose();
}

void CarEnterCommandRunner::OnAwake(Core::GameContext& ctx) {
    CommandRunnerSubsystem::OnAwake(ctx);
    hudAction = std::make_unique<Hud::HUDAction>(Game::UI::HUDActionType::Drive, this, ctx, "");
}

CarCore* CarEnterCommandRunner::Car() const {
    CarCore* car = car_.Get();
    // The handle is not cleared on leaving, so a car that is no longer seated counts as none.
    return car != nullptr && car->Seated() ? car : nullptr;
}

void CarEnterCommandRunner::Run(CarEnterCommand command, Core::GameContext& ctx) {
    CarCore* car = command.carCore;
    // Checked when the command runs, so the second of two queued requests does nothing once the
    // first has seated the player.
    if (car == nullptr || Car() != nullptr)
        return;
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    if (characters.elems.length == 0) {
        Engine::Log::Warning("The player has no character to get into the car with");
        return;
    }
    characters.elems.data[0]->TakeApart(ctx);
    // The character is gone without leaving the trigger: the car's own offer goes with it, and comes
    // back when an assembled character walks in again.
    car->Withdraw();
    car->Seat();
    Core::Add(ctx.GetBin<Hud::HUDAction*>(), hudAction.get());
    car_ = car;
}

void CarEnterCommandRunner::OnHudAction(Core::GameContext& ctx) {
    // The way out leaves the display at once, even if the car has been destroyed and there is
    // nothing to exit.
    Core::Remove(ctx.GetBin<Hud::HUDAction*>(), hudAction.get());
    if (CarCore* car = Car())
        Core::Execute(ctx, CarExitCommand{{}, car});
}

void CarEnterCommandRunner::Dispose() {
    if (gameContext != nullptr && hudAction != nullptr)
        Core::Remove(gameContext->GetBin<Hud::HUDAction*>(), hudAction.get());
    car_.Reset();
    CommandRunnerSubsystem::Dispose();
}

void CarExitCommandRunner::Run(CarExitCommand command, Core::GameContext& ctx) {
    CarCore* car = command.carCore;
    // A repeated exit stops here, so the character is not assembled twice.
    if (car == nullptr || !car->Seated())
        return;
    car->Unseat();
    // The body and the weapon go onto the character, so the command that puts it into the world is
    // issued first; false because it stands in the city.
    Core::Execute(ctx, Character::AssemblyCharacterCommand{{}, false});
    Core::Execute(ctx, Character::UpdateCharacterViewCommand{});
    Core::Execute(ctx, Character::UpdateCharacterWeaponCommand{});
}

void CarMovementSubsystem::OnAwake(Core::GameContext& ctx) {
    cars = &ctx.GetBin<CarCore*>();
}

void CarMovementSubsystem::Dispose() {
    if (cars != nullptr)
        Core::Dispose(*cars);
}

CarEnterCommandRunner* EnterRunner(Core::GameContext& ctx) {
    const Core::Bin<Core::ICommandRunner<CarEnterCommand>*>& runners =
        ctx.GetBin<Core::ICommandRunner<CarEnterCommand>*>();
    // The bin holds runners by interface, so the cast picks out the one of this class.
    for (int32_t i = 0; i < runners.elems.length; ++i)
        if (auto* runner = dynamic_cast<CarEnterCommandRunner*>(runners.elems.data[i]))
            return runner;
    return nullptr;
}

}  // namespace Orvane::Features::Cars
