#pragma once

namespace Orvane::Features {

// Names every type that designer data may name (modules, providers, subsystems, initializers): the
// framework's, then each feature's from its folder's <Feature>Registration.cpp. The build generates
// this function from those files. Safe to call more than once. Features also register the templates
// that designer data names, into the current game (templates are per game; a key taken stays).
void RegisterFeatureTypes();

}  // namespace Orvane::Features
