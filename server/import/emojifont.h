#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

namespace lumio::server {

// A PNG picture with its size.
struct PngPicture {
  QByteArray data;
  int width = 0;
  int height = 0;
};

// The colour bitmaps of an emoji font (the PNGs of Noto Color Emoji's CBDT
// table, loaded through FreeType with FT_LOAD_COLOR).
class EmojiFont {
public:
  // Throws std::runtime_error when the font cannot be loaded.
  explicit EmojiFont(const std::filesystem::path &file);
  ~EmojiFont();
  EmojiFont(const EmojiFont &) = delete;
  EmojiFont &operator=(const EmojiFont &) = delete;

  // The picture of an emoji of one character (a variation selector after it
  // is ignored); nothing for sequences and characters the font lacks.
  std::optional<PngPicture> picture(const QString &emoji) const;

private:
  struct Face;
  std::unique_ptr<Face> face_;
};

} // namespace lumio::server
