#pragma once
// CObject: the root of the class library's classes: polymorphic deletion and
// the run-time class (the class's name, its base, and a factory for classes
// that can be created dynamically).
#include "uikit/api.h"

class CObject;

struct UIKIT_API CRuntimeClass {
  const char* m_lpszClassName;
  CObject* (*m_pfnCreateObject)();  // null: not creatable dynamically
  const CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const;  // a new object, or null
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class UIKIT_API CObject {
 public:
  virtual ~CObject();
  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* cls) const;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(theClass) (theClass::GetThisClass())

// In the class (leaves the declarations public):
#define DECLARE_DYNAMIC(theClass)                 \
 public:                                          \
  static const CRuntimeClass* GetThisClass();     \
  const CRuntimeClass* GetRuntimeClass() const override;
#define DECLARE_DYNCREATE(theClass) \
  DECLARE_DYNAMIC(theClass)         \
  static CObject* CreateObject();

// In the class's source:
#define IMPLEMENT_RUNTIME_CLASS_(theClass, baseClass, factory)                                   \
  const CRuntimeClass* theClass::GetThisClass() {                                               \
    static const CRuntimeClass runtimeClass{#theClass, factory, baseClass::GetThisClass()};      \
    return &runtimeClass;                                                                        \
  }                                                                                              \
  const CRuntimeClass* theClass::GetRuntimeClass() const { return GetThisClass(); }
#define IMPLEMENT_DYNAMIC(theClass, baseClass) IMPLEMENT_RUNTIME_CLASS_(theClass, baseClass, nullptr)
#define IMPLEMENT_DYNCREATE(theClass, baseClass)                 \
  CObject* theClass::CreateObject() { return new theClass; }     \
  IMPLEMENT_RUNTIME_CLASS_(theClass, baseClass, &theClass::CreateObject)
