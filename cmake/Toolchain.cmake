# Compiler settings shared by every target: warnings, sanitizers, ccache.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The checkout's own paths are hashed relative to the build folder and the build folder is
  # not hashed, so every clone or worktree of the repository shares the cache wherever it lies
  # (a fresh clone in CI builds from the cache). Debug information then names the folder of
  # whichever checkout compiled a file first.
  set(ccache_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
                      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Debug CACHE STRING "Build type" FORCE)
endif()

add_library(tinselle_options INTERFACE)
target_compile_options(tinselle_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
if(TINSELLE_WERROR)
  target_compile_options(tinselle_options INTERFACE -Werror)
endif()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  # Development builds log at the debug level by default.
  target_compile_definitions(tinselle_options INTERFACE TINSELLE_DEVELOPMENT_BUILD=1)
endif()

if(TINSELLE_SANITIZE)
  set(SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(tinselle_options INTERFACE ${SANITIZE_FLAGS})
  target_link_options(tinselle_options INTERFACE ${SANITIZE_FLAGS})
endif()
