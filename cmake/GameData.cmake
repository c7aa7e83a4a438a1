# The game's data in one resource file of its own, bramblecap.rcc, beside
# the game: the world (src/world/kinds.txt, rooms.txt, sounds.txt), the
# story's scripts (src/story/scripts/*.story), every picture of assets/, the
# sounds rendered from their sources (cmake/Sounds.cmake) and the other
# languages' catalogues. No library or program has it built in, so an edit
# to any of it rebuilds this one file in a second or two and links nothing
# again. Every program that links the logic finds it and registers
# it as it starts (src/core/game_data.cpp), under the ":/" names its files
# always had; an install puts it in share/bramblecap (cmake/Install.cmake).
# Every file of those folders is in it: a new script or picture needs no
# line here, a new sound its line of src/world/sounds.txt.
include(${PROJECT_SOURCE_DIR}/cmake/Sounds.cmake)
file(GLOB BRAMBLE_STORY_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/story/scripts/*.story)
file(GLOB_RECURSE BRAMBLE_ASSET_FILES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/*.svg ${PROJECT_SOURCE_DIR}/assets/*.wav ${PROJECT_SOURCE_DIR}/assets/*.ogg)

# The resource list, rewritten only when it changes (a file added or gone):
# prefix, then each file under its name there.
set(bramble_qrc "<RCC>\n")
function(bramble_data_entries prefix base)
  set(lines "  <qresource prefix=\"${prefix}\">\n")
  foreach(file ${ARGN})
    file(RELATIVE_PATH name ${base} ${file})
    string(APPEND lines "    <file alias=\"${name}\">${file}</file>\n")
  endforeach()
  string(APPEND bramble_qrc "${lines}  </qresource>\n")
  set(bramble_qrc "${bramble_qrc}" PARENT_SCOPE)
endfunction()
bramble_data_entries(/ ${CMAKE_CURRENT_SOURCE_DIR}/world
  ${CMAKE_CURRENT_SOURCE_DIR}/world/kinds.txt ${CMAKE_CURRENT_SOURCE_DIR}/world/rooms.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/world/sounds.txt)
bramble_data_entries(/story ${CMAKE_CURRENT_SOURCE_DIR}/story/scripts ${BRAMBLE_STORY_SCRIPTS})
bramble_data_entries(/ ${PROJECT_SOURCE_DIR} ${BRAMBLE_ASSET_FILES})
bramble_data_entries(/sound ${BRAMBLE_SOUND_DIR} ${BRAMBLE_SOUND_FILES})
bramble_data_entries(/i18n ${CMAKE_CURRENT_BINARY_DIR} ${BRAMBLE_QM_FILES})
string(APPEND bramble_qrc "</RCC>\n")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/bramblecap_data.qrc CONTENT "${bramble_qrc}" @ONLY)

set(BRAMBLE_DATA_FILE ${CMAKE_CURRENT_BINARY_DIR}/bramblecap.rcc)
qt_add_binary_resources(bramble_data ${CMAKE_CURRENT_BINARY_DIR}/bramblecap_data.qrc DESTINATION ${BRAMBLE_DATA_FILE})
# Built with whatever is built that reads it, the game and every test and
# tool that links the logic; an order only, which relinks nothing.
add_dependencies(bramble_logic bramble_data)
add_dependencies(bramble_data bramble_logic_lrelease)
set(BRAMBLE_DATA_FILE ${BRAMBLE_DATA_FILE} PARENT_SCOPE)
set(BRAMBLE_SOUND_DIR ${BRAMBLE_SOUND_DIR} PARENT_SCOPE)
# The world's texts for translation are listed from this file.
add_dependencies(bramble_world_texts bramble_data)
