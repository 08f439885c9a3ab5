#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace lumio {

// Incremental MD5 digest (RFC 1321). One digest per object or per Init():
// digest() pads again when called twice, so a second call gives another value.
class Md5Hash {
public:
  virtual ~Md5Hash() = default;
  virtual void init() = 0;
  virtual void update(const uint8_t *input, uint32_t length) = 0;
  virtual void update(const QString &input) = 0; // its UTF-8 bytes
  virtual std::array<uint8_t, 16> digest() = 0;
  virtual QString toString() = 0; // digest() as 32 upper-case hex digits
  virtual QString toGuid() = 0;   // digest() as {8-4-4-4-12}, digest byte order
};

class Md5 final : public Md5Hash {
public:
  Md5();
  void init() override;
  void update(const uint8_t *input, uint32_t length) override;
  void update(const QString &input) override;
  std::array<uint8_t, 16> digest() override;
  QString toString() override;
  QString toGuid() override;

private:
  void transform(const uint8_t *block);

  std::array<uint32_t, 4> contextState_{};
  std::array<uint32_t, 2> contextCount_{}; // bits fed, low word first
  std::array<uint8_t, 64> contextBuffer_{};
};

std::unique_ptr<Md5Hash> createMd5();

// The digest of text's UTF-8 bytes as 32 lower-case hexadecimal digits.
QString md5Hex(const QString &text);

} // namespace lumio
