// open + fstat + read + close, nothing more.
#include "bare_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace bench {

std::size_t BareRead(const char* path, void* buffer, std::size_t capacity) {
  const int fd = open(path, O_RDONLY);
  if (fd < 0) return 0;
  struct stat st;
  ssize_t n = -1;
  // The smaller of file size and capacity keeps the read inside buffer; when fstat fails, n stays
  // -1 and the caller gets 0.
  if (fstat(fd, &st) == 0) n = read(fd, buffer, std::min(std::size_t(st.st_size), capacity));
  close(fd);
  return n > 0 ? std::size_t(n) : 0;
}

}  // namespace bench
