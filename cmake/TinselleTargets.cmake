# Helpers that keep each folder's CMakeLists.txt to one or two lines.
#
#   tinselle_library(NAME DEPS <targets...> [DIRS <subfolders...>] [EXCLUDE <subfolders...>])
#     A static library of every .cpp in the calling folder (recursively), with the
#     project root on the include path, so headers are included as "engine/scene/Transform.h".
#     DIRS takes the sources of those subfolders only; EXCLUDE leaves those subfolders out
#     (one folder can then hold two libraries of different layers).
#
#   tinselle_tests(NAME DEPS <targets...>)
#     A GoogleTest executable of every .cpp in the calling folder (not its subfolders),
#     registered with CTest. When DEPS name a layer of the game (a target that is not engine_*
#     nor a package's), the game's log runs at the development level in every build type, as
#     the tests read it.

function(tinselle_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;DIRS;EXCLUDE" ${ARGN})
  if(ARG_DIRS)
    set(sources "")
    foreach(dir ${ARG_DIRS})
      file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
      list(APPEND sources ${dir_sources})
    endforeach()
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC tinselle_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE tinselle_options ${ARG_DEPS})
  endif()
endfunction()

function(tinselle_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tinselle_options tinselle_test_support ${ARG_DEPS}
                        GTest::gmock)
  foreach(dep ${ARG_DEPS})
    if(NOT dep MATCHES "^engine_" AND NOT dep MATCHES "::")
      target_link_libraries(${name} PRIVATE tinselle_test_game_log)
      break()
    endif()
  endforeach()
  # Tests run headless: the dummy video and audio drivers, set through an env wrapper because
  # a list of variables does not survive test discovery's property handling.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TINSELLE_TEST=1")
  # Listing the tests of a sanitizer build on a busy machine can take longer than the 5 s
  # GoogleTest allows by default; a time-out there would fail the whole run.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 300
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
