# Installing the product as a system library: cmake --install BUILD --prefix PREFIX
#
#   lib/ (CMAKE_INSTALL_LIBDIR)   the eight table libraries, libnumfmt, libuikit, with their
#                                 SONAME links; pkgconfig/<library>.pc; cmake/TableLib/
#   lib/tablelib/                 the Qt backend plugin, which libuikit looks for there
#   include/tablelib/             the public headers
#   bin/tablehost                 the command-line host
#   share/tablelib/samples/       the sample table folder (demonstration data)
#
# Components: runtime (libraries, tablehost, samples), development (headers,
# the bare .so links, pkg-config files, the CMake package), qt (the plugin), so
# that the Debian packages (cmake/Package.cmake) keep a headless host free of Qt.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The deliverables of the kinds that are built (the test kind's library is none).
set(installed_libraries "")
foreach(lib hbeamtab pipetab rebartab strandtab multistrandtab pcbartab concallowtab steelallowtab)
  if(TARGET ${lib})
    list(APPEND installed_libraries ${lib})
  endif()
endforeach()

# A host that links one library directly gets the headers and that library's
# LINK macro, which declares its exports (tablelib.h).
foreach(lib IN LISTS installed_libraries)
  string(TOUPPER ${lib}_LINK link_macro)
  target_include_directories(${lib} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tablelib>)
  target_compile_definitions(${lib} INTERFACE $<INSTALL_INTERFACE:${link_macro}>)
endforeach()

install(TARGETS ${installed_libraries} EXPORT TableLibTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
# uikit and numfmt come with the libraries that need them; hosts never link them.
install(TARGETS uikit numfmt
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_SKIP
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
# The plugin folder is the one libuikit looks in (kPluginSubfolder, uikit/backend_plugin.h).
if(TARGET uikit_qt)
  install(TARGETS uikit_qt LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tablelib COMPONENT qt)
endif()
install(TARGETS tablehost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tablelib
  COMPONENT development FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${PROJECT_BINARY_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tablelib/samples
  COMPONENT runtime)

# The CMake package: find_package(TableLib CONFIG) gives TableLib::hbeamtab ...
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/TableLib)
install(EXPORT TableLibTargets NAMESPACE TableLib:: DESTINATION ${package_folder} COMPONENT development)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TableLibConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/TableLibConfig.cmake ${PROJECT_BINARY_DIR}/TableLibConfigVersion.cmake
  DESTINATION ${package_folder} COMPONENT development)

# Linux only: the RUNPATH, pkg-config and the Debian packages.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

# Nothing installed keeps the build's RUNPATH. Configured for one of the
# loader's own folders (/usr: the packages) the libraries need none; anywhere
# else each finds the others relative to itself, so that the tree works under
# any prefix (cmake --install --prefix).
set(loader_folders ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
if(CMAKE_INSTALL_FULL_LIBDIR IN_LIST loader_folders)
  set(pc_prefix ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH host_to_libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(${installed_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  set_target_properties(tablehost PROPERTIES INSTALL_RPATH "$ORIGIN/${host_to_libraries}")
  # The pkg-config files likewise name the prefix relative to their own folder.
  file(RELATIVE_PATH pkgconfig_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" pc_prefix "\${pcfiledir}/${pkgconfig_to_prefix}")
endif()

# One pkg-config file a library: the headers, its LINK macro, the library.
foreach(lib IN LISTS installed_libraries)
  string(TOUPPER ${lib}_LINK link_macro)
  set(pc_file ${PROJECT_BINARY_DIR}/pkgconfig/${lib}.pc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/tablelib.pc.in ${pc_file} @ONLY)
  install(FILES ${pc_file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
endforeach()

include(${PROJECT_SOURCE_DIR}/cmake/Package.cmake)
