# The game in other languages, with Qt's own tools. English is the text in
# the code and the data; each other language is one catalogue,
# translations/bramblecap_<code>.ts, kept by lupdate and translated in Qt
# Linguist.
#   cmake --build build --target update_translations   rescans every source
# The catalogues are compiled (lrelease) at every build into the game's data
# file (:/i18n/bramblecap_<code>.qm, cmake/GameData.cmake), so the game, the
# play tool and the tests all carry every language, and a translation
# changed links nothing again.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

# The languages the game has, besides English: add a code here and its
# catalogue beside the others.
set(BRAMBLE_LANGUAGES fr de es)
set(BRAMBLE_TS_FILES)
foreach(lang ${BRAMBLE_LANGUAGES})
  list(APPEND BRAMBLE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/bramblecap_${lang}.ts)
endforeach()

# The texts of the world's data (kinds.txt, rooms.txt, the captions of
# sounds.txt) and of the story's
# scripts as one C++ file of
# marked strings, for lupdate to read like any other source; the game
# translates them where it shows them.
# Built with the tests, which check the catalogues against the sources; a
# player's build has no need of it.
set(bramble_tr_exclude EXCLUDE_FROM_ALL)
set(bramble_tr_all)
if(BRAMBLECAP_BUILD_TESTS)
  set(bramble_tr_exclude)
  set(bramble_tr_all ALL)
endif()
file(GLOB BRAMBLE_STORY_SCRIPTS_FULL CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/story/scripts/*.story)
add_executable(world_texts ${bramble_tr_exclude} ${PROJECT_SOURCE_DIR}/tools/world_texts/world_texts.cpp)
target_link_libraries(world_texts PRIVATE bramble_logic)
set(BRAMBLE_WORLD_TEXTS ${PROJECT_BINARY_DIR}/translations/world_texts.cpp)
add_custom_command(OUTPUT ${BRAMBLE_WORLD_TEXTS}
  COMMAND world_texts ${BRAMBLE_WORLD_TEXTS}
  DEPENDS world_texts ${CMAKE_CURRENT_SOURCE_DIR}/world/kinds.txt ${CMAKE_CURRENT_SOURCE_DIR}/world/rooms.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/world/sounds.txt
    ${BRAMBLE_STORY_SCRIPTS_FULL}
  COMMENT "Listing the texts of the world's data and the story's scripts for translation"
  VERBATIM)
add_custom_target(bramble_world_texts ${bramble_tr_all} DEPENDS ${BRAMBLE_WORLD_TEXTS})

# Every source a player's words can come from.
file(GLOB_RECURSE BRAMBLE_TR_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tools/playscript/*.cpp ${PROJECT_SOURCE_DIR}/tools/playscript/*.h)
# The same order whoever runs it (cmake/UpdateTranslations.cmake), so that
# two people's changes to a catalogue merge like any text.
set(BRAMBLE_TR_LIST ${PROJECT_BINARY_DIR}/translations/sources.lst)
# The catalogues go to the script joined by commas: a list's semicolons
# would split the command's argument there, and every catalogue but the
# first would be left as it was, by the update and by its check.
list(JOIN BRAMBLE_TS_FILES "," BRAMBLE_TS_ARGUMENT)
list(JOIN BRAMBLE_TR_SOURCES "\n" lines)
file(WRITE ${BRAMBLE_TR_LIST} "-I${CMAKE_CURRENT_SOURCE_DIR}\n${lines}\n${BRAMBLE_WORLD_TEXTS}\n")
set(BRAMBLE_TR_UPDATE ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLCONVERT=$<TARGET_FILE:Qt6::lconvert>
  -DSOURCES=${BRAMBLE_TR_LIST} "-DTS_FILES=${BRAMBLE_TS_ARGUMENT}")
add_custom_target(update_translations
  COMMAND ${BRAMBLE_TR_UPDATE} -DWORK=${PROJECT_BINARY_DIR}/translations
    -P ${PROJECT_SOURCE_DIR}/cmake/UpdateTranslations.cmake
  DEPENDS bramble_world_texts
  COMMENT "Scanning the sources into translations/*.ts"
  VERBATIM)

qt_add_lrelease(bramble_logic
  TS_FILES ${BRAMBLE_TS_FILES}
  QM_FILES_OUTPUT_VARIABLE BRAMBLE_QM_FILES
  OPTIONS -silent)

# For the tests' check that every catalogue is as update_translations would
# leave it (tests/CMakeLists.txt), and for the tests run once a language.
set(BRAMBLE_TR_UPDATE ${BRAMBLE_TR_UPDATE} PARENT_SCOPE)
set(BRAMBLE_LANGUAGES ${BRAMBLE_LANGUAGES} PARENT_SCOPE)
