/*
 * Plays timed changes of transforms, alpha values and plain floats, alone or grouped into
 * sequences. Tween is a small handle of slot and generation; the state sits in a Record held by
 * the runtime's TweenSystem. Advance, meant to run once per frame, frees dead records, moves the
 * clock of each root and hands its position to Evaluate, which writes the value or, for a
 * sequence, evaluates the children at their own local times. Finished or lost tweens are marked
 * dead at once, but their slots are freed only by the next Advance, so callbacks may make and kill
 * tweens during a pass.
 */
#include "Engine/Tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Engine {

namespace {

enum class Kind : uint8_t { Sequence, Float, Move, LocalRotate, Scale, AnchorPos, FadeGroup, FadeGraphic };
// Dead lies between Playing and Free: handles no longer find the record, but its slot may not be
// reused until Sweep has released it.
enum class Phase : uint8_t { Free, Playing, Dead };

// Marks a record without a parent, one that plays on its own.
constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// A live record is listed either in the system's roots or in the children of one parent. Its
// delayElapsed and elapsed move only while it is a root; a child gets its position from its
// sequence instead.
struct Record {
    uint32_t generation = 0;
    Phase phase = Phase::Free;
    Kind kind = Kind::Float;
    LoopType loopType = LoopType::Restart;
    bool started = false;  // the start value has been read (a sequence: its layout is made)
    bool begun = false;    // its clock has run, on its own
    bool unscaled = false;
    bool joined = false;    // placed with the one before it in its sequence
    bool hasOwner = false;  // a float tween with an owner
    uint32_t parent = kNone;
    int32_t loops = 1;
    int64_t createdFrame = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    float speed = 1.0f;
    float delayElapsed = 0.0f;
    float insertTime = 0.0f;  // in its sequence's time
    double elapsed = 0.0;     // the tween's own time since its delay ended
    Handle<Component> target;
    Handle<GameObject> owner;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    TweenEase ease = nullptr;
    std::function<void()> onComplete;
    std::function<void(float)> setter;
    std::vector<uint32_t> children;  // keeps its capacity when the slot is reused
};

// The runtime's tweens. Records sit in a deque so that a callback making tweens moves none of them; a
// dead record's slot goes back to the free list at the start of the next pass, so a pass never meets a
// slot reused under it.
class TweenSystem {
public:
    std::deque<Record> records;
    std::vector<uint32_t> roots;  // playing on their own, in creation order
    std::vector<uint32_t> freeSlots;
    // Counts playing roots only: a sequence counts once, whatever it holds.
    size_t active = 0;

    // Turns a handle back into its record. A stale handle fails on the generation once the slot is
    // reused, and on the phase before that.
    Record* Find(uint32_t slot, uint32_t generation) {
        if (slot >= records.size())
            return nullptr;
        Record& record = records[slot];
        return record.generation == generation && record.phase == Phase::Playing ? &record : nullptr;
    }

    // Hands out a slot as a fresh root. References to other records stay valid, since a deque does
    // not move its elements when it grows at the end.
    uint32_t Allocate(Kind kind) {
        uint32_t slot;
        if (!freeSlots.empty()) {
            slot = freeSlots.back();
            freeSlots.pop_back();
        } else {
            slot = static_cast<uint32_t>(records.size());
            records.emplace_back();
        }
        Record& record = records[slot];
        // The generation has to survive the reset below, because it is what tells old handles from
        // the new tween.
        const uint32_t generation = record.generation + 1;
        std::vector<uint32_t> children = std::move(record.children);
        children.clear();
        record = Record{};
        record.children = std::move(children);
        // Generation 0 is skipped on wrap-around, so no live record ever carries the value an
        // unused record starts with.
        record.generation = generation == 0 ? 1 : generation;
        record.phase = Phase::Playing;
        record.kind = kind;
        record.createdFrame = Time::frameCount();
        roots.push_back(slot);
        ++active;
        return slot;
    }

