#pragma once
// A PC-steel library on the shared editor fixture, on a copy of the sample
// folder, pattern 0.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pcsteel.h"
#include "table_editor_fixture.h"

// One build: its library, kind caption and first pattern file.
struct PCSteelBuild {
  const char* library;
  const char* caption;
  const char* patternFile;
};

class PCSteelEditorTest : public TableEditorTest {
 protected:
  // Ids that the queued steps address. They are protected, so the free functions in pcsteel_view
  // and TypeEntry repeat some as plain numbers; change both together.
  static constexpr UINT kMain = 6606, kEdit = 6600;
  static constexpr int kGrid = 6607, kAdd = 6610, kChange = 6611, kDelete = 6613;
  static constexpr int kName = 6612, kA = 6614, kTus = 6615, kTys = 6616;

  void Open(const PCSteelBuild& build) {
    m_build = build;
    OpenOnSamples(build.library);
  }

  // The entries of the pattern file.
  std::vector<PCSteelRecord> FileEntries() const { return ReadRecords<PCSteelRecord>(m_build.patternFile); }
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const PCSteelRecord& r : FileEntries()) names.emplace_back(r.yobina, strnlen(r.yobina, sizeof r.yobina));
    return names;
  }
  std::string File() const { return folder.Read(m_build.patternFile); }

 private:
  PCSteelBuild m_build{};
};

namespace pcsteel_view {

using editor_view::Control;
using editor_view::FocusId;
// The texts of grid column col, rows 1..n.
inline std::vector<std::string> Column(CDialog& dialog, long col) { return editor_view::Column(dialog, 6607, col); }
inline long ActiveRow(CDialog& dialog) { return editor_view::ActiveRow(dialog, 6607); }

}  // namespace pcsteel_view
