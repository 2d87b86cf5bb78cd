// The data side of the pattern-name list: default names, the name file.
#include "pattran_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "file_helpers.h"
#include "messages.h"
#include "text_helpers.h"
#include "uikit/file_store.h"

CString DefaultPatternName(int i) {
  CString name;
  if (i < 26)
    name.Format("ﾊﾟﾀｰﾝ%c", 'A' + i);
  else
    name.Format("ﾊﾟﾀｰﾝ%d", i - 25);
  return name;
}

CPattranList::CPattranList(int count, CWnd* parent)
    : CDialog(kTemplateId, parent), m_count(std::clamp(count, 0, kMaxPatterns)) {}

CPattranList::~CPattranList() = default;

namespace {

// Reads at most limit bytes of a file; empty when it cannot be read.
std::string ReadFileStart(const char* path, std::size_t limit) {
  std::string data;
  FILE* f = std::fopen(path, "rb");
  if (!f) return data;
  data.resize(limit);
  data.resize(std::fread(data.data(), 1, limit, f));
  std::fclose(f);
  return data;
}

}  // namespace

void CPattranList::Load(CString folder, CString file_name) {
  m_path = folder + file_name;
  for (int i = 0; i < m_count; ++i) m_names[i] = DefaultPatternName(i);
  if (folder.IsEmpty() || !FileExists(m_path)) return;

  // The names are read as a text-mode reader sees them: CR LF becomes LF, and
  // each read takes one line, or its next 49 bytes when it is longer. Only the
  // beginning of the file can hold the names (two bytes per name byte at most).
  std::string raw = ReadFileStart(m_path, std::size_t(m_count) * kNameReadSize * 2 + 2);
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i)
    if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text += raw[i];

  std::size_t at = 0;
  for (int i = 0; i < m_count && at < text.size(); ++i) {
    std::size_t end = std::min(text.size(), at + (kNameReadSize - 1));
    std::size_t newline = text.find('\n', at);
    if (newline != std::string::npos && newline < end) end = newline + 1;
    char piece[kNameReadSize] = {};
    std::memcpy(piece, text.data() + at, end - at);  // a NUL inside ends the name there
    at = end;
    StripNewline(piece);
    m_names[i] = piece;
  }
}

bool CPattranList::Save() {
  std::string text;
  for (int i = 0; i < m_count; ++i) {
    text += m_names[i].str();
    text += "\r\n";
  }
  if (m_path.IsEmpty() || !uikit::ReplaceFileContents(m_path, text.data(), text.size())) {
    ShowSaveFailed(m_path);
    return false;
  }
  return true;
}

CString CPattranList::GetName(int i) const { return (i >= 0 && i < m_count) ? m_names[i] : CString(); }