    // Marks it dead at once (its handles read inactive); the slot is freed by the next sweep.
    void Die(Record& record) {
        if (record.phase != Phase::Playing)
            return;
        record.phase = Phase::Dead;
        record.onComplete = nullptr;
        record.setter = nullptr;
        // A child was taken off the count when it was placed, so only roots lower it here.
        if (record.parent == kNone)
            --active;
        for (uint32_t child : record.children)
            Die(records[child]);
    }

    // Frees the slot together with those of its children, which are in no other list. The
    // generation stays, ready for Allocate to raise.
    void Release(uint32_t slot) {
        Record& record = records[slot];
        for (uint32_t child : record.children)
            Release(child);
        record.children.clear();
        record.phase = Phase::Free;
        record.target.Reset();
        record.owner.Reset();
        freeSlots.push_back(slot);
    }

    // Must not run while roots are being walked, since it erases from the list and makes slots
    // reusable. Advance calls it before its loop.
    void Sweep() {
        std::erase_if(roots, [this](uint32_t slot) {
            if (records[slot].phase == Phase::Playing)
                return false;
            Release(slot);
            return true;
        });
    }
};

TweenSystem& System() {
    return Runtime::Slot<TweenSystem>();
}

// Keeps an exception from a setter, ease or callback from ending the whole pass; it is logged
// under the given name instead.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Unhandled error in ") + what);
    }
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f)
        wrapped -= 360.0f;
    else if (wrapped <= -180.0f)
        wrapped += 360.0f;
    return wrapped;
}

// The tween's total length in its parent's time: delay, then its loops at its speed.
float Span(const Record& record) {
    // Delay is not divided by the speed, just as EvaluateSequence subtracts it before scaling. A
    // delay of 0.5, duration 2, three loops and speed 2 give 0.5 + 6 / 2 = 3.5. A loop count of 0
    // plays once.
    const float loops = static_cast<float>(std::max(record.loops, 1));
    return record.delay + record.duration * loops / record.speed;
}

// The current value of the target, or false when the target is gone.
bool ReadStart(Record& record) {
    // Called at the first evaluation rather than at creation, so a tween that waited for its delay
    // or its turn in a sequence starts from the value its target has by then.
    Component* component = record.target.Get();
    switch (record.kind) {
        case Kind::Sequence:
            return true;
        case Kind::Float:
            return !record.hasOwner || record.owner.IsAlive();
        case Kind::Move:
            if (!component)
                return false;
            record.from = glm::vec4(static_cast<Transform*>(component)->position(), 0.0f);
            return true;
        case Kind::LocalRotate: {
            if (!component)
                return false;
            const Vector3 start = static_cast<Transform*>(component)->localEulerAngles();
            record.from = glm::vec4(start, 0.0f);
            // Moves the goal to the equivalent angle nearest the start, so the rotation goes the
            // short way. From 350 to 10 the difference of -340 wraps to 20 and the goal becomes
            // 370.
            for (int axis = 0; axis < 3; ++axis)
                record.to[axis] = start[axis] + WrapDegrees(record.to[axis] - start[axis]);
            return true;
        }
        case Kind::Scale:
            if (!component)
                return false;
            record.from = glm::vec4(static_cast<Transform*>(component)->localScale(), 0.0f);
            return true;
        case Kind::AnchorPos:
            if (!component)
                return false;
            record.from = glm::vec4(static_cast<RectTransform*>(component)->anchoredPosition(), 0.0f, 0.0f);
            return true;
        case Kind::FadeGroup:
            if (!component)
                return false;
            record.from.x = static_cast<CanvasGroup*>(component)->alpha;
            return true;
        case Kind::FadeGraphic:
            if (!component)
                return false;
            record.from.x = static_cast<Graphic*>(component)->color.a;
            return true;
    }
    return false;
}

