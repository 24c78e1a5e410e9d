/*
 * Builds a sound event from its asset node and checks it while loading, so that PlaySoundSubsystem
 * can pick a clip and set a volume without checking again. The clips are looked up by key and
 * stored as plain pointers to entries of Engine::AudioClips, which the event does not own.
 */
#include "Features/Sounds/Private/SoundEventData.h"

#include "Engine/Assets/AssetJson.h"
#include "Engine/Audio/AudioClip.h"

namespace Orvane::Features::Sounds {

namespace {
constexpr Engine::EnumName<SoundTracks> kTracks[] = {
    {"Sfx", SoundTracks::Sfx}, {"Music", SoundTracks::Music}, {"Master", SoundTracks::Master}};
}  // namespace

SoundEventData SoundEventData::Read(const Engine::AssetNode& node) {
    SoundEventData data;
    data.key = node.String("key");
    data.soundTrack = node.Enum("soundTrack", kTracks);
    for (const std::string& clipKey :
         node.List("clip", [](const Engine::AssetNode& n) { return n.AsString(); }))
        data.clip.push_back(&Engine::AudioClips::Get(clipKey));
    // The player picks among the clips: an event without one could play nothing.
    if (data.clip.empty())
        node.Field("clip").Fail("must list at least one clip");
    // Without these optional fields, the sound plays once at full volume.
    data.loop = node.OptionalBool("loop").value_or(false);
    data.volumeMultiplier = node.OptionalFloat("volumeMultiplier").value_or(1.0f);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(data.volumeMultiplier >= 0.0f && data.volumeMultiplier <= 1.0f))
        node.Field("volumeMultiplier").Fail("must be from 0 to 1");
    return data;
}

}  // namespace Orvane::Features::Sounds
