#pragma once

// msgpack-cxx, the tests' independent decoder, without its optional Boost parts.
#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
// Its zone pairs its own operator new (malloc) with its own operator delete (free); GCC 12 at -Og inlines
// both into the unpacking code and takes them for a mismatched pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <msgpack.hpp>
#pragma GCC diagnostic pop
