#pragma once
// The per-build classes of the PC-steel libraries: one code, built three
// times, each library with its own class (and only that one):
//
//   library         class               data base  name base   patterns  kind caption
//   strandtab       CStrandKikaku       "PCKou"    "pckoname"  30        "PC鋼より線"
//   multistrandtab  CMultiStrandKikaku  "Tajyu"    "Tajuname"  10        "多重PC鋼より線"
//   pcbartab        CPCBarKikaku        "Ikei"     "Ikeiname"  10        "異形PC鋼棒"
#include "pcsteel_kikaku.h"

class CStrandKikaku : public CPCSteelKikaku {
 public:
  static constexpr int kPatterns = 30;
  CStrandKikaku();
  const char* GetDataName() const override;
  const char* GetNameFileName() const override;
  const char* GetKindCaption() const override;
};

class CMultiStrandKikaku : public CPCSteelKikaku {
 public:
  static constexpr int kPatterns = 10;
  CMultiStrandKikaku();
  const char* GetDataName() const override;
  const char* GetNameFileName() const override;
  const char* GetKindCaption() const override;
};

class CPCBarKikaku : public CPCSteelKikaku {
 public:
  static constexpr int kPatterns = 10;
  CPCBarKikaku();
  const char* GetDataName() const override;
  const char* GetNameFileName() const override;
  const char* GetKindCaption() const override;
};
