# build-windows/dist/ and its zip (target windows_dist, scripts/build-windows):
# the eleven DLLs (the Win32 backend's among them) and tablehost.exe without
# their debugging sections, the public headers, the sample folder and
# README.txt, zipped as tablelib-VERSION-win64.zip.
set(dist ${PROJECT_BINARY_DIR}/dist)
set(zip ${PROJECT_BINARY_DIR}/tablelib-${PROJECT_VERSION}-win64.zip)
get_property(table_libraries GLOBAL PROPERTY TABLELIB_LIBRARIES)
list(REMOVE_ITEM table_libraries testkindtab)  # the tests' own kind
set(binaries "")
set(shipped "")
foreach(target IN LISTS table_libraries ITEMS numfmt uikit uikit_win32 tablehost)
  list(APPEND binaries $<TARGET_FILE:${target}>)
  list(APPEND shipped ${dist}/$<TARGET_FILE_NAME:${target}>)
endforeach()
file(GLOB headers ${PROJECT_SOURCE_DIR}/include/*.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows-README.txt.in ${PROJECT_BINARY_DIR}/windows-README.txt @ONLY
  NEWLINE_STYLE CRLF)
add_custom_command(
  OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${dist}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}/include ${dist}/samples
  COMMAND ${CMAKE_COMMAND} -E copy ${binaries} ${dist}
  COMMAND ${CMAKE_STRIP} --strip-debug ${shipped}
  COMMAND ${CMAKE_COMMAND} -E copy ${headers} ${dist}/include
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/samples ${dist}/samples
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/windows-README.txt ${dist}/README.txt
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${dist} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip .
  DEPENDS ${table_libraries} numfmt uikit uikit_win32 tablehost samples ${headers} ${PROJECT_BINARY_DIR}/windows-README.txt
  COMMENT "Laying out dist/ and ${zip}"
  VERBATIM)
add_custom_target(windows_dist DEPENDS ${zip})
