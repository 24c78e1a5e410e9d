# The navigation-mesh builder and its path and crowd libraries, as Debian installs them (no CMake
# config of their own). Gives RecastNavigation::Recast, RecastNavigation::Detour and
# RecastNavigation::DetourCrowd.
find_path(RecastNavigation_INCLUDE_DIR NAMES Recast.h DetourCrowd.h PATH_SUFFIXES recastnavigation)
find_library(RecastNavigation_Recast_LIBRARY NAMES Recast)
find_library(RecastNavigation_Detour_LIBRARY NAMES Detour)
find_library(RecastNavigation_DetourCrowd_LIBRARY NAMES DetourCrowd)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(
  RecastNavigation REQUIRED_VARS RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY
                                 RecastNavigation_Detour_LIBRARY RecastNavigation_DetourCrowd_LIBRARY)

if(RecastNavigation_FOUND)
  foreach(component Recast Detour DetourCrowd)
    if(NOT TARGET RecastNavigation::${component})
      add_library(RecastNavigation::${component} UNKNOWN IMPORTED)
      # SYSTEM: the library's own headers stay out of our warnings-as-errors.
      set_target_properties(
        RecastNavigation::${component}
        PROPERTIES IMPORTED_LOCATION "${RecastNavigation_${component}_LIBRARY}"
                   INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}"
                   INTERFACE_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}")
    endif()
  endforeach()
  set_property(TARGET RecastNavigation::DetourCrowd PROPERTY INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
endif()
mark_as_advanced(RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY RecastNavigation_Detour_LIBRARY
                 RecastNavigation_DetourCrowd_LIBRARY)
