# Renders assets/music/ and assets/sounds/ into the build folder, one rule a clip. See docs/sound.md.

find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(GENERATED_ASSETS ${PROJECT_BINARY_DIR}/generated-assets)
set(sound_tools ${PROJECT_SOURCE_DIR}/tools/sound)
file(MAKE_DIRECTORY ${GENERATED_ASSETS}/Sound/BGM ${GENERATED_ASSETS}/Sound/SFX)

# add_clip(CLIP RENDERER SOURCE [DEPENDENCY...])
function(add_clip clip renderer source)
  set(output "${GENERATED_ASSETS}/Sound/${clip}.ogg")
  add_custom_command(OUTPUT ${output}
    COMMAND env SOUND_FONT=${SOUND_FONT} ${sound_tools}/${renderer} ${source} ${output}
    DEPENDS ${source} ${sound_tools}/${renderer} ${sound_tools}/common.sh ${ARGN}
    COMMENT "Rendering ${clip}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY sound_clips ${output})
endfunction()

# A score names its clip in its F: field.
function(add_music score)
  file(STRINGS ${score} field REGEX "^F:")
  string(SUBSTRING "${field}" 2 -1 name)
  add_clip(BGM/${name} render-music ${score})
endfunction()

# Each recipe is copied to a file of its own, which changes only when that recipe does.
function(add_effects book)
  file(READ ${book} text)
  string(REGEX REPLACE "#[^\n]*\n" "" text "${text}")
  string(REGEX MATCHALL "\\[[^\n]+\n(  [^\n]+\n)+" recipes "${text}")
  foreach(recipe IN LISTS recipes)
    string(REGEX MATCH "^\\[([^]]+)\\]" heading "${recipe}")
    set(name ${CMAKE_MATCH_1})
    set(copy "${PROJECT_BINARY_DIR}/sound-recipes/${name}.txt")
    file(CONFIGURE OUTPUT ${copy} CONTENT "${recipe}" @ONLY)
    add_clip(SFX/${name} render-effect ${copy} ${sound_tools}/voice.awk)
  endforeach()
endfunction()

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/*.abc)
file(GLOB recipe_books CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scores} ${recipe_books})
foreach(score IN LISTS scores)
  add_music(${score})
endforeach()
foreach(book IN LISTS recipe_books)
  add_effects(${book})
endforeach()

get_property(clips GLOBAL PROPERTY sound_clips)
add_custom_target(sound ALL DEPENDS ${clips})

# A clip whose source is gone must be missing here as it would be in a fresh build.
file(GLOB_RECURSE stale_clips ${GENERATED_ASSETS}/Sound/*.ogg)
list(REMOVE_ITEM stale_clips ${clips})
if(stale_clips)
  file(REMOVE ${stale_clips})
endif()

# Every program finds its clips. The engine itself would make all compiling wait for them.
foreach(target burrowick burrowick-drive burrowick-levels)
  if(TARGET ${target})
    add_dependencies(${target} sound)
  endif()
endforeach()

install(DIRECTORY ${GENERATED_ASSETS}/ DESTINATION share/burrowick)
