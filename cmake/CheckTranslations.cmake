# Fails when a translation of the desktop program is unfinished or missing.
#
#   cmake -DTS_FILES=<a.ts;b.ts> [-DLUPDATE=<lupdate> -DSOURCES_LIST=<file> -DWORK_DIR=<dir>]
#         -P CheckTranslations.cmake
#
# Without LUPDATE it reads the .ts files as they are (the build runs it before
# lrelease): every message needs a finished translation. With LUPDATE it first
# brings copies of them up to date with the sources, as `update_translations`
# would, so that a text added to the sources and not yet translated (or one
# removed from them) is found too.
cmake_minimum_required(VERSION 3.25)

set(files ${TS_FILES})
if(LUPDATE)
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${WORK_DIR}")
  set(copies "")
  foreach(ts IN LISTS TS_FILES)
    get_filename_component(name "${ts}" NAME)
    file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
    list(APPEND copies "${WORK_DIR}/${name}")
  endforeach()
  execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=CAMTUNE_TRANSLATE_NOOP
            "@${SOURCES_LIST}" -ts ${copies}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
  endif()
  set(files ${copies})
endif()

set(faults "")
foreach(ts IN LISTS files)
  file(READ "${ts}" text)
  # List separators and brackets out of the way of CMake's lists.
  string(REGEX REPLACE "[][;]" "_" text "${text}")
  get_filename_component(name "${ts}" NAME)
  # One <message> at a time: its source and the kind of its translation.
  string(REGEX MATCHALL "<message>.*</message>" all "${text}")
  string(REPLACE "</message>" "</message>;" all "${all}")
  foreach(message IN LISTS all)
    if(NOT message MATCHES "<source>([^<]*)</source>")
      continue()
    endif()
    set(source "${CMAKE_MATCH_1}")
    if(message MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
      string(APPEND faults "  ${name}: ${CMAKE_MATCH_1}: \"${source}\"\n")
    elseif(message MATCHES "<translation></translation>|<translation/>")
      string(APPEND faults "  ${name}: empty: \"${source}\"\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR
    "Translations of the desktop program are not finished (unfinished: translate it; "
    "vanished: the text left the sources; update the files with "
    "`cmake --build <dir> --target update_translations`, then translate):\n${faults}")
endif()
