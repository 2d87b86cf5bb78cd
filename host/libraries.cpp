// The strict readers of command-line words and the registry of the table
// libraries the host knows (one file each in libraries/).
#include <cerrno>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "exports.h"
#include <algorithm>
#include <vector>

namespace tablehost {

double ReadDouble(const char* word) {
  // strtod would skip leading blanks; a word with them is not a number.
  if (*word == '\0' || std::isspace(static_cast<unsigned char>(*word))) throw BadWord{word, "a number"};
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(word, &end);
  if (*end != '\0' || (errno == ERANGE && std::isinf(value))) throw BadWord{word, "a number"};
  return value;
}

int ReadInt(const char* word) {
  if (*word == '\0' || std::isspace(static_cast<unsigned char>(*word))) throw BadWord{word, "an integer"};
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(word, &end, 10);
  if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) throw BadWord{word, "an integer"};
  return int(value);
}

const Export* Library::FindExport(const std::string& export_name) const {
  for (const Export* e = exports; e != exports + export_count; ++e)
    if (export_name == e->name) return e;
  return nullptr;
}

namespace {
std::vector<const Library*>& Registry() {
  static std::vector<const Library*> libraries;
  return libraries;
}
}  // namespace

LibraryRegistration::LibraryRegistration(const Library& library) {
  auto& libraries = Registry();
  auto at = std::lower_bound(libraries.begin(), libraries.end(), &library,
                             [](const Library* a, const Library* b) { return std::string(a->name) < b->name; });
  libraries.insert(at, &library);
}

const std::vector<const Library*>& Libraries() { return Registry(); }

const Library* FindLibrary(const std::string& name) {
  for (const Library* library : Registry())
    if (name == library->name) return library;
  return nullptr;
}

}  // namespace tablehost
