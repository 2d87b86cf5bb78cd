#pragma once
// The frame every export shares: the library's module state for the length of
// the call, the table object, and no exception across the boundary.
#include <type_traits>

#include "instance.h"
#include "uikit/module.h"

// Marks an export: a plain C function with default visibility. A DLL takes
// its exports, each at its ordinal, from the module-definition file built from
// the library's export list instead.
#if defined(_WIN32)
#define TABLE_EXPORT extern "C"
#else
#define TABLE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// Runs body(table) under the library's module state, where table is the
// library's table object as its kind's class. Returns fallback when the object
// cannot be created or the body throws (out of memory).
template <class Kind, class R, class Body>
R WithTable(R fallback, Body&& body) {
  uikit::ModuleStateScope scope(&ThisModule());
  try {
    CKikakuBase* table = GetInstance();
    if (!table) return fallback;
    return body(*static_cast<Kind*>(table));
  } catch (...) {
    return fallback;
  }
}

// The same for an export that returns nothing.
template <class Kind, class Body>
void WithTableVoid(Body&& body) {
  WithTable<Kind>(0, [&](Kind& table) {
    body(table);
    return 0;
  });
}
