# The Debian packages, one a component of cmake/Install.cmake (scripts/package
# builds them: cpack -G DEB in a build configured for /usr):
#   tablelib       the libraries, tablehost and the sample folder
#   tablelib-dev   headers, pkg-config files, the CMake package
#   tablelib-qt    the Qt backend plugin: real windows, and Qt with them
# Their dependencies on other packages come from the binaries (dpkg-shlibdeps,
# which finds our own libraries in the build), those among them from the
# components' own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tablelib)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The standard-table libraries' developers")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development)
if(TARGET uikit_qt)
  list(APPEND CPACK_COMPONENTS_ALL qt)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# Each package's description: its summary line, then the text.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME tablelib)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "standard tables of Japanese structural design: the libraries
The eight shared libraries (libhbeamtab, libpipetab, librebartab, libstrandtab,
libmultistrandtab, libpcbartab, libconcallowtab, libsteelallowtab) with the
class and number libraries they share, the command-line host tablehost and a
sample table folder (demonstration data) in /usr/share/tablelib/samples.
Without tablelib-qt the editors' dialogs and message boxes go to the console.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME tablelib-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
  "standard tables of Japanese structural design: development files
The C headers in /usr/include/tablelib, a pkg-config file per library
(pkg-config --cflags --libs hbeamtab) and the CMake package
(find_package(TableLib), targets TableLib::hbeamtab ...).")
set(CPACK_DEBIAN_QT_PACKAGE_NAME tablelib-qt)
set(CPACK_DEBIAN_QT_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_QT_DEPENDS runtime)
set(CPACK_COMPONENT_QT_DESCRIPTION
  "standard tables of Japanese structural design: real windows (Qt 6)
The Qt 6 Widgets backend of the libraries' class library: the table editors,
message boxes and file dialogs in real windows when a display is there.")
include(CPack)
