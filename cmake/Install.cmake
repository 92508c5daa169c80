# Installing and packaging: a usual Linux layout under the prefix. The
# program finds its data in ../share/pairlet/ from its own folder, so the
# tree can be moved; nothing absolute is compiled in.
include(GNUInstallDirs)

# Desktop id shared by the desktop entry, the AppStream file and the window.
set(PAIRLET_APP_ID "io.github.pairlet.Pairlet")
target_compile_definitions(pairlet PRIVATE PAIRLET_APP_ID="${PAIRLET_APP_ID}")

install(TARGETS pairlet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB PAIRLET_DATA_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/*.wav ${CMAKE_SOURCE_DIR}/data/*.ico ${CMAKE_SOURCE_DIR}/data/*.bmp)
install(FILES ${PAIRLET_DATA_FILES} ${CMAKE_SOURCE_DIR}/data/pairlet.ini
  DESTINATION ${CMAKE_INSTALL_DATADIR}/pairlet)

install(FILES ${CMAKE_SOURCE_DIR}/dist/pairlet.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${PAIRLET_APP_ID}.desktop)
configure_file(${CMAKE_SOURCE_DIR}/dist/pairlet.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PAIRLET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/pairlet-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME pairlet.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/pairlet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pairlet developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL and libpulse are loaded when sound starts, so shlibdeps cannot see them.
# Without libpulse the sound goes through SDL, so it is only recommended
# (SDL's own package brings it anyway).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.10)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libpulse0")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
