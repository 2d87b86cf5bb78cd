#pragma once
// An allowable-stress library on the shared editor fixture, on a copy of the
// sample folder, pattern 0.
#include <gtest/gtest.h>

#include "table_editor_fixture.h"

class AllowEditorTest : public TableEditorTest {
 protected:
  void Open(const char* library_name) { OpenOnSamples(library_name); }
};

namespace allow_view {

using editor_view::Column;
using editor_view::Control;
using editor_view::HasControl;
using editor_view::Row;

}  // namespace allow_view
