# Compiles (-fsyntax-only) one share of the sources of a clang build tree's compile_commands.json,
# so a source that clang refuses fails the tests even though the test build uses g++.
#   cmake -DCOMMANDS=<tree>/compile_commands.json -DSHARD=<i> -DSHARDS=<n> -P clang_compiles.cmake
# checks the entries whose index leaves <i> when divided by <n>. Prints what clang says about each
# source and fails when it refuses any.
file(READ ${COMMANDS} entries)
string(JSON count LENGTH "${entries}")
math(EXPR last "${count} - 1")
set(refused)
foreach(index RANGE ${SHARD} ${last} ${SHARDS})
  string(JSON command GET "${entries}" ${index} command)
  string(JSON directory GET "${entries}" ${index} directory)
  string(JSON source GET "${entries}" ${index} file)
  separate_arguments(command UNIX_COMMAND "${command}")
  # Only the front end: parsing and template instantiation are where the compilers part ways.
  execute_process(COMMAND ${command} -fsyntax-only WORKING_DIRECTORY ${directory}
    RESULT_VARIABLE status ERROR_VARIABLE complaints)
  if(complaints)
    message("${complaints}")  # a warning of clang's own too
  endif()
  if(NOT status EQUAL 0)
    list(APPEND refused ${source})
  endif()
endforeach()
if(refused)
  list(JOIN refused "\n  " refused)
  message(FATAL_ERROR "clang does not compile:\n  ${refused}")
endif()
