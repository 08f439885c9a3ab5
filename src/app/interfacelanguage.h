#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace lumio {

// The interface in the user's language: menus, commands, messages, hints and
// the tray's texts. The English texts in the source are the originals;
// Serbian (Cyrillic and Latin), German and French are translations compiled
// into the program (":/i18n/lumio_<name>.qm"). Dictionary content is shown as
// the service sends it.

// The translation for the languages the user prefers, best first, as
// QLocale::uiLanguages() gives them ("de-DE", "sr-Latn-RS", "sr-latin", "C"):
// "de", "fr", "sr" (Serbian in Cyrillic), "sr_Latn" (Serbian in Latin), or
// empty for English. The first language Lumio speaks decides, English
// included; "C" is English; a language without a translation is passed over.
// Serbian is Latin when the entry names the Latin script ("sr-Latn",
// "sr@latin") or when its region writes Serbian in Latin (sr-ME), Cyrillic
// otherwise (sr, sr-RS, sr-Cyrl).
QString translationForLanguages(const QStringList &uiLanguages);

// QLocale reads LANG=sr_RS@latin as sr-RS: the "@latin" that names the
// script is lost. posixLocale is the locale name the languages came from
// (LC_ALL, LC_MESSAGES or LANG, the first one set; empty when LANGUAGE chose
// them): when it is Serbian with "@latin", the Serbian entries of
// uiLanguages become Latin ("sr-Latn-RS").
QStringList withLatinModifier(QStringList uiLanguages, const QString &posixLocale);

// The languages of this process's environment: QLocale::system()'s
// uiLanguages with the "@latin" of the POSIX locale restored.
QStringList systemInterfaceLanguages();

// Loads the translation (a result of translationForLanguages) into the
// application, and Qt's own translation for the same language where it is
// installed (for the standard buttons); none for English. Returns false when
// Lumio's own translation cannot be loaded.
bool installTranslation(QCoreApplication &app, const QString &translation);

// The same for the system's languages; returns the translation chosen.
QString installSystemTranslation(QCoreApplication &app);

} // namespace lumio
