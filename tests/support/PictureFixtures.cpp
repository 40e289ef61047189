/*
 * Writes the two test metafiles byte by byte in little-endian order: Put16 and Put32 append the
 * low byte first, WmfRecord and EmfRecord frame each record with its size, and MakeWmf and MakeEmf
 * put a header before the records, stating their sizes and counts.
 */
#include "support/PictureFixtures.h"

#include <vector>

namespace zurozi::testing {

namespace {

void Put16(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One WMF record: size in words, function, parameters.
std::string WmfRecord(int function, const std::vector<int>& words) {
  std::string r;
  // The size counts 16-bit words and includes the 3 words of size and function; {0, 0} gives 5
  // words, 10 bytes.
  Put32(r, static_cast<std::uint32_t>(3 + words.size()));
  Put16(r, function);
  for (int w : words) Put16(r, w);
  return r;
}

std::string EmfRecord(std::uint32_t type, const std::vector<std::uint32_t>& values) {
  std::string r;
  Put32(r, type);
  // The size counts bytes, 8 of them for type and size; EmfRecord(37, {1}) is 12 bytes.
  Put32(r, static_cast<std::uint32_t>(8 + 4 * values.size()));
  for (std::uint32_t v : values) Put32(r, v);
  return r;
}

}  // namespace

std::string MakeWmf(int width, int height, int unitsPerInch, std::uint32_t colour) {
  std::string records;
  records += WmfRecord(0x020B, {0, 0});                                   // SetWindowOrg
  records += WmfRecord(0x020C, {height, width});                          // SetWindowExt
  records += WmfRecord(0x02FC, {0, int(colour & 0xFFFF), int(colour >> 16), 0});  // brush
  records += WmfRecord(0x012D, {0});                                      // SelectObject
  // The corners go far corner first: width 100, height 50 gives 45, 90, 5, 10.
  records += WmfRecord(0x041B, {height * 9 / 10, width * 9 / 10, height / 10, width / 10});
  records += WmfRecord(0x0000, {});                                       // end of file
  std::string out;
  Put32(out, 0x9AC6CDD7u);
  Put16(out, 0);
  for (int v : {0, 0, width, height, unitsPerInch}) Put16(out, v);
  Put32(out, 0);
  int checksum = 0;
  // The checksum XORs the ten 16-bit words written so far, the 20 bytes before it.
  for (std::size_t i = 0; i < 20; i += 2)
    checksum ^= static_cast<unsigned char>(out[i]) | (static_cast<unsigned char>(out[i + 1]) << 8);
  Put16(out, checksum);
  Put16(out, 1);  // in memory
  Put16(out, 9);  // header words
  Put16(out, 0x0300);
  // The size in words of this 18-byte header and the records after it; the placeable part before
  // it is not counted.
  Put32(out, static_cast<std::uint32_t>((18 + records.size()) / 2));
  Put16(out, 1);  // objects
  // The brush and rectangle records are the largest, 3 words plus 4 parameters each.
  Put32(out, 7);  // largest record in words
  Put16(out, 0);
  return out + records;
}

std::string MakeEmf(int width, int height, std::uint32_t colour) {
  std::string body;
  body += EmfRecord(39, {1, 0, colour, 0});  // CreateBrushIndirect, handle 1, solid
  body += EmfRecord(37, {1});                // SelectObject
  body += EmfRecord(43, {std::uint32_t(width / 10), std::uint32_t(height / 10),
                         std::uint32_t(width * 9 / 10), std::uint32_t(height * 9 / 10)});
  body += EmfRecord(14, {0, 16, 20});        // end of file
  std::string out;
  Put32(out, 1);   // header record
  // The header as written here is 88 bytes.
  Put32(out, 88);
  for (std::uint32_t v : {0u, 0u, std::uint32_t(width - 1), std::uint32_t(height - 1)}) Put32(out, v);
  // The frame in hundredths of a millimetre.
  for (int v : {0, 0, width * 2540 / 96, height * 2540 / 96}) Put32(out, static_cast<std::uint32_t>(v));
  Put32(out, 0x464D4520u);  // " EMF"
  Put32(out, 0x10000u);
  Put32(out, static_cast<std::uint32_t>(88 + body.size()));
  // The header and four body records.
  Put32(out, 5);  // records
  Put16(out, 2);  // handles
  Put16(out, 0);
  for (std::uint32_t v : {0u, 0u, 0u, 1920u, 1080u, 508u, 286u}) Put32(out, v);
  return out + body;
}

}  // namespace zurozi::testing
