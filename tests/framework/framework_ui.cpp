// The framework's test module.
#include "framework_ui.h"

TestVersionBlock::TestVersionBlock(std::string file_version) : fileVersion(std::move(file_version)) {
  strings[0] = {"FileVersion", fileVersion.c_str()};
  tables[0] = {"041104b0", strings};
  translations[0] = {0x0411, 0x04B0};
  block = {{2, 5, 0, 0}, {2, 5, 0, 0}, translations, tables};
}

// Relies on the header's member order: resources refers to tables and version, module to
// resources, and scope takes the module built before it.
FrameworkUiTest::FrameworkUiTest()
    : resources{tables, &version.block}, module("testtab", &anchor, &resources), scope(&module) {}
