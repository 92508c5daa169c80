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
  ${CMAKE_SOURCE_DIR}/data/clues.txt)
install(FILES ${PAIRLET_DATA_FILES} ${CMAKE_SOURCE_DIR}/data/pairlet.ini DESTINATION ${PAIRLET_INSTALL_DATADIR})

configure_file(${CMAKE_SOURCE_DIR}/dist/pairlet.desktop.in ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/dist/pairlet.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
# SDL is loaded when sound starts, so shlibdeps cannot see it. The sound
# server is spoken to without a library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.10)")
# In another language: Qt's own texts (the standard buttons) and the letters
# the game's fonts lack, Arabic and Chinese. English needs neither.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk")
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
