# Build rules shared by every folder of the suite.

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(SUITE_SANITIZE)
  # A sanitizer report must fail the run, so nothing recovers.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The programs' texts are single-byte: Windows-1252 in the Windows builds,
# code page 850 in the DOS builds. Sources stay UTF-8.
function(suite_windows_charset target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP1252)
endfunction()

function(suite_dos_charset target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP850)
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
  else()
    suite_windows_charset(${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SUITE_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp")
endfunction()

# Every header is included by its path from the top of the repository.
include_directories(${PROJECT_SOURCE_DIR})
