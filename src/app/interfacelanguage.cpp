/*
 * Picks the program's translation from the system's language settings and installs it.
 * installSystemTranslation runs the whole path: systemInterfaceLanguages lists the languages by
 * preference, translationForLanguages turns them into a name such as "de" or "sr_Latn", and
 * installTranslation loads the files of that name. An empty name means that no translator is
 * installed and the texts in the source show. The translators are children of the application and
 * are found again by their object name, so a later call replaces them.
 */
#include "interfacelanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumio {

namespace {

// The object name of the translators installInterfaceTranslation made.
constexpr char TranslatorName[] = "lumio-translation";

// One entry of uiLanguages, lower case with '-' between its parts, and its
// "@" modifier apart.
struct LanguageTag {
  QStringList parts; // "sr", "latn", "rs"
  QString modifier;  // "latin"
};

LanguageTag readTag(const QString &entry) {
  QString text = entry.trimmed().toLower();
  text.replace(u'_', u'-');
  LanguageTag tag;
  // The modifier is taken before the codeset is cut, because cutting "sr-rs.utf-8@latin" at the
  // dot first would lose "latin".
  if (const qsizetype at = text.indexOf(u'@'); at >= 0) {
    tag.modifier = text.mid(at + 1);
    text.truncate(at);
  }
  // A POSIX codeset ("sr-rs.utf-8") says nothing of the language.
  if (const qsizetype dot = text.indexOf(u'.'); dot >= 0)
    text.truncate(dot);
  tag.parts = text.split(u'-', Qt::SkipEmptyParts);
  return tag;
}

QString serbianTranslation(const LanguageTag &tag, const QString &entry) {
  // A script that is named outright decides before the region is asked.
  if (tag.modifier == QLatin1String("latin") || tag.parts.contains(QLatin1String("latn")) ||
      tag.parts.contains(QLatin1String("latin")))
    return QStringLiteral("sr_Latn");
  if (tag.modifier == QLatin1String("cyrillic") || tag.parts.contains(QLatin1String("cyrl")))
    return QStringLiteral("sr");
  // No script named: the region's script (Montenegro writes Latin).
  QString name = entry;
  name.replace(u'_', u'-');
  name = name.section(u'@', 0, 0).section(u'.', 0, 0);
  return QLocale(name).script() == QLocale::LatinScript ? QStringLiteral("sr_Latn") : QStringLiteral("sr");
}

void removeTranslators(QCoreApplication &app) {
  // findChildren returns a list of its own, so children can be deleted inside the loop.
  // Translators with another name or parent stay installed.
  for (QTranslator *translator :
       app.findChildren<QTranslator *>(QLatin1String(TranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

bool installFile(QCoreApplication &app, const QString &fileName) {
  if (!QFile::exists(fileName))
    return false;
  auto *translator = new QTranslator(&app);
  translator->setObjectName(QLatin1String(TranslatorName));
  // A translator that fails here is deleted at once, as it would otherwise stay behind as a child
  // of app.
  if (!translator->load(fileName) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

} // namespace

QString translationForLanguages(const QStringList &uiLanguages) {
  for (const QString &entry : uiLanguages) {
    const LanguageTag tag = readTag(entry);
    if (tag.parts.isEmpty())
      continue;
    const QString &language = tag.parts.first();
    // English ends the search because it needs no translation: "en", "de" gives the empty name,
    // while "it", "de" passes over Italian and gives "de".
    if (language == QLatin1String("c") || language == QLatin1String("posix") ||
        language == QLatin1String("en"))
      return {};
    if (language == QLatin1String("de") || language == QLatin1String("fr"))
      return language;
    if (language == QLatin1String("sr"))
      return serbianTranslation(tag, entry);
  }
  return {};
}

QStringList withLatinModifier(QStringList uiLanguages, const QString &posixLocale) {
  const LanguageTag locale = readTag(posixLocale);
  if (locale.modifier != QLatin1String("latin") || locale.parts.value(0) != QLatin1String("sr"))
    return uiLanguages;
  for (QString &entry : uiLanguages) {
    const LanguageTag tag = readTag(entry);
    if (tag.parts.value(0) != QLatin1String("sr") || tag.parts.contains(QLatin1String("latn")))
      continue;
    QStringList parts = tag.parts;
    parts.removeAll(QLatin1String("cyrl"));
    // Under "sr_RS@latin" the entry "sr-RS" has the parts sr, rs, which become sr, Latn, rs and
    // are joined as "sr-Latn-RS"; "sr-Cyrl-RS" ends up the same.
    parts.insert(1, QStringLiteral("Latn"));
    for (qsizetype i = 2; i < parts.size(); ++i)
      parts[i] = parts[i].toUpper(); // the region
    entry = parts.join(u'-');
  }
  return uiLanguages;
}

QStringList systemInterfaceLanguages() {
  QString posixLocale;
  // The variables are asked in the order of precedence that POSIX gives them. With LANGUAGE set,
  // posixLocale stays empty and withLatinModifier returns the list unchanged.
  if (qEnvironmentVariableIsEmpty("LANGUAGE")) {
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      posixLocale = qEnvironmentVariable(name);
      if (!posixLocale.isEmpty())
        break;
    }
  }
  return withLatinModifier(QLocale::system().uiLanguages(), posixLocale);
}

bool installTranslation(QCoreApplication &app, const QString &translation) {
  removeTranslators(app);
  if (translation.isEmpty())
    return true;
  // Qt's own texts (the standard buttons) where Qt has them for the
  // language; many installations have none, and Serbian has none at all.
  installFile(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                       translation + QStringLiteral(".qm"));
  // Installed last, since Qt searches the newest translator first. Only this file decides the
  // result; a missing Qt file does not count as a failure.
  return installFile(app, QStringLiteral(":/i18n/lumio_") + translation + QStringLiteral(".qm"));
}

// Returns the chosen name whether or not its file could be installed.
QString installSystemTranslation(QCoreApplication &app) {
  const QString translation = translationForLanguages(systemInterfaceLanguages());
  installTranslation(app, translation);
  return translation;
}

} // namespace lumio
