# The game's texts in other languages: translations/pairlet_<lang>.ts, made
# and kept up to date by lupdate (the update_translations target), built to
# .qm files in the data folder's translations/ and installed with the data.
# Without Qt's Linguist tools (qt6-tools-dev, qt6-l10n-tools) the game is
# built in English only.
set(PAIRLET_LANGUAGES de fr es it pt_BR pl ar zh_CN)
set(PAIRLET_TS_FILES "")
foreach(lang ${PAIRLET_LANGUAGES})
  list(APPEND PAIRLET_TS_FILES ${CMAKE_SOURCE_DIR}/translations/pairlet_${lang}.ts)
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
