# The art pipeline: every SVG under assets/art/ is baked to a PNG under
# ${TINSELLE_ASSETS_BUILD_DIR}/art/ with rsvg-convert, and a manifest (art/manifest.json) lists
# every baked sprite for the resources and the sprite library.
#
# Each SVG is its own build step that depends only on that file, so an unchanged source is
# never baked again, and the steps run in parallel. tools/art/bake.sh keeps every baked picture
# in a cache shared by all build folders and checkouts (keyed by the source's hash and the
# tools' versions), so a fresh build folder copies what any build already baked.
#
# Optional sidecar next to a source, <name>.sprite.json:
#   { "pivot": [0.5, 0.5], "border": [left, bottom, right, top], "pixelsPerUnit": 100,
#     "category": "HairItems", "label": "clothes0" }
# A source under a folder library/<Category>/<label>.svg (anywhere under assets/art/) joins the sprite library as
# (Category, label) without a sidecar.
#
# The character's layers (character/library/...) are all drawn on one shared canvas. After
# baking, tinselle-arttrim cuts each one down to its visible pixels and writes <name>.trim.json
# beside the PNG; the manifest carries that rectangle ("trim") so the resources give the
# sprite a pivot that puts the cut picture exactly where the full canvas had it. A layer with
# no visible pixel (an empty look) is listed as such and draws nothing.

set(TINSELLE_ART_SOURCE_DIR ${TINSELLE_ASSETS_SOURCE_DIR}/art)
set(TINSELLE_ART_BUILD_DIR ${TINSELLE_ASSETS_BUILD_DIR}/art)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS RELATIVE ${TINSELLE_ART_SOURCE_DIR} ${TINSELLE_ART_SOURCE_DIR}/*.svg)
file(GLOB_RECURSE art_sidecars CONFIGURE_DEPENDS ${TINSELLE_ART_SOURCE_DIR}/*.sprite.json)
list(SORT art_sources)

set(art_outputs)
set(art_trims)
set(TINSELLE_ART_UNTRIMMED_DIR ${CMAKE_BINARY_DIR}/art-untrimmed)
if(NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert not found: the art is not baked (install librsvg2-bin)")
else()
  # The cache key's salt: the rasteriser's version, the trimmer's source and the bake script.
  execute_process(COMMAND ${RSVG_CONVERT} --version OUTPUT_VARIABLE rsvg_version OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(SHA256 ${CMAKE_SOURCE_DIR}/tools/art/TrimArt.cpp trimmer_hash)
  file(SHA256 ${CMAKE_SOURCE_DIR}/tools/art/bake.sh bake_hash)
  string(SHA256 art_salt "${rsvg_version} ${trimmer_hash} ${bake_hash}")
  string(SUBSTRING ${art_salt} 0 16 art_salt)
  set(bake ${CMAKE_COMMAND} -E env RSVG_CONVERT=${RSVG_CONVERT} ${CMAKE_SOURCE_DIR}/tools/art/bake.sh ${art_salt})
  foreach(rel ${art_sources})
    string(REGEX REPLACE "\\.svg$" ".png" png ${rel})
    if(rel MATCHES "^character/library/")
      string(REGEX REPLACE "\\.svg$" ".trim.json" trim ${rel})
      add_custom_command(
        OUTPUT ${TINSELLE_ART_BUILD_DIR}/${png} ${TINSELLE_ART_BUILD_DIR}/${trim}
        COMMAND ${bake} ${TINSELLE_ART_SOURCE_DIR}/${rel} ${TINSELLE_ART_BUILD_DIR}/${png} $<TARGET_FILE:tinselle-arttrim>
                ${TINSELLE_ART_UNTRIMMED_DIR}/${png} ${TINSELLE_ART_BUILD_DIR}/${trim}
        DEPENDS ${TINSELLE_ART_SOURCE_DIR}/${rel} tinselle-arttrim ${CMAKE_SOURCE_DIR}/tools/art/bake.sh
        COMMENT "Baking and trimming art/${rel}"
        VERBATIM)
      list(APPEND art_outputs ${TINSELLE_ART_BUILD_DIR}/${png})
      list(APPEND art_trims ${TINSELLE_ART_BUILD_DIR}/${trim})
      continue()
    endif()
    add_custom_command(
      OUTPUT ${TINSELLE_ART_BUILD_DIR}/${png}
      COMMAND ${bake} ${TINSELLE_ART_SOURCE_DIR}/${rel} ${TINSELLE_ART_BUILD_DIR}/${png}
      DEPENDS ${TINSELLE_ART_SOURCE_DIR}/${rel} ${CMAKE_SOURCE_DIR}/tools/art/bake.sh
      COMMENT "Baking art/${rel}"
      VERBATIM)
    list(APPEND art_outputs ${TINSELLE_ART_BUILD_DIR}/${png})
  endforeach()
endif()

# The manifest depends on the list of sources (written at configure time) and the sidecars.
set(art_list_file ${CMAKE_BINARY_DIR}/art-sources.txt)
string(REPLACE ";" "\n" art_list_text "${art_sources}")
file(CONFIGURE OUTPUT ${art_list_file} CONTENT "${art_list_text}\n")
add_custom_command(
  OUTPUT ${TINSELLE_ART_BUILD_DIR}/manifest.json
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TINSELLE_ART_SOURCE_DIR} -DLIST_FILE=${art_list_file}
          -DBAKED_DIR=${TINSELLE_ART_BUILD_DIR} -DOUTPUT=${TINSELLE_ART_BUILD_DIR}/manifest.json
          -P ${CMAKE_SOURCE_DIR}/cmake/ArtManifest.cmake
  DEPENDS ${art_list_file} ${art_sidecars} ${art_trims} ${CMAKE_SOURCE_DIR}/cmake/ArtManifest.cmake
  COMMENT "Writing the art manifest"
  VERBATIM)

add_custom_target(tinselle_art ALL DEPENDS ${art_outputs} ${TINSELLE_ART_BUILD_DIR}/manifest.json)
foreach(user tinselle game)
  if(TARGET ${user})
    add_dependencies(${user} tinselle_art)
  endif()
endforeach()
