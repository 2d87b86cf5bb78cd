// The table class of strandtab: PC steel strand.
#include "pcsteel_builds.h"

CStrandKikaku::CStrandKikaku() : CPCSteelKikaku(kPatterns) {}
const char* CStrandKikaku::GetDataName() const { return "PCKou"; }
const char* CStrandKikaku::GetNameFileName() const { return "pckoname"; }
const char* CStrandKikaku::GetKindCaption() const { return "PC鋼より線"; }
