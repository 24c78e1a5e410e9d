/*
 * Searches the context's bin of live sounds and returns views from it to the pool. The finders
 * scan from the front and give back the first match. Every release here goes through FreeAt, which
 * takes the view out of the bin before reclaiming it, so the bin does not keep a view that is idle
 * in the pool.
 */
#include "Features/Sounds/Private/SoundCommonAPI.h"

#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Audio/AudioSource.h"
#include "Features/Sounds/SoundView.h"

namespace Orvane::Features::Sounds {

SoundView* SoundCommonAPI::FindByID(int32_t id, Core::GameContext& ctx) {
    for (SoundView* view : ctx.GetBin<SoundView*>())
        if (view->id == id)
            return view;
    return nullptr;
}

SoundView* SoundCommonAPI::FindByClip(const Engine::AudioClip* clip, Core::GameContext& ctx) {
    for (SoundView* view : ctx.GetBin<SoundView*>())
        if (view->source->clip() == clip)
            return view;
    return nullptr;
}

void SoundCommonAPI::FreeTrack(SoundTracks track, Core::GameContext& ctx) {
    Core::Bin<SoundView*>& live = ctx.GetBin<SoundView*>();
    // FreeAt removes an element, so walking from the end keeps the indices still to be visited
    // valid.
    for (int32_t i = live.elems.length - 1; i >= 0; --i) {
        if (live.elems.data[i]->track != track)
            continue;
        live.elems.data[i]->source->Stop();
        FreeAt(i, ctx);
    }
}

void SoundCommonAPI::FreeAt(int32_t index, Core::GameContext& ctx) {
    Core::Bin<SoundView*>& live = ctx.GetBin<SoundView*>();
    // The pointer is read before the removal, because afterwards the index no longer refers to
    // this view.
    SoundView* view = live.elems.data[index];
    Core::RemoveAt(live, index);
    // Back under the pool's root: destroying what it was attached to must not take the idle view along.
    Core::ReclaimPooled(ctx, view, true);
}

}  // namespace Orvane::Features::Sounds
