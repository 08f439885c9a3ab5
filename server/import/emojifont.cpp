/*
 * Opens a font through FreeType and converts the colour bitmap of a single character into a PNG.
 * The constructor sets up the library, the face and the bitmap size in that order, as each needs
 * the one before. Each glyph that picture() loads replaces the last one in the face's only glyph
 * slot, so the pixels are copied out before it returns.
 */
#include "emojifont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QBuffer>
#include <QImage>

#include <stdexcept>

namespace lumio::server {

// Owns both handles and releases the face before the library it belongs to. The null checks matter
// when the constructor of EmojiFont throws half way, since this destructor still runs then.
struct EmojiFont::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face)
      FT_Done_Face(face);
    if (library)
      FT_Done_FreeType(library);
  }
};

EmojiFont::EmojiFont(const std::filesystem::path &file) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0)
    throw std::runtime_error("cannot start FreeType");
  if (FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0)
    throw std::runtime_error("cannot load the font " + file.string());
  // Colour bitmap fonts have fixed sizes; take the first strike.
  if (face_->face->num_fixed_sizes < 1 || FT_Select_Size(face_->face, 0) != 0)
    throw std::runtime_error(file.string() + " has no bitmap strike");
}

// Defined here because unique_ptr needs the complete Face to delete it.
EmojiFont::~EmojiFont() = default;

std::optional<PngPicture> EmojiFont::picture(const QString &emoji) const {
  const auto characters = emoji.toUcs4();
  // Counts code points, not UTF-16 units: U+2764 with U+FE0F passes, a flag made of two regional
  // indicators does not.
  if (characters.isEmpty() || (characters.size() == 2 && characters[1] != 0xFE0F) || characters.size() > 2)
    return std::nullopt;
  FT_Face face = face_->face;
  const FT_UInt glyph = FT_Get_Char_Index(face, characters[0]);
  // Index 0 is FreeType's answer for a character the font lacks.
  if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0)
    return std::nullopt;
  const FT_Bitmap &bitmap = face->glyph->bitmap;
  // FT_LOAD_COLOR can still give a grey bitmap, which the four bytes a pixel read below would
  // overrun.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0)
    return std::nullopt;
  // FreeType's BGRA bytes are premultiplied, as QImage's format expects;
  // qRgba builds each pixel independently of the byte order.
  QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_ARGB32_Premultiplied);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    // The pitch may be wider than 4 * width and is signed, so the cast keeps the product signed
    // too.
    const unsigned char *row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
    auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const unsigned char *p = row + 4 * x;
      out[x] = qRgba(p[2], p[1], p[0], p[3]);
    }
  }
  PngPicture png;
  QBuffer buffer(&png.data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    return std::nullopt;
  png.width = image.width();
  png.height = image.height();
  return png;
}

} // namespace lumio::server
