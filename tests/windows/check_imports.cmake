# The DLLs and tablehost.exe need only Windows' own DLLs and ours: the C++,
# GCC and winpthread runtimes are linked in (-static), so no libstdc++-6.dll,
# libgcc_s_seh-1.dll or libwinpthread-1.dll is ever looked for.
#   cmake -DOBJDUMP=... -DFILES=a.dll;b.dll -P check_imports.cmake
cmake_minimum_required(VERSION 3.25)
set(ours numfmt.dll uikit.dll)
set(windows KERNEL32.dll msvcrt.dll USER32.dll GDI32.dll ADVAPI32.dll COMCTL32.dll COMDLG32.dll SHELL32.dll
  OLE32.dll OLEAUT32.dll UxTheme.dll)
# DLL names are compared as Windows finds them: without regard to case.
string(TOUPPER "${ours};${windows}" allowed)
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${OBJDUMP} -p ${file} failed")
    continue()
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(line IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${line}")
    string(TOUPPER "${dll}" upper)
    if(NOT upper IN_LIST allowed)
      message(SEND_ERROR "${file} imports ${dll}")
    endif()
  endforeach()
endforeach()
