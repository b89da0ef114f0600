# Every fuzz target built with the normal compiler against fuzz/SeedDriver.cpp
# as fuzz_seeds_<name>, and run once over its seeds in fuzz/corpus/<name>/ as
# a test, so that the targets keep building and running with the code. They
# take the test programs' extra compile flags.
add_library(fuzz_seed_driver OBJECT ${CMAKE_SOURCE_DIR}/fuzz/SeedDriver.cpp)
target_compile_options(fuzz_seed_driver PRIVATE ${TOKA_TEST_COMPILE_FLAGS})
file(GLOB fuzz_seed_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzz.cpp)
foreach(source ${fuzz_seed_sources})
  get_filename_component(stem ${source} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" stem ${stem})
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" stem ${stem})
  string(TOLOWER ${stem} stem)
  add_executable(fuzz_seeds_${stem} ${source} $<TARGET_OBJECTS:fuzz_seed_driver>)
  target_compile_options(fuzz_seeds_${stem} PRIVATE ${TOKA_TEST_COMPILE_FLAGS})
  target_include_directories(fuzz_seeds_${stem} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(fuzz_seeds_${stem} PRIVATE toka_logic toka_platform)
  set_target_properties(fuzz_seeds_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                      ${CMAKE_BINARY_DIR}/fuzz-seeds)
  set(seeds ${CMAKE_SOURCE_DIR}/fuzz/corpus/${stem})
  if(NOT IS_DIRECTORY ${seeds})
    message(FATAL_ERROR "fuzz target ${stem} has no seeds in ${seeds}")
  endif()
  add_test(NAME FuzzSeeds.${stem} COMMAND fuzz_seeds_${stem} ${seeds})
endforeach()
