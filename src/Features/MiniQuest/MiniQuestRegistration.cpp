namespace Orvane::Features::MiniQuest {

// The game node creates the mini-quests' repository; the list is designer data of its provider.
void RegisterMiniQuest() {}

}  // namespace Orvane::Features::MiniQuest
