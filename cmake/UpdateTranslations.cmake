# Rescans every source into each catalogue (the update_translations target).
#   cmake -DLUPDATE=... -DLCONVERT=... -DSOURCES=list-file -DWORK=dir
#         -DTS_FILES="a.ts,b.ts" -P UpdateTranslations.cmake
# lupdate keeps a catalogue's messages in the order they first came and adds
# new ones at the end of their context, so the file's order would depend on
# who ran it when, and two people's additions would meet at the same end.
# Here the order is the code's own: lupdate brings each catalogue up to date
# (its translations kept, its vanished messages dropped), a fresh scan gives
# every message in the order of the sources, and lconvert lays the one's
# translations over the other's order. Contexts are sorted by name, and no
# file names or line numbers are kept: a moved line changes nothing.
#   -DCHECK=ON   updates copies in WORK instead and fails, showing the
#                difference, where a catalogue is not as this leaves it.
string(REPLACE "," ";" TS_FILES "${TS_FILES}")
set(catalogues ${TS_FILES})
if(CHECK)
  set(catalogues)
  file(MAKE_DIRECTORY "${WORK}")
  foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${WORK}/${name}")
    list(APPEND catalogues "${WORK}/${name}")
  endforeach()
endif()
foreach(ts IN LISTS catalogues)
  get_filename_component(name "${ts}" NAME_WE)
  string(REGEX REPLACE ".*_" "" lang "${name}")
  set(fresh "${WORK}/${name}.fresh.ts")
  file(REMOVE "${fresh}")
  foreach(pass "${ts}" "${fresh}")
    execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -no-ui-lines
        -target-language "${lang}" "@${SOURCES}" -ts "${pass}"
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "lupdate failed on ${pass}")
    endif()
  endforeach()
  execute_process(COMMAND "${LCONVERT}" -locations none -target-language "${lang}"
      -i "${fresh}" -i "${ts}" -o "${ts}"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lconvert failed on ${ts}")
  endif()
  file(STRINGS "${ts}" unfinished REGEX "type=\"unfinished\"")
  file(STRINGS "${ts}" messages REGEX "<message")
  list(LENGTH unfinished u)
  list(LENGTH messages m)
  message(STATUS "${name}.ts: ${m} messages, ${u} unfinished")
endforeach()

if(CHECK)
  set(stale)
  foreach(original copy IN ZIP_LISTS TS_FILES catalogues)
    file(READ "${original}" was)
    file(READ "${copy}" now)
    if(NOT was STREQUAL now)
      execute_process(COMMAND diff -u "${original}" "${copy}")
      list(APPEND stale "${original}")
    endif()
  endforeach()
  if(stale)
    message(FATAL_ERROR "Not as the sources have it (cmake --build build --target update_translations): ${stale}")
  endif()
endif()
