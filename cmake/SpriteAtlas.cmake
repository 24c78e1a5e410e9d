# The icons are our own SVG files under assets/Sprites: each folder of them is one atlas, baked at build
# time into the build tree's assets/ (a PNG page under Textures/ and its index under Sprites/), where the
# asset database finds them beside the source tree's designer data. Only a changed SVG is rasterised
# again, and only its atlas packed again; a build with nothing changed bakes nothing.
# Sets ORVANE_BAKED_ASSETS_DIR for the asset database; the program and the tests depend on orvane_sprites.
set(ORVANE_BAKED_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)  # Debian librsvg2-bin (scripts/deps.sh)

add_executable(orvane-atlas-packer ${PROJECT_SOURCE_DIR}/app/tools/AtlasPacker.cpp)
target_link_libraries(orvane-atlas-packer PRIVATE orvane_warnings nlohmann_json::nlohmann_json)

set(ORVANE_ICON_PIXELS 64)  # an icon's square on its page: twice the 32 px it is mostly shown at
set(_sprites ${PROJECT_SOURCE_DIR}/assets/Sprites)
set(_rasters ${CMAKE_BINARY_DIR}/icons)
file(GLOB_RECURSE _svgs CONFIGURE_DEPENDS ${_sprites}/*.svg)
list(SORT _svgs)
set(_atlases "")
foreach(_svg ${_svgs})
  file(RELATIVE_PATH _relative ${_sprites} ${_svg})
  get_filename_component(_atlas ${_relative} DIRECTORY)
  get_filename_component(_name ${_relative} NAME_WE)
  if(_atlas STREQUAL "")
    message(FATAL_ERROR "${_svg}: an icon lies in the folder of its atlas under assets/Sprites")
  endif()
  set(_png ${_rasters}/${_atlas}/${_name}.png)
  add_custom_command(OUTPUT ${_png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${_rasters}/${_atlas}
                     COMMAND ${RSVG_CONVERT} --width ${ORVANE_ICON_PIXELS} --height ${ORVANE_ICON_PIXELS}
                             --keep-aspect-ratio --format png --output ${_png} ${_svg}
                     DEPENDS ${_svg} VERBATIM)
  string(MAKE_C_IDENTIFIER "${_atlas}" _id)
  if(NOT _id IN_LIST _atlases)
    list(APPEND _atlases ${_id})
    set(_atlas_${_id} ${_atlas})
    set(_pictures_${_id} "")
  endif()
  list(APPEND _pictures_${_id} ${_png})
endforeach()

set(_baked "")
foreach(_id ${_atlases})
  set(_atlas ${_atlas_${_id}})
  set(_index ${ORVANE_BAKED_ASSETS_DIR}/Sprites/${_atlas}.json)
  set(_page ${ORVANE_BAKED_ASSETS_DIR}/Textures/${_atlas}.png)
  add_custom_command(OUTPUT ${_index} ${_page}
                     COMMAND orvane-atlas-packer ${_index} ${_page} Textures/${_atlas}.png ${_pictures_${_id}}
                     DEPENDS orvane-atlas-packer ${_pictures_${_id}}
                     COMMENT "Packing the sprite atlas ${_atlas}" VERBATIM)
  list(APPEND _baked ${_index} ${_page})
endforeach()
add_custom_target(orvane_sprites ALL DEPENDS ${_baked})
