# Installing the game as a desktop program, and its Debian package.
#   cmake --install build --prefix ~/.local
#   cd build && cpack -G DEB
include(GNUInstallDirs)

# One name for the desktop entry, the metainfo and the icon, so software
# centres and menus find all three as one program.
set(BRAMBLECAP_APP_ID io.github.bramblecap.bramblecap)
set(BRAMBLECAP_ICON_SIZES 16 22 24 32 48 64 128 256)
set(BRAMBLECAP_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/icons/main.svg)

# A built game saves beside itself, an installed one in the player's data
# folder: the marker beside the built binary tells the two apart
# (SaveDirectory() in src/core/save_file.cpp), and no install rule copies it.
# It hangs on the game itself, so `--target bramblecap` brings it back too.
get_target_property(bramblecap_dir bramblecap RUNTIME_OUTPUT_DIRECTORY)
if(NOT bramblecap_dir)
  get_target_property(bramblecap_dir bramblecap BINARY_DIR)
endif()
add_custom_command(OUTPUT ${bramblecap_dir}/keep-saves-here
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/keep-saves-here ${bramblecap_dir}/keep-saves-here
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/keep-saves-here
  VERBATIM)
add_custom_target(bramblecap_build_marker DEPENDS ${bramblecap_dir}/keep-saves-here)
add_dependencies(bramblecap bramblecap_build_marker)

