# Copies the data files beside the executable. The settings file holds the
# player's champions, so an existing one is never replaced.
file(GLOB files "${SRC}/*.wav" "${SRC}/*.ico" "${SRC}/*.bmp" "${SRC}/clues.txt")
foreach(f ${files})
  get_filename_component(name "${f}" NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${f}" "${DST}/${name}")
endforeach()
if(EXISTS "${SRC}/pairlet.ini" AND NOT EXISTS "${DST}/pairlet.ini")
  file(COPY "${SRC}/pairlet.ini" DESTINATION "${DST}")
endif()
# The shipped sound sets, each a folder of its own.
file(GLOB_RECURSE set_files RELATIVE "${SRC}/sets" "${SRC}/sets/*")
foreach(f ${set_files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${SRC}/sets/${f}" "${DST}/sets/${f}")
endforeach()
