#pragma once

// The map element is part of the minimap's public face now; this name stays for the minimap's own files.
#include "Features/Minimap/IMapElement.h"
