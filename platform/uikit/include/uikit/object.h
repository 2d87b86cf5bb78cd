#pragma once
// CObject: the root of the class library's classes; polymorphic deletion only.
#include "uikit/api.h"

class UIKIT_API CObject {
 public:
  virtual ~CObject();

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
