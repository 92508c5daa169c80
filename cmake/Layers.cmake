# Each library shows its users only its own folder: the folder is linked
# into an include directory of the library's own, which goes to whoever
# links the library. An include of a folder a target does not link (an
# arrow the map in docs/DEVELOPERS.md does not draw) then fails to build.
#
# pairlet_headers(<target> <folder> [FILES <header>...]): <target>'s users
# see src/<folder>/, or only the named headers of it.
function(pairlet_headers target folder)
  cmake_parse_arguments(H "" "" "FILES" ${ARGN})
  set(dir ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${dir})
  if(H_FILES)
    file(MAKE_DIRECTORY ${dir}/${folder})
    foreach(header ${H_FILES})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder}/${header} ${dir}/${folder}/${header} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()
