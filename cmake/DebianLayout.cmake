# Run by CPack on its staging tree after the install, before packing: makes
# the .deb follow Debian policy. Other generators get the install tree as is.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

function(pairlet_move from to)
  if(NOT from STREQUAL to)
    cmake_path(GET to PARENT_PATH parent)
    file(MAKE_DIRECTORY "${usr}/${parent}")
    file(RENAME "${usr}/${from}" "${usr}/${to}")
  endif()
endfunction()

function(pairlet_gzip file)
  # -n: no name or time stamp inside, so the package builds the same twice.
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()

# Games live in /usr/games and their static data in /usr/share/games; the
# program looks there whatever the build's data folder.
pairlet_move("${CPACK_PAIRLET_BINDIR}/pairlet" games/pairlet)
pairlet_move("${CPACK_PAIRLET_DATADIR}" share/games/pairlet)
file(GLOB left "${usr}/${CPACK_PAIRLET_BINDIR}/*")
if(NOT left AND IS_DIRECTORY "${usr}/${CPACK_PAIRLET_BINDIR}")
  file(REMOVE_RECURSE "${usr}/${CPACK_PAIRLET_BINDIR}")
endif()

# As dh_strip does: the compiler's notes are of no use in a package.
if(CPACK_PAIRLET_STRIP)
  execute_process(COMMAND "${CPACK_PAIRLET_STRIP}" --remove-section=.comment --remove-section=.note
    --strip-unneeded "${usr}/games/pairlet" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip failed")
  endif()
endif()

pairlet_gzip("${usr}/${CPACK_PAIRLET_MANDIR}/man6/pairlet.6")

# The copyright file names every licence; the GPL's text is the system's
# /usr/share/common-licenses/GPL-3, so LICENSE is not shipped twice.
set(doc "${usr}/${CPACK_PAIRLET_DOCDIR}")
file(REMOVE "${doc}/LICENSE")
file(COPY "${CPACK_PAIRLET_DEBIAN_DIR}/copyright" "${CPACK_PAIRLET_DEBIAN_DIR}/changelog" DESTINATION "${doc}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A native package: its changelog is changelog.gz, not changelog.Debian.gz.
pairlet_gzip("${doc}/changelog")
