# One static library per subsystem folder: every .cpp in the folder, public headers included by
# "folder/file.h" from src/.
function(ruvo_add_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a subsystem whose work has not started yet
  endif()
  add_library(ruvo_${name} STATIC ${sources})
  target_include_directories(ruvo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ruvo_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# The properties of a test that keeps a processor busy while it runs: every test but the end-to-end
# runs, which mostly wait on the game's own pacing. With the resource file test.sh hands ctest (a
# slot of "cpus" per processor) such a test takes a slot, so the end-to-end runs, which take none,
# go on beside as many busy tests as there are processors.
set(RUVO_BUSY_TEST RESOURCE_GROUPS cpus:1)

# One test executable per subsystem: every .cpp under tests/<name>/. ctest runs it as one test,
# Unit.<name>, every case in one process: starting a sanitized process for each case, as a ctest
# test per case would, cost about ten times what the cases themselves take. A failing case is
# named in the executable's output; run it alone with --gtest_filter. SLOW names the cases (a gtest
# filter, "Suite.*:Other.Case") that take seconds; they run as Unit.<name>.slow, with the ctest
# label "slow", so `ctest -LE slow` gives a quick round.
function(ruvo_add_tests name)
  cmake_parse_arguments(ARG "" "SLOW" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(executable ruvo_${name}_tests)
  add_executable(${executable} ${sources})
  target_include_directories(${executable} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${executable} PRIVATE ${ARG_DEPENDS} ruvo_test_main GTest::gmock)
  target_compile_definitions(${executable} PRIVATE
    RUVO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    RUVO_GAME_DIR="${RUVO_GAME_DIR}")
  if(ARG_SLOW)
    add_test(NAME Unit.${name} COMMAND ${executable} --gtest_filter=-${ARG_SLOW})
    add_test(NAME Unit.${name}.slow COMMAND ${executable} --gtest_filter=${ARG_SLOW})
    set_tests_properties(Unit.${name}.slow PROPERTIES LABELS slow ${RUVO_BUSY_TEST})
  else()
    add_test(NAME Unit.${name} COMMAND ${executable})
  endif()
  set_tests_properties(Unit.${name} PROPERTIES ${RUVO_BUSY_TEST})
endfunction()
