#pragma once
// The export table of a DLL, read from the file itself (PE32+, as we build):
// each exported name with its ordinal.
#include <map>
#include <string>

std::map<std::string, int> PeExports(const std::string& path);