// Writes the value; false when the target is gone.
bool Apply(Record& record, const glm::vec4& value) {
    // A float tween has no component, so only its owner, if it was given one, can end it early.
    if (record.kind == Kind::Float) {
        if (record.hasOwner && !record.owner.IsAlive())
            return false;
        record.setter(value.x);
        return true;
    }
    Component* component = record.target.Get();
    if (!component)
        return false;
    switch (record.kind) {
        case Kind::Move:
            static_cast<Transform*>(component)->SetPosition(Vector3(value));
            break;
        case Kind::LocalRotate:
            static_cast<Transform*>(component)->SetLocalEulerAngles(Vector3(value));
            break;
        case Kind::Scale:
            static_cast<Transform*>(component)->SetLocalScale(Vector3(value));
            break;
        case Kind::AnchorPos:
            static_cast<RectTransform*>(component)->SetAnchoredPosition(Vector2(value));
            break;
        case Kind::FadeGroup:
            static_cast<CanvasGroup*>(component)->alpha = value.x;
            break;
        case Kind::FadeGraphic:
            static_cast<Graphic*>(component)->color.a = value.x;
            break;
        case Kind::Sequence:
        case Kind::Float:
            break;
    }
    return true;
}

// Completed runs the completion callback; Lost means the target is gone, an error was thrown or
// the tween was killed, and ends it without the callback.
enum class Outcome { Running, Completed, Lost };

Outcome Evaluate(TweenSystem& system, uint32_t slot, double position);

// Evaluate with its errors logged: a failing tween ends, the others go on.
Outcome Step(TweenSystem& system, uint32_t slot, double position) {
    // Stays Lost when Evaluate throws, so the caller ends the tween.
    Outcome outcome = Outcome::Lost;
    Guarded("a tween", [&] { outcome = Evaluate(system, slot, position); });
    return outcome;
}

// Places the children as Append and Join asked, once, when the sequence begins.
void Layout(TweenSystem& system, Record& sequence) {
    // An appended child starts where the longest one so far ends, a joined one where the previous
    // child started. Spans of 2, then 3 joined, then 1 appended start at 0, 0 and 3, for a
    // duration of 4. A child killed before this still keeps its place in time.
    float end = 0.0f;
    float lastStart = 0.0f;
    for (uint32_t child : sequence.children) {
        Record& record = system.records[child];
        record.insertTime = record.joined ? lastStart : end;
        lastStart = record.insertTime;
        end = std::max(end, record.insertTime + Span(record));
    }
    sequence.duration = end;
}

// Evaluates every living child whose start has been reached, in the order they were added.
// Finished children die here and are skipped from then on, which is why a sequence cannot be
// replayed.
Outcome EvaluateSequence(TweenSystem& system, uint32_t slot, double position) {
    Record& sequence = system.records[slot];
    const uint32_t generation = sequence.generation;
    if (!sequence.started) {
        Layout(system, sequence);
        sequence.started = true;
    }
    // By index and with the size read once: a child's callback may not reshape the sequence (Append throws
    // once it has begun), but it may kill it.
    const size_t count = sequence.children.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t child = system.records[slot].children[i];
        Record& record = system.records[child];
        if (record.phase != Phase::Playing)
            continue;
        // From the sequence's time to the child's own: with insertTime 2, delay 0.5 and speed 2,
        // position 3 gives 0.5 * 2 = 1. Before the delay is over the child is left alone and its
        // start value stays unread.
        double local = position - record.insertTime - record.delay;
        if (local < 0.0)
            continue;
        local *= record.speed;
        const Outcome outcome = Step(system, child, local);
        if (outcome == Outcome::Running)
            continue;
        if (outcome == Outcome::Completed) {
            // Taken out first because Die clears it. It runs after the child is dead, so the
            // callback already sees an inactive handle.
            std::function<void()> callback = std::move(record.onComplete);
            system.Die(record);
            if (callback)
                Guarded("a tween's completion callback", callback);
        } else {
            // A lost child ends alone; the rest of the sequence plays on.
            system.Die(record);
        }
        // The child's setter or callback may have killed this sequence. It is dead already in that
        // case, so Lost only tells the caller to stop.
        const Record& again = system.records[slot];
        if (again.generation != generation || again.phase != Phase::Playing)
            return Outcome::Lost;
    }
    return position >= system.records[slot].duration ? Outcome::Completed : Outcome::Running;
}

