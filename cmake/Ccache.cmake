# ccache hits across clones and worktrees: paths under the source root are hashed relative to it, and
# debug info names them relative to it, so neither the clone's folder nor the build folder reaches the
# hash. The precompiled headers are included with -include, which ccache supports with the pch
# sloppiness; the build orders each header's compile before its users, so new mtimes are safe to ignore.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()
add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
