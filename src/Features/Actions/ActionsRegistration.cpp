namespace Orvane::Features::Actions {

// The actions have no types of their own to register: the game node creates their repository.
void RegisterActions() {}

}  // namespace Orvane::Features::Actions
