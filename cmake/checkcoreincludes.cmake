# Run by the build for each core library (see Orvessa.cmake): fails when one of its files
# includes a header of a screen library or a Qt widget module, so that the rules never come to
# depend on a screen by an include that happens to compile.
#   cmake -DLIBRARY=<name> -DSOURCES=<a.cpp|a.h|...> -DFOLDERS_FILE=<file> -DSTAMP=<file> -P this
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" sources "${SOURCES}")
file(STRINGS "${FOLDERS_FILE}" folders)
set(faults "")
foreach(src ${sources})
  file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      get_filename_component(folder "${header}" DIRECTORY)
      # A header beside the file, or one of a core folder.
      if(NOT folder STREQUAL "" AND NOT folder IN_LIST folders)
        string(APPEND faults "\n  ${src}: ${header} belongs to a screen library")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(QtWidgets|QtPrintSupport|QtCharts)/")
      string(APPEND faults "\n  ${src}: ${CMAKE_MATCH_1} is a widget module")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${LIBRARY} is a core library: it includes rules only (core folders: ${folders}).${faults}")
endif()
file(TOUCH "${STAMP}")
