# Precompiled headers of the heavy standard and third-party headers that most files include. The presets
# turn them on; a plain configure builds without, so a file that forgets an include still fails there.
# Headers are named in angle brackets: the generated header then holds no absolute path, which would
# keep ccache from hitting across clones. A header most files never reach costs every file its load
# time, so each list stays with what many of its target's files include.
option(ORVANE_PRECOMPILED_HEADERS "Precompile the heavy standard and third-party headers" OFF)

set(ORVANE_PCH_STANDARD
    <algorithm> <array> <atomic> <coroutine> <cstdint> <functional> <map> <memory> <optional> <ranges>
    <span> <stdexcept> <string> <string_view> <utility> <vector>)

# orvane_precompile(<target> [REUSE_FROM <other>] [<header>...]): the standard set plus the target's own
# heavy headers, or the very same precompiled header as another target built with the same flags.
function(orvane_precompile target)
  if(NOT ORVANE_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "REUSE_FROM" "" ${ARGN})
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ORVANE_PCH_STANDARD} ${ARG_UNPARSED_ARGUMENTS})
  endif()
endfunction()
