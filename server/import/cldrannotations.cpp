/*
 * Streams through an annotations XML file and maps character sequences to the names in its tts
 * elements; the first name found for a sequence is kept.
 */
#include "cldrannotations.h"

#include <QFile>
#include <QXmlStreamReader>

#include <stdexcept>

namespace lumio::server {

std::map<std::string, std::string> readCldrNames(const std::filesystem::path &file) {
  QFile in(QString::fromStdString(file.string()));
  if (!in.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot open " + file.string());
  std::map<std::string, std::string> names;
  QXmlStreamReader xml(&in);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("annotation"))
      continue;
    // Taken before readElementText, which moves the reader on to the end tag.
    const auto attributes = xml.attributes();
    const bool spoken = attributes.value(QLatin1String("type")) == QLatin1String("tts");
    const QString characters = attributes.value(QLatin1String("cp")).toString();
    const QString name = xml.readElementText().trimmed();
    if (spoken && !characters.isEmpty() && !name.isEmpty())
      names.emplace(characters.toStdString(), name.toStdString());
  }
  // A parse error also ends the loop, so this test tells a broken file from one read to its end.
  if (xml.hasError())
    throw std::runtime_error(file.string() + ": " + xml.errorString().toStdString());
  return names;
}

} // namespace lumio::server
