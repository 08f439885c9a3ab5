#include "wordreply.h"

#include "explanation.h"
#include "replyjson.h"

#include <QByteArrayView>

#include <algorithm>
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

WordEntry readEntry(const Json &item) {
  WordEntry entry;
  entry.word.text = stringValue(member(item, "word"));
  const QString type = stringValue(member(item, "type"));
  if (type.isEmpty())
    throw ReplyError("\"type\" is empty");
  entry.word.type = type[0];
  entry.word.notes = optionalStringValue(member(item, "notes"));
  entry.word.id = int32Member(item, "id");
  entry.word.detail = formatExplanation(optionalStringValue(member(item, "explanation")));
  entry.word.glyphs = optionalStringValue(member(item, "glyphs")).toLatin1();
  // The picture's members are read only when it has one.
  if (!isNullValue(member(item, "pict"))) {
    entry.pictureHeight = int32Member(item, "height");
    entry.pictureId = int32Member(item, "pict");
    entry.pictureWidth = int32Member(item, "width");
    entry.pictureExtension = stringValue(member(item, "ext"));
  }
  return entry;
}

// A JSON text of valid UTF-8 as one line of ASCII: line breaks and tabs
// (outside strings, the only place JSON allows them) become spaces, and
// every other character becomes its \u escape, as a string writer with
// ASCII output writes it.
QString asciiLine(QByteArrayView json) {
  static constexpr char Hex[] = "0123456789abcdef";
  QByteArray line;
  line.reserve(json.size());
  qsizetype i = 0;
  while (i < json.size()) {
    qsizetype run = i;
    while (run < json.size() && quint8(json[run]) < 0x80)
      ++run;
    line.append(json.sliced(i, run - i));
    i = run;
    while (run < json.size() && quint8(json[run]) >= 0x80)
      ++run;
    if (run == i)
      continue;
    for (const QChar unit : QString::fromUtf8(json.sliced(i, run - i))) {
      const char16_t u = unit.unicode();
      const char escape[] = {'\\', 'u', Hex[u >> 12], Hex[(u >> 8) & 15], Hex[(u >> 4) & 15], Hex[u & 15]};
      line.append(escape, sizeof escape);
    }
    i = run;
  }
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return QString::fromLatin1(line);
}

// An entry's id as a member name: the translation document's name.
bool isEntryId(const std::string &name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The translation document of an entry as one line of ASCII: the reply's
// own text of it, which saves writing the parsed document out again.
QString translationLine(const std::string &id, const Json &translations, const QByteArray &utf8,
                        const MemberSpans &spans) {
  if (const auto span = spans.constFind(QByteArray::fromStdString(id)); span != spans.cend())
    return QString::fromStdString(id) + u'=' +
           asciiLine(QByteArrayView(utf8).sliced(span->first, span->second));
  return QString::fromStdString(id + '=' + translations.dump(-1, ' ', true));
}

void readWord(const Json &document, const QByteArray &utf8, const MemberSpans &spans, WordReply &reply) {
  reply.previous = stringValue(member(document, "previous"));
  reply.next = stringValue(member(document, "next"));
  const ArrayItems words = countedItems(document, "count", "words");
  const ArrayItems starts = countedItems(document, "start", "starts");
  for (qsizetype i = 0; i < starts.count; ++i)
    reply.starts.append(stringValue(starts[i]));
  reply.entries.reserve(words.count);
  reply.translationTexts.reserve(words.count);
  for (qsizetype k = 0; k < words.count; ++k) {
    try {
      WordEntry entry = readEntry(words[k]);
      const std::string id = std::to_string(entry.word.id);
      const Json &translations = member(document, id.c_str());
      reply.translationTexts.append(translationLine(id, translations, utf8, spans));
      reply.entries.append(std::move(entry));
    } catch (const ReplyError &e) {
      throw ReplyError("entry " + std::to_string(k) + ": " + e.what());
    }
  }
}

} // namespace

QString decodeReplyBytes(const QByteArray &bytes) {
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

bool isSuspectReplyText(const QString &text) { return text.isEmpty() || text[0] != u'{'; }

WordReply parseWordReply(const QString &text) {
  WordReply reply;
  try {
    const QByteArray utf8 = text.toUtf8();
    // The entries' translation documents, most of a reply, are kept as the
    // reply's own text of them: they are read but not built, unless the
    // text is one whose members cannot be found in it.
    const MemberSpans spans = topLevelMemberSpans(utf8);
    const Json document = parseFirstValue(utf8, [&spans](const std::string &name) {
      return isEntryId(name) && spans.contains(QByteArray::fromStdString(name));
    });
    if (!document.is_object())
      throw ReplyError("the reply is not a JSON object");
    reply.result = stringValue(member(document, "result"));
    if (reply.result == QLatin1String("ok"))
      readWord(document, utf8, spans, reply);
    reply.valid = true;
  } catch (const ReplyError &e) {
    WordReply failed;
    failed.failure = QString::fromUtf8(e.what());
    return failed;
  }
  return reply;
}

WordReply readWordReply(const QByteArray &bytes) { return parseWordReply(decodeReplyBytes(bytes)); }

} // namespace lumio
