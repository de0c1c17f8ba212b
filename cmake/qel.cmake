# Helpers shared by the folder build files.

# The program and every test, benchmark and fuzz executable install the
# platform's file layer before their other static objects are made.
set(QEL_INSTALL_PLATFORM_FILES "${CMAKE_CURRENT_LIST_DIR}/InstallPlatformFiles.cpp")

# Adds a folder when it has a build file of its own yet.
function(qel_subdirectory dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endfunction()

# qel_library(<target> [SOURCES_GLOB <glob>...] [EXCLUDE <regex>] [DEPS <libs>...])
# A static library from the .cpp files of the current folder.
function(qel_library target)
  cmake_parse_arguments(Q "" "EXCLUDE" "SOURCES_GLOB;DEPS" ${ARGN})
  if(NOT Q_SOURCES_GLOB)
    set(Q_SOURCES_GLOB "*.cpp")
  endif()
  set(globs)
  foreach(g ${Q_SOURCES_GLOB})
    list(APPEND globs "${CMAKE_CURRENT_SOURCE_DIR}/${g}")
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  if(Q_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${Q_EXCLUDE}")
  endif()
  if(NOT srcs)
    # An empty folder still gives a target, so that dependants link.
    set(srcs "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${Q_DEPS})
endfunction()

# qel_test(<target> DEPS <libs>... [ENV <NAME=value>...] [PROPERTIES <ctest properties>...]
#          [LONG <name> <gtest filter> <cost> [<name> <gtest filter> <cost>...]])
# One GoogleTest executable from the *.cpp files of the current test folder.
# The tests each LONG filter names are one CTest test of that name and cost
# instead, started early so that they run beside the others (and beside each
# other).
# The ENV entries are set by the test executable itself when it starts (a
# value set from outside wins), since a list does not survive as one CTest
# property of discovered tests.
function(qel_test target)
  cmake_parse_arguments(Q "" "" "DEPS;ENV;PROPERTIES;LONG" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${target} ${srcs} "${PROJECT_SOURCE_DIR}/tests/qelTestEnvironment.cpp" ${QEL_INSTALL_PLATFORM_FILES})
  target_link_libraries(${target} PRIVATE ${Q_DEPS} qel_platform_files GTest::gtest GTest::gtest_main GTest::gmock)
  string(REPLACE ";" "|" qel_env "${Q_ENV}")
  target_compile_definitions(${target} PRIVATE
    QEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    QEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QEL_BUILD_DIR="${PROJECT_BINARY_DIR}"
    QEL_TEST_ENVIRONMENT="${qel_env}")
  include(GoogleTest)
  # Leaks inside system libraries' process-wide caches are not ours.
  set(lsan "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  set(filter "")
  set(long_filters "")
  while(Q_LONG)
    list(POP_FRONT Q_LONG long_name long_filter long_cost)
    list(APPEND long_filters "${long_filter}")
    add_test(NAME ${long_name} COMMAND ${target} "--gtest_filter=${long_filter}")
    set_tests_properties(${long_name} PROPERTIES ENVIRONMENT_MODIFICATION "${lsan}" ${Q_PROPERTIES}
      COST ${long_cost} TIMEOUT 1500)
  endwhile()
  if(long_filters)
    string(REPLACE ";" ":" long_filters "${long_filters}")
    set(filter TEST_FILTER "-${long_filters}")
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    ${filter}
    PROPERTIES ENVIRONMENT_MODIFICATION "${lsan}" ${Q_PROPERTIES})
endfunction()

# qel_bench(<target> DEPS <libs>...)
# One Google Benchmark executable from the *.cpp files of the current bench folder.
function(qel_bench target)
  cmake_parse_arguments(Q "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${target} ${srcs} ${QEL_INSTALL_PLATFORM_FILES})
  target_compile_definitions(${target} PRIVATE QEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${Q_DEPS} qel_platform_files benchmark::benchmark benchmark::benchmark_main)
endfunction()

# qel_fuzz(<name> <source> MAX_LEN <bytes> DEPS <libs>...)
# A libFuzzer target; CTest runs it once over its seed corpus fuzz/corpus/<name>
# and then fuzzes it briefly with inputs up to MAX_LEN bytes, so that size
# fields and long records are reached.
function(qel_fuzz name source)
  cmake_parse_arguments(Q "" "MAX_LEN" "DEPS" ${ARGN})
  if(NOT Q_MAX_LEN)
    set(Q_MAX_LEN 4096)
  endif()
  add_executable(fuzz_${name} ${source} ${QEL_INSTALL_PLATFORM_FILES})
  target_link_libraries(fuzz_${name} PRIVATE ${Q_DEPS} qel_platform_files)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_test(NAME fuzz_${name}_corpus
    COMMAND fuzz_${name} -runs=0 -max_len=${Q_MAX_LEN} "${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}")
  # New inputs go to a scratch folder of the build, never into the seed corpus.
  set(scratch "${CMAKE_CURRENT_BINARY_DIR}/found_${name}")
  file(MAKE_DIRECTORY "${scratch}")
  add_test(NAME fuzz_${name}_run
    COMMAND fuzz_${name} -max_total_time=10 -max_len=${Q_MAX_LEN} -rss_limit_mb=2048
            "-artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/" "${scratch}" "${PROJECT_SOURCE_DIR}/fuzz/corpus/${name}")
  set_tests_properties(fuzz_${name}_run PROPERTIES DEPENDS fuzz_${name}_corpus)
endfunction()
