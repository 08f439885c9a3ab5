#include "wordreply.h"

#include "explanation.h"
#include "replyjson.h"

#include <string>

namespace lumio {

using namespace reply;

namespace {

// The length of the valid UTF-8 sequence at bytes[i], or 0.
int utf8SequenceLength(const QByteArray &bytes, qsizetype i) {
  const auto b = [&](qsizetype k) { return quint8(bytes[k]); };
  const quint8 lead = b(i);
  int length = 0;
  quint32 min = 0;
  quint32 code = 0;
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > bytes.size())
    return 0;
  for (int k = 1; k < length; ++k) {
    if ((b(i + k) & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (b(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

TWordImage readEntry(const Json &item) {
  TWordImage entry;
  entry.e.w = StringValue(Member(item, "word"));
  const QString type = StringValue(Member(item, "type"));
  if (type.isEmpty())
    throw ReplyError("\"type\" is empty");
  entry.e.t = type[0];
  entry.e.n = OptionalStringValue(Member(item, "notes"));
  entry.e.i = Int32Member(item, "id");
  entry.e.e = FormatExplanation(OptionalStringValue(Member(item, "explanation")));
  entry.e.d = OptionalStringValue(Member(item, "glyphs")).toLatin1();
  // The picture's members are read only when it has one.
  if (!IsNullValue(Member(item, "pict"))) {
    entry.h = Int32Member(item, "height");
    entry.id = Int32Member(item, "pict");
    entry.w = Int32Member(item, "width");
    entry.ext = StringValue(Member(item, "ext"));
  }
  return entry;
}

void readWord(const Json &document, WordReply &reply) {
  reply.previous = StringValue(Member(document, "previous"));
  reply.next = StringValue(Member(document, "next"));
  const ArrayItems words = CountedItems(document, "count", "words");
  const ArrayItems starts = CountedItems(document, "start", "starts");
  for (qsizetype i = 0; i < starts.count; ++i)
    reply.starts.append(StringValue(starts[i]));
  reply.entries.reserve(words.count);
  reply.translationTexts.reserve(words.count);
  for (qsizetype k = 0; k < words.count; ++k) {
    try {
      TWordImage entry = readEntry(words[k]);
      const std::string id = std::to_string(entry.e.i);
      const Json &translations = Member(document, id.c_str());
      reply.translationTexts.append(QString::fromStdString(id + '=' + translations.dump(-1, ' ', true)));
      reply.entries.append(std::move(entry));
    } catch (const ReplyError &e) {
      throw ReplyError("entry " + std::to_string(k) + ": " + e.what());
    }
  }
}

} // namespace

QString DecodeReplyBytes(const QByteArray &bytes) {
  QString text;
  text.reserve(bytes.size());
  qsizetype i = 0;
  while (i < bytes.size()) {
    // Runs of valid UTF-8 are decoded together; a stray byte is Latin-1.
    const qsizetype start = i;
    int length = 0;
    while (i < bytes.size() && (length = utf8SequenceLength(bytes, i)) > 0)
      i += length;
    if (i > start)
      text += QString::fromUtf8(bytes.constData() + start, i - start);
    if (i < bytes.size()) {
      text += QChar(char16_t(quint8(bytes[i])));
      ++i;
    }
  }
  return text;
}

bool IsSuspectReplyText(const QString &text) { return text.isEmpty() || text[0] != u'{'; }

WordReply ParseWordReply(const QString &text) {
  WordReply reply;
  try {
    const Json document = ParseFirstValue(text);
    if (!document.is_object())
      throw ReplyError("the reply is not a JSON object");
    reply.result = StringValue(Member(document, "result"));
    if (reply.result == QLatin1String("ok"))
      readWord(document, reply);
    reply.valid = true;
  } catch (const ReplyError &e) {
    WordReply failed;
    failed.failure = QString::fromUtf8(e.what());
    return failed;
  }
  return reply;
}

WordReply ReadWordReply(const QByteArray &bytes) { return ParseWordReply(DecodeReplyBytes(bytes)); }

} // namespace lumio
