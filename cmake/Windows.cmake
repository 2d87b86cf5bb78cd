# The Windows build (cross-built with mingw-w64, see mingw-w64-x86_64.cmake):
# what differs from the Linux build, in one place.
#
# Every DLL and program carries its own C++, GCC and winpthread runtimes
# (-static), so the DLLs need only Windows' own DLLs and ours; printf and its
# kin are MinGW's C99 ones, so number texts read as on Linux (msvcrt's own
# prints three exponent digits).
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
add_link_options(-static)

# hbeamtab.dll, uikit.dll, numfmt.dll: the names hosts load, with no "lib".
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_IMPORT_LIBRARY_PREFIX "")

# DLLs sit beside the programs that load them: Windows looks for a DLL in the
# program's folder first.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Tests and build steps run under Wine, headless, in a prefix of the build
# folder (created on first use).
set(TABLELIB_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# What the Linux build has and the Windows tree goes without: the Qt backend
# (real dialogs on Windows are the Win32 backend's), benchmarks, fuzzing.
set(TABLELIB_BENCH OFF CACHE BOOL "Build the benchmarks" FORCE)

# GoogleTest from Debian's sources, built with the cross compiler.
macro(tablelib_windows_gtest)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # GTest::gtest, GTest::gtest_main
endmacro()
