// The parts of the shared reporter that need the system's headers.
#include <unistd.h>

#include "median_ratios.h"

namespace bench {

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

}  // namespace bench