// Sets the tween to `position` of its own time (after its delay, at its speed).
Outcome Evaluate(TweenSystem& system, uint32_t slot, double position) {
    Record& record = system.records[slot];
    if (record.kind == Kind::Sequence)
        return EvaluateSequence(system, slot, position);
    if (!record.started) {
        if (!ReadStart(record))
            return Outcome::Lost;
        record.started = true;
    }
    // Works out which loop the position falls in and how far into it, then turns that into a
    // value. The result depends on the position alone once the start value is read, so a large
    // step lands on the right value without visiting those between.
    const double duration = record.duration;
    bool done = false;
    int64_t loop = 0;
    double fraction = 1.0;
    if (duration <= 0.0) {
        // Nothing to play: straight to the end, whatever the loops.
        done = true;
    } else if (record.loops >= 0 && position >= duration * std::max(record.loops, 1)) {
        // Ends exactly on the last loop at fraction 1, however far the position has overshot. An
        // endless tween has loops of -1 and does not come this way.
        done = true;
        loop = std::max(record.loops, 1) - 1;
    } else {
        // With duration 2, position 5 is loop 2 at fraction 0.5.
        loop = static_cast<int64_t>(std::floor(position / duration));
        fraction = (position - static_cast<double>(loop) * duration) / duration;
    }
    float t = static_cast<float>(fraction);
    // Odd loops run backwards. Flipping t before the ease makes the way back retrace the same
    // curve, and a yoyo of two loops ends at its start value.
    if (record.loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.0f - t;
    const float eased = record.ease ? record.ease(t) : t;
    const glm::vec4 change = record.to - record.from;
    glm::vec4 value = record.from + change * eased;
    // Each loop starts where the one before ended: from 0 to 10 with three loops, the last has
    // loop = 2 and ends at 10 + 20 = 30.
    if (record.loopType == LoopType::Incremental) {
        if (record.kind == Kind::LocalRotate) {
            // Whole turns dropped first, so an endless spin keeps its precision.
            for (int axis = 0; axis < 3; ++axis)
                value[axis] += static_cast<float>(
                    std::fmod(static_cast<double>(change[axis]) * static_cast<double>(loop), 360.0));
        } else {
            value += change * static_cast<float>(loop);
        }
    }
    if (!Apply(record, value))
        return Outcome::Lost;
    return done ? Outcome::Completed : Outcome::Running;
}

}  // namespace

// Reaches the private slot and generation of Tween for this file's functions.
struct TweenAccess {
    // Builds a handle; the generation must be the one the record has now, or the handle reads as
    // inactive.
    static Tween Make(uint32_t slot, uint32_t generation) {
        Tween tween;
        tween.slot_ = slot;
        tween.generation_ = generation;
        return tween;
    }
    static Record* Find(const Tween& tween) { return System().Find(tween.slot_, tween.generation_); }
    // Unlike Find, copes with there being no current runtime or no tween system in it; the tween
    // then counts as inactive.
    static Record* Peek(const Tween& tween) {
        Runtime* runtime = Runtime::TryCurrent();
        TweenSystem* system = runtime ? runtime->TryGet<TweenSystem>() : nullptr;
        return system ? system->Find(tween.slot_, tween.generation_) : nullptr;
    }
    static uint32_t Slot(const Tween& tween) { return tween.slot_; }
    // Moves a root tween under a sequence. All checks come before the first change, so a throw
    // leaves both as they were. If the sequence is no longer active nothing happens, and the tween
    // goes on playing by itself.
    static Tween& Place(Tween& sequence, Tween tween, bool joined) {
        Record* seq = Find(sequence);
        if (!seq)
            return sequence;
        if (seq->kind != Kind::Sequence)
            throw std::logic_error("Only a sequence takes other tweens");
        // The children's start times are fixed once by Layout, so a later one would get none.
        if (seq->started)
            throw std::logic_error("A sequence takes no tweens once it has begun");
        Record* record = Find(tween);
        if (!record || tween == sequence)
            throw std::logic_error("Only an active tween other than the sequence can go into it");
        // A tween whose clock has run, even if only through its delay, can no longer be placed.
        if (record->parent != kNone || record->begun)
            throw std::logic_error("The tween already plays elsewhere");
        // The children after it could not be given a start time, as it has no end.
        if (record->loops < 0)
            throw std::logic_error("An endless tween cannot go into a sequence");
        TweenSystem& system = System();
        const uint32_t child = tween.slot_;
        const uint32_t parent = sequence.slot_;
        // Out of the list of tweens that play on their own.
        const auto it = std::find(system.roots.begin(), system.roots.end(), child);
        if (it != system.roots.end())
            system.roots.erase(it);
        // From here on it is counted through its sequence.
        --system.active;
        record->parent = parent;
        // The first child has nothing to join, so it is stored as appended.
        record->joined = joined && !system.records[parent].children.empty();
        system.records[parent].children.push_back(child);
        return sequence;
    }
};

