#pragma once

namespace Orvane::Features {

// Names every type that designer data may name (modules, providers, subsystems, initializers): the
// framework's and each feature's. Safe to call more than once.
void RegisterFeatureTypes();

}  // namespace Orvane::Features
