#pragma once
// A kind's module as its library has it (the kind's dialog templates before
// the framework's), for the fuzz targets that drive a kind's dialogs: the
// hidden entry dialog that holds the CSV import's input limits, and the
// hidden main dialog of a whole import, find their templates in it.
#include "resources.h"
#include "uikit/module.h"
#include "uikit/resources.h"

namespace fuzz {

class KindModule {
 public:
  // name: the library's ("pipetab"), the application name of its boxes.
  KindModule(const char* name, const uikit::ResourceTable* kind)
      : m_tables{kind, &kFrameworkResources}, m_module(name, &m_anchor, &m_resources) {}
  KindModule(const KindModule&) = delete;
  KindModule& operator=(const KindModule&) = delete;

  const uikit::Module* get() const { return &m_module; }

 private:
  const uikit::ResourceTable* m_tables[2];
  uikit::ModuleResources m_resources{m_tables, nullptr};
  int m_anchor = 0;
  uikit::Module m_module;
};

}  // namespace fuzz