bool Tween::IsActive() const {
    return TweenAccess::Peek(*this) != nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative or non-finite delay becomes none. On an inactive tween this and the other setters
    // change nothing.
    if (Record* record = TweenAccess::Find(*this))
        record->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    return *this;
}

Tween& Tween::SetSpeed(float factor) {
    // Checked before the lookup, so a bad factor throws even on an inactive tween. Written as a
    // negation to catch NaN too; Span divides by this value.
    if (!(factor > 0.0f) || !std::isfinite(factor))
        throw std::invalid_argument("A tween's speed factor must be positive");
    if (Record* record = TweenAccess::Find(*this))
        record->speed = factor;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    Record* record = TweenAccess::Find(*this);
    if (!record)
        return *this;
    if (record->kind == Kind::Sequence)
        throw std::logic_error("A sequence plays once");
    if (loops < 0 && record->parent != kNone)
        throw std::logic_error("An endless tween cannot go into a sequence");
    // Any negative count means endless and is stored as -1.
    record->loops = loops < 0 ? -1 : loops;
    record->loopType = type;
    return *this;
}

Tween& Tween::SetEase(TweenEase ease) {
    if (Record* record = TweenAccess::Find(*this))
        record->ease = ease;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (Record* record = TweenAccess::Find(*this))
        record->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Record* record = TweenAccess::Find(*this))
        record->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (Record* record = TweenAccess::Peek(*this))
        System().Die(*record);
}

Tween& Tween::Append(Tween tween) {
    return TweenAccess::Place(*this, tween, false);
}

Tween& Tween::Join(Tween tween) {
    return TweenAccess::Place(*this, tween, true);
}

