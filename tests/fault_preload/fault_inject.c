/* A fault library of the tests, preloaded (LD_PRELOAD) into a driver of the
 * real libraries: it makes the Nth call of one of open, openat, read, write,
 * fsync, rename, close, flock and fstat fail, once or from then on, with the
 * error asked for. It sits outside the file layer, so it proves the libraries' handling
 * of failures without trusting the layer's own seam. Calls are counted only
 * while armed, and only those made through the dynamic symbol (the C
 * library's own inner calls are not). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#define FAULT_API __attribute__((visibility("default")))

enum { kOpen, kOpenat, kRead, kWrite, kFsync, kRename, kClose, kFlock, kFstat, kCalls };
static const char* const kNames[kCalls] = {"open",   "openat", "read",  "write", "fsync",
                                           "rename", "close",  "flock", "fstat"};

static struct {
  int call; /* the armed call, -1 for none */
  int n;    /* 1-based */
  int persistent;
  int error;
  int count; /* calls of it since armed */
  int hits;  /* calls made to fail */
} g = {-1, 0, 0, EIO, 0, 0};

FAULT_API void fault_arm(const char* call, int n, int persistent, int error) {
  g.call = -1;
  for (int i = 0; i < kCalls; ++i)
    if (strcmp(call, kNames[i]) == 0) g.call = i;
  g.n = n;
  g.persistent = persistent;
  g.error = error;
  g.count = 0;
  g.hits = 0;
}

FAULT_API void fault_disarm(void) { g.call = -1; }
FAULT_API int fault_hits(void) { return g.hits; }

/* True (errno set) when this call is to fail. */
static int Failing(int call) {
  if (g.call != call) return 0;
  ++g.count;
  if (g.count == g.n || (g.persistent && g.count > g.n)) {
    ++g.hits;
    errno = g.error;
    return 1;
  }
  return 0;
}

typedef int (*open_fn)(const char*, int, ...);
typedef int (*openat_fn)(int, const char*, int, ...);
typedef ssize_t (*read_fn)(int, void*, size_t);
typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef int (*fd_fn)(int);
typedef int (*rename_fn)(const char*, const char*);
typedef int (*flock_fn)(int, int);
typedef int (*fstat_fn)(int, struct stat*);
typedef int (*fstat64_fn)(int, struct stat64*);

/* The next definition of name: the C library's (or a sanitizer's wrapper). */
#define REAL(name, type)    \
  static type real_##name; \
  if (!real_##name) real_##name = (type)dlsym(RTLD_NEXT, #name)

static mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

FAULT_API int open(const char* path, int flags, ...) {
  REAL(open, open_fn);
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (Failing(kOpen)) return -1;
  return real_open(path, flags, mode);
}

FAULT_API int open64(const char* path, int flags, ...) {
  REAL(open64, open_fn);
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (Failing(kOpen)) return -1;
  return real_open64(path, flags, mode);
}

FAULT_API int openat(int dir, const char* path, int flags, ...) {
  REAL(openat, openat_fn);
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (Failing(kOpenat)) return -1;
  return real_openat(dir, path, flags, mode);
}

FAULT_API int openat64(int dir, const char* path, int flags, ...) {
  REAL(openat64, openat_fn);
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (Failing(kOpenat)) return -1;
  return real_openat64(dir, path, flags, mode);
}

FAULT_API ssize_t read(int fd, void* buffer, size_t size) {
  REAL(read, read_fn);
  if (Failing(kRead)) return -1;
  return real_read(fd, buffer, size);
}

FAULT_API ssize_t write(int fd, const void* buffer, size_t size) {
  REAL(write, write_fn);
  if (Failing(kWrite)) return -1;
  return real_write(fd, buffer, size);
}

FAULT_API int fsync(int fd) {
  REAL(fsync, fd_fn);
  if (Failing(kFsync)) return -1;
  return real_fsync(fd);
}

FAULT_API int rename(const char* from, const char* to) {
  REAL(rename, rename_fn);
  if (Failing(kRename)) return -1;
  return real_rename(from, to);
}

/* A failing close still frees the descriptor, as Linux's does. */
FAULT_API int close(int fd) {
  REAL(close, fd_fn);
  if (Failing(kClose)) {
    const int error = errno;
    real_close(fd);
    errno = error;
    return -1;
  }
  return real_close(fd);
}

FAULT_API int flock(int fd, int operation) {
  REAL(flock, flock_fn);
  if (Failing(kFlock)) return -1;
  return real_flock(fd, operation);
}

/* fstat and fstat64 are one call on 64-bit Linux; either name counts. */
FAULT_API int fstat(int fd, struct stat* info) {
  REAL(fstat, fstat_fn);
  if (Failing(kFstat)) return -1;
  return real_fstat(fd, info);
}

FAULT_API int fstat64(int fd, struct stat64* info) {
  REAL(fstat64, fstat64_fn);
  if (Failing(kFstat)) return -1;
  return real_fstat64(fd, info);
}
