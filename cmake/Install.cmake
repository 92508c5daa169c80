# Installing and packaging: a usual Linux layout under the prefix. The
# program finds its data in PAIRLET_DATA_DIR_FROM_BIN from its own folder
# (../share/pairlet by default), so the tree can be moved; nothing absolute
# is compiled in.
include(GNUInstallDirs)


# The data goes where the program will look for it.
cmake_path(SET PAIRLET_INSTALL_DATADIR NORMALIZE "${CMAKE_INSTALL_BINDIR}/${PAIRLET_DATA_DIR_FROM_BIN}")
string(REGEX REPLACE "/$" "" PAIRLET_INSTALL_DATADIR "${PAIRLET_INSTALL_DATADIR}")
if(PAIRLET_INSTALL_DATADIR MATCHES "^\\.\\.(/|$)")
  message(FATAL_ERROR "PAIRLET_DATA_DIR_FROM_BIN=${PAIRLET_DATA_DIR_FROM_BIN} leaves the install prefix")
endif()

install(TARGETS pairlet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB PAIRLET_DATA_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/*.wav ${CMAKE_SOURCE_DIR}/data/*.ico ${CMAKE_SOURCE_DIR}/data/*.bmp
  ${CMAKE_SOURCE_DIR}/data/clues.txt ${CMAKE_SOURCE_DIR}/data/clues_*.txt)
install(FILES ${PAIRLET_DATA_FILES} ${CMAKE_SOURCE_DIR}/data/pairlet.ini DESTINATION ${PAIRLET_INSTALL_DATADIR})
# The shipped sound sets, each a folder of its own.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/sets DESTINATION ${PAIRLET_INSTALL_DATADIR})

# The desktop entry and the AppStream file carry their translations from
# dist/po/ (gettext, the languages in LINGUAS): the templates get the id and
# version here, msgfmt merges the translations in at build time.
foreach(tool msgfmt xgettext msgmerge msgcmp)
  string(TOUPPER ${tool} var)
  find_program(PAIRLET_${var} ${tool})
  if(NOT PAIRLET_${var})
    message(FATAL_ERROR "${tool} not found: install gettext, which merges the translations into the desktop entry and the AppStream file")
  endif()
endforeach()
# appstream's rules also take in the release notes and keywords; gettext's
# own older ones would leave them English without a word. Naming their
# folder first keeps XDG_DATA_DIRS out of the choice.
find_file(PAIRLET_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its /usr/local/share/gettext/its NO_DEFAULT_PATH)
if(NOT PAIRLET_METAINFO_ITS)
  message(FATAL_ERROR "appstream's ITS rules for AppStream files (gettext/its/metainfo.its) not found: install appstream")
endif()
cmake_path(GET PAIRLET_METAINFO_ITS PARENT_PATH PAIRLET_ITS_DIR)
cmake_path(GET PAIRLET_ITS_DIR PARENT_PATH PAIRLET_GETTEXT_DATA_DIR)
set(PAIRLET_DIST_PO ${CMAKE_SOURCE_DIR}/dist/po)
file(STRINGS ${PAIRLET_DIST_PO}/LINGUAS PAIRLET_DIST_LINGUAS REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PAIRLET_DIST_PO}/LINGUAS)
string(REGEX REPLACE "[ \t]+" ";" PAIRLET_DIST_LINGUAS "${PAIRLET_DIST_LINGUAS}")
list(TRANSFORM PAIRLET_DIST_LINGUAS PREPEND ${PAIRLET_DIST_PO}/ OUTPUT_VARIABLE PAIRLET_DIST_PO_FILES)
list(TRANSFORM PAIRLET_DIST_PO_FILES APPEND .po)

set(PAIRLET_DESKTOP ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.desktop)
set(PAIRLET_METAINFO ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.metainfo.xml)
# msgfmt picks the rules by the file's name, so the templates keep theirs.
configure_file(${CMAKE_SOURCE_DIR}/dist/pairlet.desktop.in ${CMAKE_BINARY_DIR}/dist/${PAIRLET_APP_ID}.desktop.in @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/pairlet.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${PAIRLET_APP_ID}.metainfo.xml.in @ONLY)
add_custom_command(OUTPUT ${PAIRLET_DESKTOP}
  COMMAND ${PAIRLET_MSGFMT} --desktop --template=${CMAKE_BINARY_DIR}/dist/${PAIRLET_APP_ID}.desktop.in
          -d ${PAIRLET_DIST_PO} -o ${PAIRLET_DESKTOP}
  DEPENDS ${CMAKE_BINARY_DIR}/dist/${PAIRLET_APP_ID}.desktop.in ${PAIRLET_DIST_PO}/LINGUAS ${PAIRLET_DIST_PO_FILES}
  COMMENT "Merging the translations into ${PAIRLET_APP_ID}.desktop" VERBATIM)
add_custom_command(OUTPUT ${PAIRLET_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${PAIRLET_GETTEXT_DATA_DIR}
          ${PAIRLET_MSGFMT} --xml --template=${CMAKE_BINARY_DIR}/dist/${PAIRLET_APP_ID}.metainfo.xml.in
          -d ${PAIRLET_DIST_PO} -o ${PAIRLET_METAINFO}
  DEPENDS ${CMAKE_BINARY_DIR}/dist/${PAIRLET_APP_ID}.metainfo.xml.in ${PAIRLET_DIST_PO}/LINGUAS ${PAIRLET_DIST_PO_FILES}
  COMMENT "Merging the translations into ${PAIRLET_APP_ID}.metainfo.xml" VERBATIM)
add_custom_target(pairlet_dist_files ALL DEPENDS ${PAIRLET_DESKTOP} ${PAIRLET_METAINFO})
install(FILES ${PAIRLET_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PAIRLET_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# After a change of English text in dist/: `cmake --build <dir> --target
# pairlet_dist_pot` remakes dist/po/pairlet.pot and merges it into each .po,
# whose new or changed texts then wait, untranslated or fuzzy, for a translator.
set(PAIRLET_POT_COMMANDS
  COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${PAIRLET_GETTEXT_DATA_DIR}
          ${PAIRLET_XGETTEXT} --package-name=pairlet "--copyright-holder=Pairlet developers" --from-code=UTF-8
          -o dist/po/pairlet.pot dist/pairlet.desktop.in dist/pairlet.metainfo.xml.in)
foreach(po IN LISTS PAIRLET_DIST_PO_FILES)
  list(APPEND PAIRLET_POT_COMMANDS COMMAND ${PAIRLET_MSGMERGE} --quiet --update --backup=none ${po} dist/po/pairlet.pot)
endforeach()
add_custom_target(pairlet_dist_pot ${PAIRLET_POT_COMMANDS}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Remaking dist/po/pairlet.pot and merging it into dist/po/*.po" VERBATIM)

# Named after the desktop id, as Flatpak and the AppStream file expect.
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/pairlet-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PAIRLET_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/pairlet.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PAIRLET_APP_ID}.svg)

install(FILES ${CMAKE_SOURCE_DIR}/dist/pairlet.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/CREDITS DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB -> pairlet_<version>_<arch>.deb
set(CPACK_PACKAGE_NAME pairlet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pairlet developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game played by ear")
set(CPACK_PACKAGE_DESCRIPTION "A grid of buttons covers a hidden picture; every button hides a sound\nand an animation, and the buttons come in pairs. Find the pairs in as few\nclicks as you can, or play two players and guess the picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The project has no mail address of its own: example.org is reserved for
# such uses (RFC 2606). Whoever builds a package for others sets theirs.
set(PAIRLET_PACKAGE_MAINTAINER "Pairlet developers <pairlet@example.org>" CACHE STRING
  "Maintainer field of the Debian package: name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PAIRLET_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL is loaded when sound starts, and the sound sets' decoders when a set
# is, so shlibdeps cannot see them. The sound server is spoken to without a
# library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.10), libsndfile1 (>= 1.1.0), libsamplerate0 (>= 0.1.9), libebur128-1 (>= 1.2.4)")
# In another language: Qt's own texts (the standard buttons) and the letters
# the game's fonts lack, Arabic and Chinese. English needs neither.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-core, fonts-noto-ui-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
# The install tree above is reshaped into Debian's layout before packing:
# the game in /usr/games, its data in /usr/share/games/pairlet (where the
# program also looks), the man page and changelog compressed, the copyright file.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianLayout.cmake)
set(CPACK_PAIRLET_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_PAIRLET_DATADIR ${PAIRLET_INSTALL_DATADIR})
set(CPACK_PAIRLET_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PAIRLET_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_PAIRLET_DEBIAN_DIR ${CMAKE_SOURCE_DIR}/dist/debian)
set(CPACK_PAIRLET_STRIP ${CMAKE_STRIP})
include(CPack)
