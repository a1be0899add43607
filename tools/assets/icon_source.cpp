/*
 * Turns the encoded icon bitmap into the text of a C++ source file. The file holds a byte array of
 * the bitmap, a one-entry resource table keyed by the asset table's icon type and name, and a
 * BuiltInResources function that returns the table and stores its length.
 */
#include "tools/assets/icon_source.h"

#include <cstdio>

#include "tools/assets/asset_table.h"

namespace art {

std::string IconSource(const std::vector<std::uint8_t>& bmp) {
  std::string out =
      "// Written by quoltvirn_assetgen at build time: the window icon \"MAIN\",\n"
      "// the program's one built-in resource.\n"
      "#include <cstddef>\n"
      "#include <cstdint>\n\n";
  out += "#include \"platform/common/builtin_resources.h\"\n\n";
  out += "namespace {\n\nconst std::uint8_t kMainIcon[] = {";
  for (std::size_t i = 0; i < bmp.size(); ++i) {
    char hex[16];
    // Each byte becomes "0x" plus two hex digits, and every sixteenth byte starts a new indented
    // row, so each row holds sixteen bytes. The longest piece, "\n    0xff,", is ten characters,
    // which fits the buffer.
    std::snprintf(hex, sizeof hex, "%s0x%02x,", i % 16 == 0 ? "\n    " : " ", bmp[i]);
    out += hex;
  }
  out += "\n};\n\n";
  out += std::string("const plat::Resource kResources[] = {\n    {\"") + assets::kIconType + "\", \"" +
         assets::kIconName + "\", kMainIcon, sizeof kMainIcon},\n};\n\n}  // namespace\n\n";
  out +=
      "const plat::Resource* BuiltInResources(int* count) {\n"
      "  if (count) *count = static_cast<int>(sizeof kResources / sizeof kResources[0]);\n"
      "  return kResources;\n"
      "}\n";
  return out;
}

}  // namespace art
