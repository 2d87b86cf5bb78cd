# The recipe of a kind: its static library, and the shared libraries built
# from it. A kind's CMakeLists names only its own files and its export list.
#
#   add_table_kind(hbeam_kind hbeam_kikaku.cpp hbeam_edit_dlg.cpp ...)
#       the kind's table class, dialogs and resources, as a static library
#       that the tests link too (its folder is its include directory)
#
#   add_table_library(hbeamtab
#     EXPORTS   exports.list           # "name ordinal" per line, the library's export table
#     SOURCES   exports.cpp ...        # the kind's own exports
#     KIND      hbeam_kind
#     RESOURCES kHBeamResources        # the kind's resource table
#     RECORD_COUNT                     # the framework's GetKikakuSu
#     EDITOR                           # the framework's hyouji and EditorDisp
#     DEFINITIONS ...)                 # more compile definitions of this library
#
# The framework and the kind are compiled in with hidden visibility; only the
# names of the export list are visible (default-visibility macro in the code,
# and a version script generated from the list), and -Bsymbolic binds every
# internal reference inside the library, so eight libraries in one process
# never share a symbol.
function(add_table_kind name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC tablelib::framework PRIVATE tablelib::flags)
  tablelib_internal_library(${name})
endfunction()

function(add_table_library name)
  cmake_parse_arguments(ARG "RECORD_COUNT;EDITOR" "EXPORTS;KIND;RESOURCES" "SOURCES;DEFINITIONS" ${ARGN})
  get_filename_component(export_list ${ARG_EXPORTS} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_list})

  # The linker's export file, from the list: a version script for ELF, a
  # module-definition file with each export at its ordinal for a DLL.
  file(STRINGS ${export_list} lines REGEX "^[A-Za-z_]")
  if(WIN32)
    set(script "LIBRARY ${name}.dll\nEXPORTS\n")
  else()
    set(script "{\n  global:\n")
  endif()
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([A-Za-z_][A-Za-z0-9_]*)[ \t]+([0-9]+)" matched "${line}")
    if(NOT matched)
      message(FATAL_ERROR "${export_list}: \"${line}\" is not \"name ordinal\"")
    endif()
    if(WIN32)
      string(APPEND script "  ${CMAKE_MATCH_1} @${CMAKE_MATCH_2}\n")
    else()
      string(APPEND script "    ${CMAKE_MATCH_1};\n")
    endif()
  endforeach()
  if(WIN32)
    set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
  else()
    string(APPEND script "  local: *;\n};\n")
    set(version_script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  endif()
  file(WRITE ${version_script} "${script}")

  set(framework_sources library_main.cpp common_exports.cpp)
  if(ARG_RECORD_COUNT)
    list(APPEND framework_sources count_export.cpp)
  endif()
  if(ARG_EDITOR)
    list(APPEND framework_sources editor_exports.cpp)
  endif()
  list(TRANSFORM framework_sources PREPEND ${PROJECT_SOURCE_DIR}/framework/)
  add_library(${name} SHARED ${ARG_SOURCES} ${framework_sources})
  target_link_libraries(${name} PRIVATE ${ARG_KIND} tablelib::framework tablelib::flags)
  # The public headers' declarations carry the export attribute inside the
  # library, so that the compiler checks every export against its header.
  if(WIN32)
    # The module-definition file exports; the declarations carry no mark.
    set(export_attr "TABLELIB_EXPORT_ATTR=")
  else()
    set(export_attr "TABLELIB_EXPORT_ATTR=__attribute__((visibility(\"default\")))")
  endif()
  target_compile_definitions(${name} PRIVATE TABLELIB_NAME="${name}" TABLELIB_KIND_RESOURCES=${ARG_RESOURCES}
    "${export_attr}" ${ARG_DEFINITIONS})
  # The version block (library_main.cpp) carries the same version as the file.
  set(tweak "${PROJECT_VERSION_TWEAK}")
  if(tweak STREQUAL "")
    set(tweak 0)
  endif()
  target_compile_definitions(${name} PRIVATE
    TABLELIB_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} TABLELIB_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    TABLELIB_VERSION_PATCH=${PROJECT_VERSION_PATCH} TABLELIB_VERSION_TWEAK=${tweak})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    LINK_DEPENDS ${version_script}
    TABLELIB_EXPORT_LIST ${export_list})
  if(WIN32)
    target_sources(${name} PRIVATE ${version_script})
  else()
    target_link_options(${name} PRIVATE -Wl,--version-script=${version_script} -Wl,-Bsymbolic)
  endif()
  # Clang's sanitizer runtimes come with the program, not the library, so a
  # sanitized clang build leaves their symbols to the loader.
  if(NOT WIN32 AND NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (TABLELIB_SANITIZE OR TABLELIB_FUZZ)))
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY TABLELIB_LIBRARIES ${name})
endfunction()

define_property(TARGET PROPERTY TABLELIB_EXPORT_LIST
  BRIEF_DOCS "export list of a table library" FULL_DOCS "name and ordinal per line")

# Static libraries compiled into the table libraries share their hidden visibility.
function(tablelib_internal_library name)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# tests/, fuzz/ and bench/ mirror the kinds: each takes the folders of the
# kinds that are built, and only those.
function(add_kind_subdirectories)
  foreach(kind IN LISTS TABLELIB_KINDS)
    if(TARGET ${kind}_kind AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${kind}/CMakeLists.txt)
      add_subdirectory(${kind})
    endif()
  endforeach()
endfunction()
