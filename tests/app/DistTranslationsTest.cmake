# Every language in dist/po/ translates every English text the desktop entry
# and the AppStream file have now (none missing, none fuzzy), each .po is in
# LINGUAS and each LINGUAS entry has its .po, and dist/po/pairlet.pot holds
# what xgettext finds in them (`--target pairlet_dist_pot` remakes it).
# Usage: cmake -DSRC=<source dir> -DWORK=<scratch dir> -DXGETTEXT=... -DMSGCMP=... -DMSGFMT=...
#              -DGETTEXT_DATA_DIR=<folder of its/metainfo.its> -P DistTranslationsTest.cmake
set(po_dir ${SRC}/dist/po)
file(MAKE_DIRECTORY ${WORK})
set(fresh ${WORK}/fresh.pot)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${GETTEXT_DATA_DIR}
          ${XGETTEXT} --package-name=pairlet --from-code=UTF-8 -o ${fresh}
          dist/pairlet.desktop.in dist/pairlet.metainfo.xml.in
  WORKING_DIRECTORY ${SRC} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${err}")
endif()

set(failures "")
# The same English texts both ways.
foreach(pair "${po_dir}/pairlet.pot;${fresh}" "${fresh};${po_dir}/pairlet.pot")
  list(GET pair 0 def)
  list(GET pair 1 ref)
  execute_process(COMMAND ${MSGCMP} --use-untranslated ${def} ${ref} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "dist/po/pairlet.pot is not what xgettext finds in dist/ now (--target pairlet_dist_pot):\n${err}\n")
    break()
  endif()
endforeach()

file(STRINGS ${po_dir}/LINGUAS linguas REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" linguas "${linguas}")
file(GLOB po_files RELATIVE ${po_dir} ${po_dir}/*.po)
list(TRANSFORM po_files REPLACE "\\.po$" "")
list(SORT po_files)
set(sorted ${linguas})
list(SORT sorted)
if(NOT po_files STREQUAL sorted)
  string(APPEND failures "LINGUAS names ${sorted}, dist/po/ has ${po_files}\n")
endif()
if(linguas STREQUAL "")
  string(APPEND failures "LINGUAS names no language\n")
endif()

foreach(lang IN LISTS linguas)
  set(po ${po_dir}/${lang}.po)
  # Untranslated and fuzzy messages count as missing.
  execute_process(COMMAND ${MSGCMP} ${po} ${fresh} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND failures "${lang}.po lacks translations:\n${err}\n")
  endif()
  execute_process(COMMAND ${MSGFMT} --check -o ${WORK}/${lang}.mo ${po} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    string(APPEND failures "msgfmt --check ${lang}.po:\n${err}\n")
  endif()
  file(STRINGS ${po} language REGEX "^\"Language: ")
  if(NOT language STREQUAL "\"Language: ${lang}\\n\"")
    string(APPEND failures "${lang}.po says ${language}\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "dist/po: ${linguas} complete")
