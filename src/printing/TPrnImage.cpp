/*
 * Reads and writes an image holder's component record and packs the picture it shows. A picture is
 * kept as its graphic class name plus its stored form. For bitmap and JPEG files the stored form
 * is a 4-byte little-endian length followed by the file bytes, and FromFileBytes and FileBytes
 * build and unpack that form. In the record, "Picture.Data" holds one length byte, the class name,
 * and then the stored form. ReadComponent only takes the position, the size and that blob back,
 * and skips every other property.
 */
#include "printing/TPrnImage.h"

#include <cstdint>

#include "common/Messages.h"
#include "common/ZError.h"
#include "logstore/TReader.h"
#include "logstore/TWriter.h"

namespace zurozi::printing {

TPrnPicture TPrnPicture::FromFileBytes(std::string graphicClass, std::string_view fileBytes) {
  TPrnPicture p;
  p.GraphicClass = std::move(graphicClass);
  const auto n = static_cast<std::uint32_t>(fileBytes.size());
  // Writes the length low byte first. For example, 300 bytes (0x12C) give the prefix bytes 0x2C,
  // 0x01, 0x00, 0x00.
  for (int i = 0; i < 4; ++i) p.StoredForm += static_cast<char>((n >> (8 * i)) & 0xFF);
  p.StoredForm.append(fileBytes);
  return p;
}

std::string_view TPrnPicture::FileBytes() const {
  if (StoredForm.size() < 4) return {};
  std::uint32_t n = 0;
  // Rebuilds the length from the same low-byte-first order. The cast to unsigned char keeps bytes
  // of 0x80 and above from sign-extending.
  for (int i = 0; i < 4; ++i) n |= std::uint32_t(static_cast<unsigned char>(StoredForm[i])) << (8 * i);
  std::string_view rest(StoredForm);
  rest.remove_prefix(4);
  // substr clamps to what follows the prefix, so a length larger than the stored bytes yields only
  // the bytes that are there.
  return rest.substr(0, n);
}

void TPrnImage::ReadComponent(TReader& r) {
  r.ReadSignature();
  r.ReadComponentHeader();
  r.ReadProperties([&](const std::string& name) {
    if (name == "Left") Left = r.ReadInteger();
    else if (name == "Top") Top = r.ReadInteger();
    else if (name == "Width") Width = r.ReadInteger();
    else if (name == "Height") Height = r.ReadInteger();
    else if (name == "Picture.Data") {
      const std::string data = r.ReadBinary();
      // The first byte is the class name's length. "TBitmap" gives 7, so the blob must hold at
      // least 8 bytes, and everything after byte 8 becomes the stored form.
      const std::size_t classLength = data.empty() ? 0 : static_cast<unsigned char>(data[0]);
      if (data.empty() || classLength + 1 > data.size()) throw ZError(msg::InvalidProperty());
      auto picture = std::make_shared<TPrnPicture>();
      picture->GraphicClass = data.substr(1, classLength);
      picture->StoredForm = data.substr(1 + classLength);
      Picture = std::move(picture);
    } else {
      // Unknown properties are skipped, and so are Align, AutoSize and Stretch, which this record
      // writes itself.
      r.SkipValue();
    }
    return true;
  });
  // Any child records are read past and dropped.
  r.SkipChildren();
}

void TPrnImage::WriteComponent(TWriter& w) const {
  w.WriteSignature();
  w.WriteComponentHeader("TPrnImage", "");
  w.WritePropertyName("Left");
  w.WriteInteger(Left);
  w.WritePropertyName("Top");
  w.WriteInteger(Top);
  w.WritePropertyName("Width");
  w.WriteInteger(Width);
  w.WritePropertyName("Height");
  w.WriteInteger(Height);
  w.WritePropertyName("Align");
  // Align, AutoSize and Stretch are always written with these fixed values and are never read
  // back.
  w.WriteIdent("alClient");
  w.WritePropertyName("AutoSize");
  w.WriteBoolean(true);
  if (Picture) {
    std::string data;
    // The length byte is capped at 255 to match the 255-character cut of the name below, so a
    // reader takes the same number of name bytes that were written.
    data += static_cast<char>(Picture->GraphicClass.size() > 255 ? 255 : Picture->GraphicClass.size());
    data += Picture->GraphicClass.substr(0, 255);
    data += Picture->StoredForm;
    w.WritePropertyName("Picture.Data");
    w.WriteBinary(data);
  }
  w.WritePropertyName("Stretch");
  w.WriteBoolean(true);
  // The first list end closes the properties and the second stands for an empty child list,
  // matching ReadComponent's SkipChildren.
  w.WriteListEnd();  // end of the properties
  w.WriteListEnd();  // no children
}

}  // namespace zurozi::printing
