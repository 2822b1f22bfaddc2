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
# runs, which mostly wait on the game's own pacing. Under `ctest --resource-spec-file` (test.sh
# gives one with a slot of "cpus" per processor) such a test takes a slot, so the end-to-end runs,
# which take none, go on beside as many busy tests as there are processors.
set(RUVO_BUSY_TEST RESOURCE_GROUPS cpus:1)

# One test executable per subsystem: every .cpp under tests/<name>/. SLOW names the cases (a
# gtest filter, "Suite.*:Other.Case") that take seconds; they carry the ctest label "slow", so
# `ctest -LE slow` gives a quick round.
function(ruvo_add_tests name)
  cmake_parse_arguments(ARG "" "SLOW" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(ruvo_${name}_tests ${sources})
  target_include_directories(ruvo_${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(ruvo_${name}_tests PRIVATE ${ARG_DEPENDS} ruvo_test_main GTest::gmock)
  target_compile_definitions(ruvo_${name}_tests PRIVATE
    RUVO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    RUVO_GAME_DIR="${RUVO_GAME_DIR}")
  if(ARG_SLOW)
    gtest_discover_tests(ruvo_${name}_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "-${ARG_SLOW}"
      PROPERTIES ${RUVO_BUSY_TEST})
    gtest_discover_tests(ruvo_${name}_tests DISCOVERY_TIMEOUT 60 TEST_FILTER "${ARG_SLOW}"
      PROPERTIES LABELS slow ${RUVO_BUSY_TEST})
  else()
    gtest_discover_tests(ruvo_${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES ${RUVO_BUSY_TEST})
  endif()
endfunction()
