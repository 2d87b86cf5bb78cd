// The table class of pcbartab: deformed PC steel bar.
#include "pcsteel_builds.h"

CPCBarKikaku::CPCBarKikaku() : CPCSteelKikaku(kPatterns) {}
const char* CPCBarKikaku::GetDataName() const { return "Ikei"; }
const char* CPCBarKikaku::GetNameFileName() const { return "Ikeiname"; }
const char* CPCBarKikaku::GetKindCaption() const { return "異形PC鋼棒"; }
