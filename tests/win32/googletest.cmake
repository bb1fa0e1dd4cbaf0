# GoogleTest for the Windows cross build, compiled with mingw-w64 from Debian's sources
# (the packaged libraries are Linux ones). Provides the same GTest:: targets.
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
