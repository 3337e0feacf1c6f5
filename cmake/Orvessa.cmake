# Build helpers shared by every folder: one for a subsystem library, one for its tests.

# orvessa_add_library(<name> [DEPS <targets>...])
# A static library of every source file in the calling folder; folders add files without
# touching CMake. Headers are included from the source root: #include "data/dclass.h".
function(orvessa_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$|\\.h$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    # A subsystem folder with nothing built yet: an empty interface, so dependants link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# orvessa_add_tests([DEPS <targets>...] [QPA <platform>])
# One test program per test_*.cpp in the calling folder, registered with CTest under
# "<folder>.<file>". Every test runs with a fresh data folder and the offscreen Qt platform,
# so widget tests need no display; QPA gives that platform its options (a display size).
function(orvessa_add_tests)
  cmake_parse_arguments(ARG "" "QPA" "DEPS" ${ARGN})
  if(NOT ARG_QPA)
    set(ARG_QPA "offscreen")
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(target "${folder}_${base}")
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE orv_testsupport ${ARG_DEPS})
    add_test(NAME "${folder}.${base}" COMMAND ${target})
    set_tests_properties("${folder}.${base}" PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=${ARG_QPA};ORVESSA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      TIMEOUT 600)
  endforeach()
endfunction()

# orvessa_add_benchmark(<name> <source> [DEPS <targets>...])
function(orvessa_add_benchmark name src)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE benchmark::benchmark orv_testsupport ${ARG_DEPS})
endfunction()
