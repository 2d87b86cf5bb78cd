#pragma once
// Fuzz input read as the editor's CSV import reads a file: piece by piece,
// each piece what one read takes (CR LF read as LF, up to and including the
// first line feed, at most kCsvLineRead bytes), cut at its first NUL and
// with its line end stripped: the lines that ImportCsvLine is handed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "list_base_dlg.h"
#include "text_helpers.h"

namespace fuzz {

// The line of the piece that starts at *at; *at moves past the piece. False
// at the end of the input.
inline bool NextCsvLine(const uint8_t* data, std::size_t size, std::size_t* at, std::string* line) {
  std::string piece;
  std::size_t i = *at;
  while (i < size && piece.size() < std::size_t(CListBaseDlg::kCsvLineRead)) {
    char c = char(data[i++]);
    if (c == '\r' && i < size && data[i] == '\n') c = char(data[i++]);
    piece.push_back(c);
    if (c == '\n') break;
  }
  *at = i;
  if (piece.empty()) return false;
  piece.push_back('\0');
  StripNewline(piece.data());
  *line = piece.c_str();
  return true;
}

// The first line of the input ("" for none).
inline std::string CsvLineAsImported(const uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  std::string line;
  NextCsvLine(data, size, &at, &line);
  return line;
}

// Every line of the input, in order.
inline std::vector<std::string> CsvLinesAsImported(const uint8_t* data, std::size_t size) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  std::string line;
  while (NextCsvLine(data, size, &at, &line)) lines.push_back(line);
  return lines;
}

}  // namespace fuzz
