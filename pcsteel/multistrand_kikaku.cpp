// The table class of multistrandtab: multi-strand PC steel.
#include "pcsteel_builds.h"

CMultiStrandKikaku::CMultiStrandKikaku() : CPCSteelKikaku(kPatterns) {}
const char* CMultiStrandKikaku::GetDataName() const { return "Tajyu"; }
const char* CMultiStrandKikaku::GetNameFileName() const { return "Tajuname"; }
const char* CMultiStrandKikaku::GetKindCaption() const { return "多重PC鋼より線"; }
