# The tests that drive real X11 windows on a private Xvfb without a window
# manager: the walks (a few screens opened and clicked) and the days (an
# edition's whole day, then its checker). Both are skipped (exit code 77)
# where Xvfb or another tool they need is missing.

# qel_add_walk(<name> SCRIPT <script> | GTEST <test target>
#              [PROGRAM] [ARGS <arg>...] [SCREENSHOTS] TIMEOUT <seconds> [COST <cost>])
# A walk: the bash script (of the current folder when the path is relative)
# or, with GTEST, the tests of that GoogleTest program that need a real X
# server (tests/ui/core/xvfb_gtest.sh; ARGS then holds the filter). PROGRAM
# puts the program first among the script's words (and registers nothing
# without the program's target), ARGS follow, SCREENSHOTS puts the
# screenshots folder of the build last. Walks and days find the tool that
# waits on the program (xvfb_settle) in QEL_XVFB_SETTLE.
function(qel_add_walk name)
  cmake_parse_arguments(Q "PROGRAM;SCREENSHOTS" "SCRIPT;GTEST;TIMEOUT;COST" "ARGS" ${ARGN})
  set(words ${Q_ARGS})
  if(Q_GTEST)
    set(script "${PROJECT_SOURCE_DIR}/tests/ui/core/xvfb_gtest.sh")
    list(PREPEND words "$<TARGET_FILE:${Q_GTEST}>")
  elseif(IS_ABSOLUTE "${Q_SCRIPT}")
    set(script "${Q_SCRIPT}")
  else()
    set(script "${CMAKE_CURRENT_SOURCE_DIR}/${Q_SCRIPT}")
  endif()
  if(Q_PROGRAM)
    if(NOT TARGET qopos)
      return()
    endif()
    list(PREPEND words "$<TARGET_FILE:qopos>")
  endif()
  if(Q_SCREENSHOTS)
    list(APPEND words "${PROJECT_BINARY_DIR}/screenshots")
  endif()
  add_test(NAME ${name} COMMAND bash "${script}" ${words})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${Q_TIMEOUT}
    ENVIRONMENT "QEL_XVFB_SETTLE=$<TARGET_FILE:xvfb_settle>")
  if(Q_COST)
    set_tests_properties(${name} PROPERTIES COST ${Q_COST})
  endif()
endfunction()

# qel_add_day(<name> <day file> BACKENDS <sqlite|mariadb>... TIMEOUT <seconds> COST <cost>)
# An edition's day: tests/app/day/run_day.sh with the day file (of the
# current folder when the path is relative), one test <name>_xvfb_<backend>
# a backend, its screenshots and kept files in the build's
# screenshots/<name>-<backend> (the name's "_" written "-"). On mariadb it
# takes the MariaDB server of the test run (fixture qel_mariadb). The card
# gateway stand-in goes to every day ("none" without its target); a day that
# needs it is skipped without it. The days are among the longest tests: their
# cost starts them first, beside the others.
function(qel_add_day name day_file)
  cmake_parse_arguments(Q "" "TIMEOUT;COST" "BACKENDS" ${ARGN})
  if(NOT TARGET qopos)
    return()
  endif()
  if(TARGET gateway_standin)
    set(standin "$<TARGET_FILE:gateway_standin>")
  else()
    set(standin none)
  endif()
  if(NOT IS_ABSOLUTE "${day_file}")
    set(day_file "${CMAKE_CURRENT_SOURCE_DIR}/${day_file}")
  endif()
  string(REPLACE "_" "-" folder "${name}")
  foreach(backend ${Q_BACKENDS})
    set(test ${name}_xvfb_${backend})
    add_test(NAME ${test}
      COMMAND bash "${PROJECT_SOURCE_DIR}/tests/app/day/run_day.sh" "${day_file}" ${backend}
              "$<TARGET_FILE:qopos>" "${standin}" "${PROJECT_BINARY_DIR}/screenshots/${folder}-${backend}")
    set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${Q_TIMEOUT} COST ${Q_COST}
      ENVIRONMENT "QEL_XVFB_SETTLE=$<TARGET_FILE:xvfb_settle>")
    if(backend STREQUAL mariadb)
      set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED qel_mariadb)
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QEL_MARIADB_PORT=${QEL_MARIADB_PORT}")
    endif()
  endforeach()
endfunction()
