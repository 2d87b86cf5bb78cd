#pragma once
// The bare work of reading a file: open, fstat, one read of its size, close.
// Out of line, so that a benchmark's own names never meet <unistd.h>'s.
#include <cstddef>

namespace bench {

// Up to capacity bytes of the file at path into buffer; the bytes read
// (0 when it cannot be read).
std::size_t BareRead(const char* path, void* buffer, std::size_t capacity);

}  // namespace bench
