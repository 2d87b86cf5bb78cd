// Reads the export directory of a PE32+ file: the DOS header's pointer to the
// PE header, the optional header's first data directory, and the name and
// ordinal tables it points to, with every offset checked against the file.
#include "pe_exports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "temp_folder.h"

namespace {

class Image {
 public:
  explicit Image(const std::string& bytes) : m_bytes(bytes) {}
  bool Has(std::size_t offset, std::size_t size) const {
    return offset <= m_bytes.size() && size <= m_bytes.size() - offset;
  }
  template <class T>
  T At(std::size_t offset) const {
    T value{};
    if (Has(offset, sizeof value)) std::memcpy(&value, m_bytes.data() + offset, sizeof value);
    return value;
  }
  std::string TextAt(std::size_t offset) const {
    if (!Has(offset, 1)) return std::string();
    return std::string(m_bytes.c_str() + offset, strnlen(m_bytes.c_str() + offset, m_bytes.size() - offset));
  }
  std::size_t size() const { return m_bytes.size(); }

 private:
  const std::string& m_bytes;
};

// The file offset of a relative virtual address, through the section table.
struct Sections {
  std::size_t table = 0;
  int count = 0;
  std::size_t FileOffset(const Image& image, std::uint32_t rva) const {
    for (int i = 0; i < count; ++i) {
      const std::size_t section = table + std::size_t(i) * 40;
      const auto virtual_size = image.At<std::uint32_t>(section + 8);
      const auto virtual_address = image.At<std::uint32_t>(section + 12);
      const auto raw_offset = image.At<std::uint32_t>(section + 20);
      if (rva >= virtual_address && rva < virtual_address + virtual_size) return raw_offset + (rva - virtual_address);
    }
    return std::size_t(-1);
  }
};

}  // namespace

std::map<std::string, int> PeExports(const std::string& path) {
  std::map<std::string, int> exports;
  const std::string bytes = ReadFileBytes(path);
  const Image image(bytes);
  const auto pe = image.At<std::uint32_t>(0x3C);
  if (image.At<std::uint16_t>(0) != 0x5A4D || image.At<std::uint32_t>(pe) != 0x00004550) {
    ADD_FAILURE() << "not a PE file: " << path;
    return exports;
  }
  const std::size_t file_header = pe + 4;
  const std::size_t optional_header = file_header + 20;
  if (image.At<std::uint16_t>(optional_header) != 0x20B) {
    ADD_FAILURE() << "not PE32+ (64-bit): " << path;
    return exports;
  }
  Sections sections;
  sections.count = image.At<std::uint16_t>(file_header + 2);
  sections.table = optional_header + image.At<std::uint16_t>(file_header + 16);
  // Data directory 0 (exports) of PE32+ sits 112 bytes into the optional header.
  const auto directory_rva = image.At<std::uint32_t>(optional_header + 112);
  const std::size_t directory = sections.FileOffset(image, directory_rva);
  if (directory_rva == 0 || !image.Has(directory, 40)) {
    ADD_FAILURE() << "no export directory: " << path;
    return exports;
  }
  const auto base = image.At<std::uint32_t>(directory + 16);
  const auto name_count = image.At<std::uint32_t>(directory + 24);
  const std::size_t names = sections.FileOffset(image, image.At<std::uint32_t>(directory + 32));
  const std::size_t ordinals = sections.FileOffset(image, image.At<std::uint32_t>(directory + 36));
  if (!image.Has(names, std::size_t(name_count) * 4) || !image.Has(ordinals, std::size_t(name_count) * 2)) {
    ADD_FAILURE() << "export tables outside the file: " << path;
    return exports;
  }
  for (std::uint32_t i = 0; i < name_count; ++i) {
    const std::string name = image.TextAt(sections.FileOffset(image, image.At<std::uint32_t>(names + i * 4)));
    exports[name] = int(base + image.At<std::uint16_t>(ordinals + i * 2));
  }
  return exports;
}
