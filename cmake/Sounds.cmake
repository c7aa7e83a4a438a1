# The game's sounds, rendered at build time from their sources, one Ogg
# Vorbis file each, for the game's data file (cmake/GameData.cmake puts
# them there as :/sound/NAME.ogg). Every line of src/world/sounds.txt
# names one: music and stings are scores (assets/sound/music/NAME.score,
# docs/score.md), played by FluidSynth through Debian's General MIDI font;
# effects are recipes for the effects' synthesizer
# (assets/sound/effects/NAME.sfx). Each file hangs on its own source and
# the tools alone: a note edited renders that one piece again.
#   sets BRAMBLE_SOUND_DIR (the folder of the .ogg files) and
#   BRAMBLE_SOUND_FILES (every one of them).

# The tools the render needs, built for a player's build too.
add_executable(score ${PROJECT_SOURCE_DIR}/tools/score/score.cpp)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)
add_library(bramble_sound_file STATIC ${PROJECT_SOURCE_DIR}/tools/loudness/sound_file.cpp)
target_include_directories(bramble_sound_file PUBLIC ${PROJECT_SOURCE_DIR}/tools/loudness)
target_link_libraries(bramble_sound_file PUBLIC PkgConfig::EBUR128)
add_executable(loudness ${PROJECT_SOURCE_DIR}/tools/loudness/loudness.cpp)
target_link_libraries(loudness PRIVATE bramble_sound_file)
# The effects' synthesizer (docs/sfx.md), here rather than with the
# developer tools for the same reason.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/sfx ${PROJECT_BINARY_DIR}/tools/sfx)
find_program(BRAMBLE_FLUIDSYNTH fluidsynth REQUIRED)
find_program(BRAMBLE_OGGENC oggenc REQUIRED)

set(BRAMBLE_SOUND_TABLE ${PROJECT_SOURCE_DIR}/src/world/sounds.txt)
set(BRAMBLE_SOUND_DIR ${PROJECT_BINARY_DIR}/sound)
set(BRAMBLE_SOUND_FILES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRAMBLE_SOUND_TABLE})
file(STRINGS ${BRAMBLE_SOUND_TABLE} sound_lines REGEX "^sound ")
set(render ${PROJECT_SOURCE_DIR}/tools/score/render_sound.sh)
foreach(line ${sound_lines})
  string(REGEX MATCH "^sound ([a-z0-9-]+) (effect|music|sting)" matched "${line}")
  if(NOT matched)
    message(FATAL_ERROR "${BRAMBLE_SOUND_TABLE}: a line the build cannot read: ${line}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(kind ${CMAKE_MATCH_2})
  set(out ${BRAMBLE_SOUND_DIR}/${name}.ogg)
  if(kind STREQUAL "effect")
    set(source ${PROJECT_SOURCE_DIR}/assets/sound/effects/${name}.sfx)
    set(tools loudness sfx)
    set(sfx_tool $<TARGET_FILE:sfx>)
  else()
    set(source ${PROJECT_SOURCE_DIR}/assets/sound/music/${name}.score)
    set(tools score loudness)
    set(sfx_tool)
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${render} ${kind} ${source} ${out} ${BRAMBLE_SOUND_DIR}/work
      $<TARGET_FILE:score> $<TARGET_FILE:loudness> ${sfx_tool}
    DEPENDS ${source} ${render} ${tools}
    COMMENT "Rendering the ${kind} ${name}"
    VERBATIM)
  list(APPEND BRAMBLE_SOUND_FILES ${out})
endforeach()
