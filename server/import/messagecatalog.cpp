/*
 * Parses the bytes of a compiled gettext catalog and splits message text into words. CatalogBytes
 * settles the byte order from the first word when constructed, then makes bounds-checked reads
 * that throw on damaged input. readMessageCatalog walks the tables of originals and translations
 * in step, where the same index gives a message and its translation. wordsOfText is separate and
 * needs no catalog.
 */
#include "messagecatalog.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace lumio::server {

namespace {

constexpr std::uint32_t Magic = 0x950412de;

class CatalogBytes {
public:
  explicit CatalogBytes(std::string_view bytes) : bytes_(bytes) {
    const std::uint32_t magic = word(0, false);
    if (magic == Magic)
      swapped_ = false;
    else if (magic == 0xde120495)
      swapped_ = true;
    else
      throw std::runtime_error("not a message catalog");
  }

  // The 32-bit word at a byte offset, in the catalog's byte order.
  std::uint32_t at(std::uint64_t offset) const { return word(offset, swapped_); }

  // The string of a table entry (its length, then its offset).
  std::string_view string(std::uint64_t entry) const {
    const std::uint64_t length = at(entry);
    const std::uint64_t offset = at(entry + 4);
    // The length is compared with what remains after the offset, so no sum can overflow; the first
    // test keeps the subtraction from wrapping.
    if (offset > bytes_.size() || length > bytes_.size() - offset)
      throw std::runtime_error("message catalog string out of the file");
    return bytes_.substr(offset, length);
  }

private:
  std::uint32_t word(std::uint64_t offset, bool swapped) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 4)
      throw std::runtime_error("message catalog cut short");
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Swapped, the bytes are taken from the last: 00 00 00 05 reads as 5, and unswapped as
      // 0x05000000, whatever the machine's own order.
      const auto byte = std::uint32_t(static_cast<unsigned char>(bytes_[offset + (swapped ? 3 - i : i)]));
      value |= byte << (8 * i);
    }
    return value;
  }

  std::string_view bytes_;
  bool swapped_ = false;
};

// Up to the first NUL: a message's singular, a translation's first form.
std::string_view firstPart(std::string_view text) { return text.substr(0, text.find('\0')); }

} // namespace

std::vector<CatalogMessage> readMessageCatalog(std::string_view bytes) {
  const CatalogBytes catalog(bytes);
  // The upper 16 bits hold the major revision; 0 and 1 pass, whatever the minor one.
  if (catalog.at(4) >> 16 > 1)
    throw std::runtime_error("message catalog of an unknown revision");
  const std::uint64_t count = catalog.at(8);
  const std::uint64_t originals = catalog.at(12);
  const std::uint64_t translations = catalog.at(16);
  // Each message needs an 8-byte entry in a table, so a larger count is refused before the loop
  // starts.
  if (count > bytes.size() / 8)
    throw std::runtime_error("message catalog with more messages than bytes");
  std::vector<CatalogMessage> messages;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::string_view original = firstPart(catalog.string(originals + 8 * i));
    const std::string_view translation = firstPart(catalog.string(translations + 8 * i));
    std::string_view context;
    if (const auto end = original.find('\x04'); end != std::string_view::npos) {
      context = original.substr(0, end);
      original.remove_prefix(end + 1);
    }
    if (!original.empty() && !translation.empty())
      messages.push_back({std::string(context), std::string(original), std::string(translation)});
  }
  return messages;
}

std::vector<std::string> wordsOfText(const std::string &text) {
  // A hyphen between letters joins one word (plate-forme, not plate and forme).
  static const QRegularExpression word(QStringLiteral("\\p{L}+(?:-\\p{L}+)*"));
  std::vector<std::string> words;
  // Digits end a word: utf-8 gives utf, as a joining hyphen must stand before a letter.
  for (auto match = word.globalMatch(QString::fromStdString(text).toLower()); match.hasNext();)
    words.push_back(match.next().captured().toStdString());
  return words;
}

} // namespace lumio::server
