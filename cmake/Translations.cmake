# The game's texts in other languages: translations/pairlet_<lang>.ts, made
# and kept up to date by lupdate (the update_translations target), built to
# .qm files in the data folder's translations/ and installed with the data.
# Without Qt's Linguist tools (qt6-tools-dev, qt6-l10n-tools) the game is
# built in English only.
#
# Every translations/pairlet_<lang>.ts is a language: a new one needs no
# change here. To start one, configure with -DPAIRLET_NEW_LANGUAGE=<lang>
# and build update_translations, which writes its .ts.
file(GLOB PAIRLET_TS_FOUND CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/pairlet_*.ts)
set(PAIRLET_LANGUAGES "")
foreach(ts ${PAIRLET_TS_FOUND})
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^pairlet_" "" lang ${name})
  list(APPEND PAIRLET_LANGUAGES ${lang})
endforeach()
set(PAIRLET_NEW_LANGUAGE "" CACHE STRING "A language to start a catalogue for (update_translations)")
if(PAIRLET_NEW_LANGUAGE)
  if(NOT PAIRLET_NEW_LANGUAGE MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z]|_[A-Z][a-z][a-z][a-z])?$")
    message(FATAL_ERROR "PAIRLET_NEW_LANGUAGE=${PAIRLET_NEW_LANGUAGE}: give a language as de, pt_BR or zh_CN")
  endif()
  list(APPEND PAIRLET_LANGUAGES ${PAIRLET_NEW_LANGUAGE})
  list(REMOVE_DUPLICATES PAIRLET_LANGUAGES)
endif()
set(PAIRLET_TS_FILES "")
foreach(lang ${PAIRLET_LANGUAGES})
  if(EXISTS ${CMAKE_SOURCE_DIR}/translations/pairlet_${lang}.ts)
    list(APPEND PAIRLET_TS_FILES ${CMAKE_SOURCE_DIR}/translations/pairlet_${lang}.ts)
  endif()
endforeach()

find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(NOT Qt6LinguistTools_FOUND)
  message(STATUS "Qt's Linguist tools not found (qt6-tools-dev): built without translations")
  return()
endif()

set_source_files_properties(${PAIRLET_TS_FILES} PROPERTIES OUTPUT_LOCATION ${PAIRLET_OUTPUT_DIR}/translations)
qt_add_lrelease(pairlet TS_FILES ${PAIRLET_TS_FILES} QM_FILES_OUTPUT_VARIABLE PAIRLET_QM_FILES)
install(FILES ${PAIRLET_QM_FILES} DESTINATION ${PAIRLET_INSTALL_DATADIR}/translations)

# Reads the texts from the sources into every .ts file; what translators
# wrote is kept (lupdate merges). No line numbers, so a change elsewhere in
# a file leaves the catalogues as they are.
set(PAIRLET_LUPDATE_COMMANDS "")
foreach(lang ${PAIRLET_LANGUAGES})
  list(APPEND PAIRLET_LUPDATE_COMMANDS
    COMMAND Qt6::lupdate -silent -locations none -source-language en -target-language ${lang}
            ${CMAKE_SOURCE_DIR}/src -ts ${CMAKE_SOURCE_DIR}/translations/pairlet_${lang}.ts)
endforeach()
add_custom_target(update_translations ${PAIRLET_LUPDATE_COMMANDS}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Reading the texts into translations/*.ts"
  VERBATIM)
