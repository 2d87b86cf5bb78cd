// CObject and its run-time class.
#include "uikit/object.h"

CObject::~CObject() = default;

const CRuntimeClass* CObject::GetThisClass() {
  // One static object per class gives it a single address, which IsDerivedFrom compares. The null
  // base ends every walk up the chain here.
  static const CRuntimeClass runtimeClass{"CObject", nullptr, nullptr};
  return &runtimeClass;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // The walk begins with this class, so a class counts as derived from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return true;
  return false;
}
