#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace lumio {

// Incremental MD5 digest (RFC 1321). One digest per object or per Init():
// Final() pads again when called twice, so a second call gives another value.
class IMD5 {
public:
  virtual ~IMD5() = default;
  virtual void Init() = 0;
  virtual void Update(const uint8_t *input, uint32_t length) = 0;
  virtual void Update(const QString &input) = 0; // its UTF-8 bytes
  virtual std::array<uint8_t, 16> Final() = 0;
  virtual QString AsString() = 0; // Final() as 32 upper-case hex digits
  virtual QString AsGUID() = 0;   // Final() as {8-4-4-4-12}, digest byte order
};

class TMD5 final : public IMD5 {
public:
  TMD5();
  void Init() override;
  void Update(const uint8_t *input, uint32_t length) override;
  void Update(const QString &input) override;
  std::array<uint8_t, 16> Final() override;
  QString AsString() override;
  QString AsGUID() override;

private:
  void Transform(const uint8_t *block);

  std::array<uint32_t, 4> FContextState{};
  std::array<uint32_t, 2> FContextCount{}; // bits fed, low word first
  std::array<uint8_t, 64> FContextBuffer{};
};

std::unique_ptr<IMD5> CreateMD5();

// The digest of text's UTF-8 bytes as 32 lower-case hexadecimal digits.
QString Md5Hex(const QString &text);

} // namespace lumio
