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
if(TABLELIB_SANITIZE)
  target_compile_options(tablelib_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tablelib_flags INTERFACE -fsanitize=address,undefined)
endif()
