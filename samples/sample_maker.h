#pragma once
// What the sample makers share: reading the readable sources, writing name
// files, failing loudly. Each kind's maker (samples/<kind>/) writes its
// pattern files with the kind's own table class, so that they hold exactly
// what the library stores.
#include <string>
#include <vector>

namespace samples {

[[noreturn]] void Fail(const std::string& what);
// The lines of a UTF-8 source, without comments ('#') and blank lines.
std::vector<std::string> SourceLines(const std::string& path);
// A name file: the source's lines in code page 932, CR LF ended.
void WriteNameFile(const std::string& source, const std::string& target);
// Runs make(source folder, output folder) for the command line
// "maker SOURCE_FOLDER OUTPUT_FOLDER"; both folders end in '/'.
int RunMaker(int argc, char** argv, void (*make)(const std::string& src, const std::string& out));

}  // namespace samples
