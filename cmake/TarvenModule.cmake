# Each folder of the core is one module: a static library named tarven_<name>
# built from the folder's .cpp files. The shared library `tarven` is the union
# of all modules; tests and benchmarks link the modules they exercise. Which
# module may depend on which is checked by core/tests/module_layers.
#
#   tarven_core_module(<name> [DEPENDS <module>...] [LIBS <library>...])
function(tarven_core_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target tarven_${name})
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC tarven_headers ${ARG_LIBS})
  foreach(dep IN LISTS ARG_DEPENDS)
    target_link_libraries(${target} PUBLIC tarven_${dep})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TARVEN_CORE_MODULES ${target})
endfunction()

# Adds every subfolder of `dir` that has its own CMakeLists.txt, the ones named
# after FIRST before the rest, none of those named after EXCEPT.
#
#   tarven_add_subfolders(<dir> [FIRST <subfolder>...] [EXCEPT <subfolder>...])
function(tarven_add_subfolders dir)
  cmake_parse_arguments(ARG "" "" "FIRST;EXCEPT" ${ARGN})
  file(GLOB children RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*)
  list(SORT children)
  list(REMOVE_ITEM children ${ARG_FIRST} ${ARG_EXCEPT})
  foreach(child IN LISTS ARG_FIRST children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# One GoogleTest program per test folder: core/tests/<name>/*.cpp, linked with
# tarven_<name> (when that module exists), the test support library and any
# extra libraries given.
#
#   tarven_test_program(<name> [LIBS <library>...])
function(tarven_test_program name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tarven_${name}_tests)
  add_executable(${target} ${sources})
  if(TARGET tarven_${name})
    target_link_libraries(${target} PRIVATE tarven_${name})
  endif()
  if(TARGET tarven_test_support)
    target_link_libraries(${target} PRIVATE tarven_test_support)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    TARVEN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TARVEN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
