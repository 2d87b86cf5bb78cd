// What the sample makers share.
#include "sample_maker.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "uikit/cp932.h"
#include "uikit/file_store.h"

namespace samples {

// Small helpers for command-line makers: RunMaker turns the two folder arguments into path
// prefixes ending in '/', and SourceLines and WriteNameFile move text between them. A failure ends
// the process with status 1 through Fail, so callers have no error results to check.
void Fail(const std::string& what) {
  std::fprintf(stderr, "sample maker: %s\n", what.c_str());
  std::exit(1);
}

std::vector<std::string> SourceLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot read " + path);
  std::vector<std::string> lines;
  // A '#' marks a comment only in the first column; an indented one is kept as data.
  for (std::string line; std::getline(in, line);)
    if (line.find_first_not_of(" \t\r") != std::string::npos && line[0] != '#') lines.push_back(line);
  return lines;
}

void WriteNameFile(const std::string& source, const std::string& target) {
  std::string text;
  // The last line gets its CR LF too.
  for (const std::string& line : SourceLines(source)) text += uikit::Utf8ToCp932(line) + "\r\n";
  if (!uikit::ReplaceFileContents(target.c_str(), text.data(), text.size())) Fail("cannot write " + target);
}

int RunMaker(int argc, char** argv, void (*make)(const std::string& src, const std::string& out)) {
  if (argc != 3) Fail("usage: maker SOURCE_FOLDER OUTPUT_FOLDER");
  make(std::string(argv[1]) + "/", std::string(argv[2]) + "/");
  return 0;
}

}  // namespace samples
