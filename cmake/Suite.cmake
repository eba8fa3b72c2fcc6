# Build rules shared by every folder of the suite.

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# GCC 12 with optimisation warns of overlapping copies inside std::string's operator+ where there are
# none (GCC bug 105651); the warning says nothing of our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(SUITE_WERROR)
  add_compile_options(-Werror)
endif()

if(SUITE_SANITIZE)
  # A sanitizer report must fail the run, so nothing recovers.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  # The standard library checks its calls' preconditions too (std::clamp's bounds, indexes, empty containers),
  # which are undefined behaviour that the sanitizers do not see.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  # The instrumentation gives a test program up to a million and a half addresses to fix up, which the loader
  # does at every start of a position-independent executable: about 0.12 s of a 0.3 s start. The tests start
  # a process for each case, so this build, which is for testing only, links fixed-address executables.
  add_link_options(-no-pie)
  # The leak check stays on; only the system libraries' own leaks (cmake/lsan.supp) are not reported. Every
  # executable links the suppressions, pulled from their library by the undefined symbol.
  file(READ ${CMAKE_CURRENT_LIST_DIR}/lsan.supp SUITE_LSAN_SUPPRESSIONS)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.cpp.in ${CMAKE_BINARY_DIR}/leak_suppressions.cpp @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
  add_library(suite_leak_suppressions STATIC ${CMAKE_BINARY_DIR}/leak_suppressions.cpp)
  link_libraries(suite_leak_suppressions)
  add_link_options(LINKER:--undefined=__lsan_default_suppressions)
endif()

if(SUITE_FUZZ)
  # The fuzz targets (tests/fuzz) link the programs' own libraries, so libFuzzer's coverage instruments them
  # all; the sanitizers are on and nothing recovers.
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SUITE_FUZZ needs clang and its libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# The programs' texts are single-byte: Windows-1252 in the Windows builds,
# code page 850 in the DOS builds. Sources stay UTF-8. Clang compiles UTF-8 texts only, so the fuzz build
# keeps them so: the readers it fuzzes take bytes from their input, never from the texts.
function(suite_windows_charset target)
  if(NOT SUITE_FUZZ)
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP1252)
  endif()
endfunction()

function(suite_dos_charset target)
  if(NOT SUITE_FUZZ)
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP850)
  endif()
  target_compile_definitions(${target} PUBLIC SUITE_DOS=1)
endfunction()

# suite_test(name SOURCES a.cpp b.cpp LIBS lib... [DOS])
# One GoogleTest executable; its cases are registered with CTest one by one.
function(suite_test name)
  cmake_parse_arguments(ARG "DOS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} suite_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(ARG_DOS)
    suite_dos_charset(${name})
    set(charset dos)
  else()
    suite_windows_charset(${name})
    set(charset windows)
  endif()
  if(SUITE_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} REUSE_FROM suite_test_headers_${charset})
  endif()
  # With the sanitizers, the leak check is on for every test whatever ASAN_OPTIONS the run was given (the last
  # setting of an option wins).
  set(leak_check "")
  if(SUITE_SANITIZE)
    set(leak_check ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=1")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SUITE_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp" ${leak_check})
endfunction()

# Every header is included by its path from the top of the repository.
include_directories(${PROJECT_SOURCE_DIR})