# The icon theme's PNGs, drawn from the game's own SVG by the game's own Qt.
add_executable(icon_png ${PROJECT_SOURCE_DIR}/tools/icon_png/icon_png.cpp)
target_link_libraries(icon_png PRIVATE Qt6::Gui Qt6::Svg)
set(bramblecap_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(bramblecap_icon_pngs)
foreach(size ${BRAMBLECAP_ICON_SIZES})
  list(APPEND bramblecap_icon_pngs ${bramblecap_icon_dir}/${size}.png)
endforeach()
string(REPLACE ";" ", " bramblecap_icon_list "${BRAMBLECAP_ICON_SIZES}")
add_custom_command(OUTPUT ${bramblecap_icon_pngs}
  COMMAND icon_png ${BRAMBLECAP_ICON_SVG} ${bramblecap_icon_dir} ${BRAMBLECAP_ICON_SIZES}
  DEPENDS icon_png ${BRAMBLECAP_ICON_SVG}
  COMMENT "Drawing the desktop icon at ${bramblecap_icon_list} pixels"
  VERBATIM)
add_custom_target(bramblecap_icons ALL DEPENDS ${bramblecap_icon_pngs})

# Debian keeps games apart from other programs, in /usr/games (and
# /usr/local/games), both on every login's PATH there, so the menu entry's
# bare "Exec=bramblecap" finds the game. Relative to the prefix like
# GNUInstallDirs' own folders; a home install wants "bin" here, the folder
# of ~/.local that the PATH takes in. A STRING: as a PATH, "bin" given on
# the command line would turn into a folder under wherever cmake ran.
set(BRAMBLECAP_INSTALL_GAMESDIR games CACHE STRING "Where the game's binary installs, relative to the prefix")
# Qt's project setup gives the installed game a RUNPATH to find libraries
# installed beside it; it has none, and Qt's own come from the system.
set_target_properties(bramblecap PROPERTIES INSTALL_RPATH "")
install(TARGETS bramblecap RUNTIME DESTINATION ${BRAMBLECAP_INSTALL_GAMESDIR})
# The game's data (cmake/GameData.cmake) in share/bramblecap, which the
# installed game finds from its own folder: the same under any prefix given
# at install time, and in a package's staging folder. A build with the tests
# also names the build folder's copy, for the tests and tools, which run
# from folders of their own; a player's build names no folder of the
# machine it was built on.
set(bramblecap_data_dir ${CMAKE_INSTALL_DATADIR}/bramblecap)
install(FILES ${BRAMBLE_DATA_FILE} DESTINATION ${bramblecap_data_dir})
cmake_path(ABSOLUTE_PATH BRAMBLECAP_INSTALL_GAMESDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE bramblecap_games_full)
cmake_path(ABSOLUTE_PATH bramblecap_data_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE bramblecap_data_full)
file(RELATIVE_PATH bramblecap_data_from_game ${bramblecap_games_full} ${bramblecap_data_full}/bramblecap.rcc)
set(bramblecap_data_places "BRAMBLE_INSTALLED_DATA=\"${bramblecap_data_from_game}\"")
if(BRAMBLECAP_BUILD_TESTS)
  list(APPEND bramblecap_data_places "BRAMBLE_BUILT_DATA=\"${BRAMBLE_DATA_FILE}\"")
endif()
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/core/game_data.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src
  PROPERTIES COMPILE_DEFINITIONS "${bramblecap_data_places}")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${BRAMBLECAP_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${BRAMBLECAP_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BRAMBLECAP_ICON_SVG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${BRAMBLECAP_APP_ID}.svg)
foreach(size ${BRAMBLECAP_ICON_SIZES})
  install(FILES ${bramblecap_icon_dir}/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${BRAMBLECAP_APP_ID}.png)
endforeach()

# The terms, the history, the README and the manual pages, where Debian
# looks for them: the folder is named after the package, not the project.
# Compressed as Debian does (-n: no name or time inside, so a rebuild gives
# the same file); the terms stay plain, as Debian keeps them. The page in
# each of the game's languages (packaging/bramblecap.<code>.6) goes where
# man finds it for a reader of that language, man/<code>/man6.
set(bramblecap_doc_dir ${CMAKE_CURRENT_BINARY_DIR}/doc)
set(bramblecap_docs_gz)
function(bramblecap_gzip source name)
  add_custom_command(OUTPUT ${bramblecap_doc_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${bramblecap_doc_dir}/${name}
    COMMAND gzip -9nf ${bramblecap_doc_dir}/${name}
    DEPENDS ${source}
    VERBATIM)
  set(bramblecap_docs_gz ${bramblecap_docs_gz} ${bramblecap_doc_dir}/${name}.gz PARENT_SCOPE)
endfunction()
bramblecap_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog changelog)
bramblecap_gzip(${PROJECT_SOURCE_DIR}/README.md README.md)
bramblecap_gzip(${PROJECT_SOURCE_DIR}/packaging/bramblecap.6 bramblecap.6)
install(FILES ${bramblecap_doc_dir}/bramblecap.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The languages are src/'s (cmake/Translations.cmake), out of sight here.
get_directory_property(bramblecap_languages DIRECTORY ${PROJECT_SOURCE_DIR}/src DEFINITION BRAMBLE_LANGUAGES)
foreach(code ${bramblecap_languages})
  bramblecap_gzip(${PROJECT_SOURCE_DIR}/packaging/bramblecap.${code}.6 ${code}/bramblecap.6)
  install(FILES ${bramblecap_doc_dir}/${code}/bramblecap.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${code}/man6)
endforeach()
add_custom_target(bramblecap_docs ALL DEPENDS ${bramblecap_docs_gz})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${bramblecap_doc_dir}/changelog.gz ${bramblecap_doc_dir}/README.md.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/bramblecap)

# The Debian package. dpkg-shlibdeps finds the libraries the binary links;
# what is loaded by name at run time (Qt's display plugins, SDL and its
# mixer) and the fonts the texts are set in, it cannot see, so they are
# named here.
set(CPACK_PACKAGE_NAME bramblecap)
set(CPACK_PACKAGE_VENDOR "The Bramblecap developers")
set(CPACK_PACKAGE_CONTACT "The Bramblecap developers <bramblecap@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pelwin Maskel's Bramblecap, a point-and-click adventure")
set(CPACK_PACKAGE_DESCRIPTION "Episode I, Copperknot. You wake up locked in a bathroom and puzzle your way
through seventeen small isometric rooms and four chapters to the ending:
Look, Take, Interact or Use on floor tiles and props, a talk box and an
inventory.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/bramblecap/bramblecap")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core, fonts-beteckna, libsdl2-2.0-0 (>= 2.24), libsdl2-mixer-2.0-0")
# Without qt6-wayland a Wayland session still shows the game, through
# XWayland; reading the talk aloud (F2) needs an engine behind Qt's speech
# library, and without one the game says so. Qt's own words in the player's
# language (a key's name, a text field's menu) come with Qt's translations;
# without them those few words stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, qt6-translations-l10n")
include(CPack)
