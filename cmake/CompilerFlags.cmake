# Flags shared by every target of ours: warnings as errors, and the texts of the
# sources (UTF-8) compiled into code page 932, the system's own encoding.
add_library(tablelib_flags INTERFACE)
add_library(tablelib::flags ALIAS tablelib_flags)
target_compile_options(tablelib_flags INTERFACE -Wall -Wextra -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Clang has no code page 932 execution charset: its builds (fuzzing) keep the
  # texts in UTF-8, which is why no code may depend on a literal's byte length.
  target_compile_options(tablelib_flags INTERFACE -finput-charset=UTF-8 -fexec-charset=CP932)
endif()

# Sanitizer build of everything: cmake -DTABLELIB_SANITIZE=ON
option(TABLELIB_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The fuzz build (clang's libFuzzer): cmake -DTABLELIB_FUZZ=ON with clang++.
option(TABLELIB_FUZZ "Build the libFuzzer targets" OFF)
if(TABLELIB_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TABLELIB_FUZZ needs clang (CXX=clang++-14)")
endif()
set(sanitizers address,undefined)
if(TABLELIB_FUZZ)
  set(sanitizers fuzzer-no-link,address,undefined)
endif()
if(TABLELIB_SANITIZE OR TABLELIB_FUZZ)
  target_compile_options(tablelib_flags INTERFACE
    -fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tablelib_flags INTERFACE -fsanitize=address,undefined)
endif()
