#pragma once
// What the fuzz targets share: a backend that answers every message box at
// once and silently (the fuzzer shows thousands a second), and a scratch
// folder where the input becomes the file a library reads.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Installs the silent backend (once); every box takes its default answer.
// A box whose text would not fit the system's 520-byte message buffers
// aborts: that is a fault the fuzzer must report.
void UseSilentBackend();

// A folder of this process, ending in '/', removed at exit.
const std::string& ScratchFolder();
// Writes data as the file name in the scratch folder; returns its path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, std::size_t size);

}  // namespace fuzz