namespace Tweens {

namespace {

// Shared by the factory functions. The new tween is a root and already playing, but its first step
// comes from Advance, so the setters can still shape it before then.
Tween Make(Kind kind, Component* target, const glm::vec4& to, float duration) {
    TweenSystem& system = System();
    const uint32_t slot = system.Allocate(kind);
    Record& record = system.records[slot];
    record.target = target;
    // Kept so that Kill can find the tweens of a whole object, whichever of its components they
    // move.
    if (target)
        record.owner = &target->gameObject();
    record.to = to;
    // A non-finite or negative duration becomes 0, which ends the tween at its goal on its first
    // evaluation. For a sequence, Layout sets the real value later.
    record.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    return TweenAccess::Make(slot, record.generation);
}

}  // namespace

Tween Sequence() {
    return Make(Kind::Sequence, nullptr, glm::vec4(0.0f), 0.0f);
}

Tween Move(Transform& target, const Vector3& to, float duration) {
    return Make(Kind::Move, &target, glm::vec4(to, 0.0f), duration);
}

Tween LocalRotate(Transform& target, const Vector3& toDegrees, float duration) {
    return Make(Kind::LocalRotate, &target, glm::vec4(toDegrees, 0.0f), duration);
}

Tween Scale(Transform& target, const Vector3& to, float duration) {
    return Make(Kind::Scale, &target, glm::vec4(to, 0.0f), duration);
}

Tween Scale(Transform& target, float to, float duration) {
    return Scale(target, Vector3(to), duration);
}

Tween AnchorPos(RectTransform& target, const Vector2& to, float duration) {
    return Make(Kind::AnchorPos, &target, glm::vec4(to, 0.0f, 0.0f), duration);
}

Tween Fade(CanvasGroup& target, float toAlpha, float duration) {
    return Make(Kind::FadeGroup, &target, glm::vec4(toAlpha, 0.0f, 0.0f, 0.0f), duration);
}

Tween Fade(Graphic& target, float toAlpha, float duration) {
    return Make(Kind::FadeGraphic, &target, glm::vec4(toAlpha, 0.0f, 0.0f, 0.0f), duration);
}

Tween Float(float from, float to, float duration, std::function<void(float)> setter,
            const GameObject* owner) {
    // Checked before Make, so a refused call leaves no record behind.
    if (!setter)
        throw std::invalid_argument("A float tween needs a setter");
    Tween tween = Make(Kind::Float, nullptr, glm::vec4(to, 0.0f, 0.0f, 0.0f), duration);
    Record& record = System().records[TweenAccess::Slot(tween)];
    record.from.x = from;
    // The start value is given here, so Evaluate must not go and read one.
    record.started = true;
    record.setter = std::move(setter);
    if (owner) {
        record.owner = const_cast<GameObject*>(owner);
        record.hasOwner = true;
    }
    return tween;
}

int32_t Kill(const GameObject& target) {
    Runtime* runtime = Runtime::TryCurrent();
    TweenSystem* system = runtime ? runtime->TryGet<TweenSystem>() : nullptr;
    if (!system)
        return 0;
    const Handle<GameObject> owner(const_cast<GameObject*>(&target));
    int32_t killed = 0;
    // Walks all records rather than the roots, so tweens inside sequences are found too. Sequences
    // have no owner and are passed over; one whose children are killed here still runs out its
    // time. Completion callbacks are dropped, not called.
    for (Record& record : system->records) {
        if (record.phase == Phase::Playing && record.kind != Kind::Sequence && record.owner == owner) {
            system->Die(record);
            ++killed;
        }
    }
    return killed;
}

int32_t Kill(const Component& target) {
    return Kill(target.gameObject());
}

size_t ActiveCount() {
    Runtime* runtime = Runtime::TryCurrent();
    TweenSystem* system = runtime ? runtime->TryGet<TweenSystem>() : nullptr;
    return system ? system->active : 0;
}

// Steps every root once by scaled or unscaled time. Children follow the clock of their sequence,
// so their own unscaled setting plays no part.
void Advance(float deltaTime, float unscaledDeltaTime) {
    Runtime* runtime = Runtime::TryCurrent();
    TweenSystem* system = runtime ? runtime->TryGet<TweenSystem>() : nullptr;
    if (!system)
        return;
    system->Sweep();
    const int64_t frame = Time::frameCount();
    // Tweens made during the pass wait for the next one.
    const size_t count = system->roots.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t slot = system->roots[i];
        Record& record = system->records[slot];
        // A tween made in this frame gets none of the frame's time. Its begun flag stays false as
        // well, so it can still be put into a sequence.
        if (record.phase != Phase::Playing || record.createdFrame == frame)
            continue;
        record.begun = true;
        float step = record.unscaled ? unscaledDeltaTime : deltaTime;
        if (record.delayElapsed < record.delay) {
            // The part of the step left after the delay goes to the tween: with 0.05 of delay
            // remaining, a step of 0.1 plays 0.05. Speed does not shorten the delay.
            const float remaining = record.delay - record.delayElapsed;
            if (step < remaining) {
                record.delayElapsed += step;
                continue;
            }
            record.delayElapsed = record.delay;
            step -= remaining;
        }
        record.elapsed += static_cast<double>(step) * record.speed;
        const Outcome outcome = Step(*system, slot, record.elapsed);
        if (outcome == Outcome::Running)
            continue;
        // The slot still holds the same tween, as slots are freed only by Sweep, but its phase may
        // have changed during the step.
        Record& after = system->records[slot];
        if (after.phase != Phase::Playing)
            continue;  // killed by a callback of its own sequence
        // Moved out before Die clears it and called afterwards, so inside the callback the tween
        // is inactive and no longer counted by ActiveCount. A lost tween ends silently.
        std::function<void()> callback =
            outcome == Outcome::Completed ? std::move(after.onComplete) : nullptr;
        system->Die(after);
        if (callback)
            Guarded("a tween's completion callback", callback);
    }
}

}  // namespace Tweens

}  // namespace Orvane::Engine
