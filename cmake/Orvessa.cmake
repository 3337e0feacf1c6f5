# Build helpers shared by every folder: one for a subsystem's libraries, one for its tests.
#
# A subsystem folder makes two libraries:
# - its core library, `orv_<folder>_core`, of the files under `src/<folder>/core/`: the rules
#   (posting, tax, totals, rounding, valuation, saves, stores). It links Qt Core and Gui and
#   other core libraries only, never Qt Widgets, so a widget header or a screen header included
#   there fails the build;
# - its screen library, `orv_<folder>`, of the files in `src/<folder>/` itself: the screens,
#   dialogs and prints. It links its own core library.
# A folder that is all rules (data, platform) is one core library (CORE). See
# docs/architecture.md for the graph of the libraries.

set(ORVESSA_CORE_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/checkcoreincludes.cmake)
set(ORVESSA_CORE_FOLDERS_FILE ${CMAKE_BINARY_DIR}/orvessa-core-folders.txt)
# What no core library may reach, directly or through another library.
set(ORVESSA_WIDGET_TARGETS Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::Test)

# One static library of every source file in `dir`; folders add files without touching CMake.
# Headers are included from the source root: #include "data/dclass.h".
function(_orvessa_library name dir deps)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$|\\.h$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(NOT cpp)
    # A folder with nothing built yet: an empty interface, so dependants link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${deps})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${deps})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# Marks a library of rules: its link closure is checked once every library is known
# (orvessa_check_core_libraries), and each build checks what its files include.
function(_orvessa_mark_core name dir)
  set_property(GLOBAL APPEND PROPERTY ORVESSA_CORE_LIBRARIES ${name})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${dir})
  set_property(GLOBAL APPEND PROPERTY ORVESSA_CORE_FOLDERS ${folder})
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  get_target_property(sources ${name} SOURCES)
  string(REPLACE ";" "|" joined "${sources}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=${name} -DSOURCES=${joined}
            -DFOLDERS_FILE=${ORVESSA_CORE_FOLDERS_FILE} -DSTAMP=${stamp} -P ${ORVESSA_CORE_CHECK_SCRIPT}
    DEPENDS ${sources} ${ORVESSA_CORE_CHECK_SCRIPT} ${ORVESSA_CORE_FOLDERS_FILE}
    COMMENT "Checking that ${name} includes rules only"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

# orvessa_add_library(<name> [CORE] [DEPS <targets>...] [CORE_DEPS <targets>...])
# The libraries of the calling folder. With CORE the whole folder is one core library named
# <name>, linking DEPS. Otherwise the folder's files make <name>, linking DEPS, and the files
# of its core/ folder (when there is one) make <name>_core, linking CORE_DEPS; <name> links
# <name>_core.
function(orvessa_add_library name)
  cmake_parse_arguments(ARG "CORE" "" "DEPS;CORE_DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_CORE)
    _orvessa_library(${name} ${dir} "${ARG_DEPS}")
    _orvessa_mark_core(${name} ${dir})
    return()
  endif()
  set(deps ${ARG_DEPS})
  if(IS_DIRECTORY ${dir}/core)
    _orvessa_library(${name}_core ${dir}/core "${ARG_CORE_DEPS}")
    _orvessa_mark_core(${name}_core ${dir}/core)
    list(PREPEND deps ${name}_core)
  elseif(ARG_CORE_DEPS)
    message(FATAL_ERROR "${name}: CORE_DEPS given but ${dir}/core does not exist")
  endif()
  _orvessa_library(${name} ${dir} "${deps}")
endfunction()

# The first widget target or screen library that `target` reaches through its links, as the
# chain of targets that leads to it ("orv_x_core -> orv_y -> Qt6::Widgets"); "" when none.
function(_orvessa_widget_path target cores out)
  get_property(seen GLOBAL PROPERTY _ORVESSA_SEEN)
  if(target IN_LIST seen)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _ORVESSA_SEEN ${target})
  set(links "")
  get_target_property(kind ${target} TYPE)
  if(NOT kind STREQUAL "INTERFACE_LIBRARY")
    get_target_property(own ${target} LINK_LIBRARIES)
    if(own)
      list(APPEND links ${own})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link ${links})
    if(link MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(link ${CMAKE_MATCH_1})
    endif()
    if(link MATCHES "^\\$<" OR NOT TARGET ${link})
      continue()
    endif()
    if(link IN_LIST ORVESSA_WIDGET_TARGETS OR (link MATCHES "^orv_" AND NOT link IN_LIST cores))
      set(${out} "${target} -> ${link}" PARENT_SCOPE)
      return()
    endif()
    _orvessa_widget_path(${link} "${cores}" below)
    if(below)
      set(${out} "${target} -> ${below}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Called once every library is defined: fails the configuration when a core library links
# Qt Widgets (or Print Support, Charts) or a screen library, directly or through another
# library, and writes the list of core folders that the include check reads.
function(orvessa_check_core_libraries)
  get_property(cores GLOBAL PROPERTY ORVESSA_CORE_LIBRARIES)
  foreach(core ${cores})
    set_property(GLOBAL PROPERTY _ORVESSA_SEEN "")
    _orvessa_widget_path(${core} "${cores}" path)
    if(path)
      message(FATAL_ERROR "${core} is a core library and may not link widgets or screens: ${path}")
    endif()
  endforeach()
  get_property(folders GLOBAL PROPERTY ORVESSA_CORE_FOLDERS)
  list(SORT folders)
  string(REPLACE ";" "\n" text "${folders}\n")
  set(old "")
  if(EXISTS ${ORVESSA_CORE_FOLDERS_FILE})
    file(READ ${ORVESSA_CORE_FOLDERS_FILE} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${ORVESSA_CORE_FOLDERS_FILE} "${text}")
  endif()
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
