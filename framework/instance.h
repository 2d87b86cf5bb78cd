#pragma once
// The library's one table object and its lifetime. g_pKikaku is created at
// load (library_main.cpp) and deleted at unload; the kind supplies NewKikaku.
#include "kikaku_base.h"

namespace uikit {
class Module;
}

extern CKikakuBase* g_pKikaku;

// Constructs the library's concrete table object (the kind's factory).
CKikakuBase* NewKikaku();

void CreateInstance();
// The table object, created as CreateInstance does if it is missing; null
// only when it cannot be created.
CKikakuBase* GetInstance();
void DestroyInstance();

// The library's own module, made current by every export.
const uikit::Module& ThisModule();
