# Packs a copy of the game's tables in which technology 2 is moved onto technology 1's tile of the
# tree: the managers load it, but the content rules refuse it, so pack_gamedata must fail, name
# the file, the line and the problem, and write no archive.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})
file(READ ${WORK}/00-technologies.txt text)
string(REPLACE "\n2,剣術,武術,0,15,0,0,90," "\n2,剣術,武術,0,15,0,0,40," broken "${text}")
if(broken STREQUAL text)
  message(FATAL_ERROR "technology 2 is no longer the record this test breaks")
endif()
file(WRITE ${WORK}/00-technologies.txt "${broken}")

file(GLOB sources ${WORK}/[0-2][0-9]-*.txt)
list(SORT sources)
execute_process(COMMAND ${PACK_GAMEDATA} ${WORK}/archive.yrt ${sources}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "pack_gamedata packed tables that break the content rules")
endif()
if(NOT errors MATCHES "00-technologies.txt line 8, field Top: the tile overlaps technology 1")
  message(FATAL_ERROR "pack_gamedata did not name the problem:\n${errors}")
endif()
if(EXISTS ${WORK}/archive.yrt)
  message(FATAL_ERROR "pack_gamedata wrote an archive of broken tables")
endif()
