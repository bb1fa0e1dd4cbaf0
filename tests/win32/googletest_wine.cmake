# GoogleTest for the Windows cross build. The library is compiled with mingw-w64 from
# Debian's sources (the packaged libraries are Linux ones) and gives the same GTest::
# targets. Each suite runs under Wine as one test, in the run's Wine session (the
# fixture "wine", tests/win32/CMakeLists.txt).
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(googletest_source /usr/src/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources missing in ${googletest_source}: install googletest")
endif()
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
  # Their own warnings are not ours to fail on.
  target_compile_options(${target} PRIVATE -w)
endforeach()

set(wine_session ${CMAKE_BINARY_DIR}/wine-session)
set(wine_run ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${wine_session})

include(GoogleTest)
# The test list cannot be read from a Windows program at build time, so a suite is
# registered whole, wherever a folder asks for its tests to be discovered.
function(gtest_discover_tests target)
  add_test(NAME ${target} COMMAND ${wine_run} $<TARGET_FILE:${target}>)
  set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()
