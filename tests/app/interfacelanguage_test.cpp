// The interface in the user's language: which translation the system's
// languages choose, the menus and texts in each language, and English, the
// texts of the source, under the C locale.
#include "app/interfacelanguage.h"
#include "app/loginwindow.h"
#include "session/dictionarysession.h"
#include "session/spokentext.h"
#include "support/handmadewords.h"
#include "support/process.h"
#include "window/commandtable.h"
#include "window/headerpainter.h"
#include "window/mainwindow.h"
#include "window/windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcessEnvironment>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <map>

namespace lumio {
namespace {

// The macro is pasted to the literal, so it has to expand to a string literal itself. The probe is
// a separate program because it chooses its language once, from its own environment at the start;
// each environment to be tried therefore needs a new process.
const QString Probe = QStringLiteral(LUMIO_BINARY_DIR "/tests/lumio_language_probe");

// The order of the list decides, and English counts as a match that ends the search: {"en", "de"}
// gives English, while {"pt", ..., "de", ...} passes over the Portuguese entries and gives "de".
// An empty entry is passed over too, and an empty list gives English. For Serbian the first entry
// also settles the script: "sr-latin" gives "sr_Latn" although "sr-Cyrl-RS" follows it.
TEST(InterfaceLanguage, TheFirstLanguageLumioSpeaksDecidesWithEnglishLast) {
  struct Case {
    QStringList uiLanguages;
    // Empty stands for English, which needs no translation loaded.
    const char *translation;
  };
  // The lists are those QLocale::system().uiLanguages() gives in Qt 6.4 for
  // the environment in the comment.
  const Case cases[] = {
      {{"C"}, ""},                                            // LANG=C, or nothing set
      {{"de", "de-Latn-DE", "de-DE"}, "de"},                  // LANGUAGE=de
      {{"de-DE", "de-Latn-DE", "de"}, "de"},                  // LC_ALL=de_DE.UTF-8
      {{"de-AT", "de-Latn-AT"}, "de"},                        // LANG=de_AT.UTF-8
      {{"fr", "fr-Latn-FR", "fr-FR"}, "fr"},                  // LANGUAGE=fr
      {{"fr-CA", "fr-Latn-CA"}, "fr"},                        // LANG=fr_CA.UTF-8
      {{"sr", "sr-Cyrl-RS", "sr-RS"}, "sr"},                  // LANGUAGE=sr
      {{"sr-RS", "sr-Cyrl-RS", "sr"}, "sr"},                  // LANG=sr_RS.UTF-8
      {{"sr-latin", "sr-Cyrl-RS", "sr-RS", "sr"}, "sr_Latn"}, // LANGUAGE=sr@latin
      {{"sr-Latn", "sr-Latn-RS"}, "sr_Latn"},                 // LANGUAGE=sr_Latn
      {{"sr-ME", "sr-Latn-ME"}, "sr_Latn"},                   // LANG=sr_ME.UTF-8: Montenegro writes Latin
      {{"sr_RS@latin"}, "sr_Latn"},
      {{"sr-Cyrl-ME"}, "sr"},
      {{"en-US", "en-Latn-US", "en"}, ""},                                // LANG=en_US.UTF-8
      {{"sr-RS", "sr-Cyrl-RS", "sr", "en", "en-Latn-US", "en-US"}, "sr"}, // LANGUAGE=sr_RS:en
      {{"en", "de"}, ""},                                                 // English first: English
      {{"pt", "pt-Latn-BR", "pt-BR", "de", "de-Latn-DE", "de-DE"}, "de"}, // LANGUAGE=pt:de
      {{"bs-BA", "bs-Latn-BA", "bs"}, ""},                                // no translation: English
      {{"pt-BR"}, ""},
      {{}, ""},
      {{"", "fr"}, "fr"},
  };
  for (const Case &c : cases) {
    // Names the failing row by its list; the EXPECT below lets the remaining rows run after a
    // failure.
    SCOPED_TRACE(c.uiLanguages.join(u',').toStdString());
    EXPECT_EQ(translationForLanguages(c.uiLanguages), QString::fromLatin1(c.translation));
  }
}

// With "@latin" each Serbian entry is rewritten in its place: "sr-RS" and "sr-Cyrl-RS" both become
// "sr-Latn-RS", and "sr" becomes "sr-Latn". The duplicate stays, so length and order are those of
// the input. Another modifier such as "@euro", no modifier or an empty locale leaves the list as
// it was.
TEST(InterfaceLanguage, TheLatinModifierOfThePosixLocaleIsKept) {
  struct Case {
    QStringList uiLanguages;
    // The modifier may follow a character set, as in "sr_RS.UTF-8@latin".
    const char *posixLocale;
    QStringList expected;
  };
  const Case cases[] = {
      // LANG=sr_RS@latin: Qt 6.4 reads sr-RS, sr-Cyrl-RS, sr.
      {{"sr-RS", "sr-Cyrl-RS", "sr"}, "sr_RS@latin", {"sr-Latn-RS", "sr-Latn-RS", "sr-Latn"}},
      {{"sr-RS", "sr-Cyrl-RS", "sr"}, "sr_RS.UTF-8@latin", {"sr-Latn-RS", "sr-Latn-RS", "sr-Latn"}},
      {{"sr-RS", "sr-Cyrl-RS", "sr"}, "sr_RS.UTF-8", {"sr-RS", "sr-Cyrl-RS", "sr"}},
      {{"de-DE", "de-Latn-DE", "de"}, "de_DE@euro", {"de-DE", "de-Latn-DE", "de"}},
      {{"sr-RS"}, "", {"sr-RS"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.posixLocale);
    const QStringList languages = withLatinModifier(c.uiLanguages, QString::fromLatin1(c.posixLocale));
    EXPECT_EQ(languages, c.expected);
  }
  // The two steps in a row. The same list without the modifier step chooses "sr", as the test
  // above has it, so the rewriting has to come before the choice.
  EXPECT_EQ(translationForLanguages(withLatinModifier({"sr-RS", "sr-Cyrl-RS", "sr"}, "sr_RS@latin")),
            "sr_Latn");
}

// The probe's lines as name and value.
std::map<QString, QString> probeWith(const std::map<QString, QString> &locale) {
  // Begins empty instead of copying this process's environment, so that a LANG, LANGUAGE or LC_ALL
  // set on the machine running the tests cannot reach the probe and change the outcome of a case.
  QProcessEnvironment env;
  env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
  env.insert(QStringLiteral("HOME"), qEnvironmentVariable("HOME"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const auto &[name, value] : locale)
    env.insert(name, value);
  const test::ProcessResult result = test::runProgram(Probe, {}, env);
  // An EXPECT, since the ASSERT macros return without a value and so compile only in functions
  // returning void. After a failed run the map holds whatever was printed.
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  std::map<QString, QString> lines;
  // Each line is cut at its first "=" only, so a value may contain further ones. "translation="
  // gives the name with an empty value, and SkipEmptyParts drops the empty piece after the last
  // newline.
  for (const QString &line : QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts))
    lines[line.section(u'=', 0, 0)] = line.section(u'=', 1);
  return lines;
}

// The rows also fix which variable wins: LC_ALL over LANG, LC_MESSAGES over LANG, and LANGUAGE
// even where LANG is C. An environment with none of them, or one asking only for a language
// without a translation, gives English.
TEST(InterfaceLanguage, TheEnvironmentChoosesTheLanguageOfTheMenus) {
  struct Case {
    std::map<QString, QString> locale;
    const char *translation;
    const char *firstMenuItems; // the first two items of the main menu
    const char *tray;
  };
  const Case cases[] = {
      {{{"LANG", "C"}}, "", "Change active language|Zoom", "Tessaro Dictionary"},
      {{}, "", "Change active language|Zoom", "Tessaro Dictionary"},
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "de", "Aktive Sprache wechseln|Zoom", "Tessaro-Wörterbuch"},
      {{{"LANGUAGE", "fr"}}, "fr", "Changer la langue active|Zoom", "Dictionnaire Tessaro"},
      {{{"LANGUAGE", "sr"}}, "sr", "Промени активни језик|Увећање", "Речник Tessaro"},
      {{{"LANGUAGE", "sr@latin"}}, "sr_Latn", "Promeni aktivni jezik|Uvećanje", "Rečnik Tessaro"},
      {{{"LANG", "sr_RS.UTF-8"}}, "sr", "Промени активни језик|Увећање", "Речник Tessaro"},
      {{{"LANG", "sr_RS.UTF-8@latin"}}, "sr_Latn", "Promeni aktivni jezik|Uvećanje", "Rečnik Tessaro"},
      {{{"LANG", "C"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
       "fr",
       "Changer la langue active|Zoom",
       "Dictionnaire Tessaro"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}},
       "de",
       "Aktive Sprache wechseln|Zoom",
       "Tessaro-Wörterbuch"},
      {{{"LANGUAGE", "pt_BR"}}, "", "Change active language|Zoom", "Tessaro Dictionary"},
  };
  for (const Case &c : cases) {
    QStringList names;
    for (const auto &[name, value] : c.locale)
      names << name + u'=' + value;
    SCOPED_TRACE(names.join(u' ').toStdString());
    // Not const, because operator[] inserts an empty string for a name the probe did not print. An
    // empty "translation" alone would thus look like English; the menu and tray checks below tell
    // the two apart.
    std::map<QString, QString> probe = probeWith(c.locale);
    EXPECT_EQ(probe[QStringLiteral("translation")], QString::fromLatin1(c.translation));
    // Only the beginning is compared, so items further down the menu can change without touching
    // this table.
    EXPECT_TRUE(probe[QStringLiteral("menu")].startsWith(QString::fromUtf8(c.firstMenuItems)))
        << probe[QStringLiteral("menu")].toStdString();
    EXPECT_EQ(probe[QStringLiteral("tray")], QString::fromUtf8(c.tray));
  }
}

TEST(InterfaceLanguage, UnderTheCLocaleEveryTextIsTheEnglishOfTheSource) {
  std::map<QString, QString> probe = probeWith({{QStringLiteral("LANG"), QStringLiteral("C")}});
  // The whole menu in its order, without separators and hidden items, which the probe leaves out.
  // These texts are also the keys by which Qt finds translations, so a new wording in the source
  // concerns this string and the translations alike.
  EXPECT_EQ(probe[QStringLiteral("menu")],
            "Change active language|Zoom|Theme|Navigate|Search containing|Search matched|Clear cash|"
            "Refresh word|Monitor clipboard|Hide on lost focus|Keyboard shortcuts...|On the word list|"
            "Show history|Show word list|Export for Anki...|Send to Anki|"
            "Keep history|Clear history|Help on Net|Minimize to tray|Close Tessaro");
  EXPECT_EQ(probe[QStringLiteral("tray")], "Tessaro Dictionary");
  EXPECT_EQ(probe[QStringLiteral("title")], "Lumio Dictionary By Brevant");
  // Only the frame of the text is checked, so a new version or build number does not break the
  // test.
  EXPECT_TRUE(probe[QStringLiteral("version")].startsWith(QStringLiteral("Version ")));
  EXPECT_TRUE(probe[QStringLiteral("version")].contains(QStringLiteral(" (Build ")));
}

// The window made while a translation is loaded; English again at the end.
class TranslatedWindowTest : public ::testing::Test {
protected:
  // Translators belong to the application object, which the tests of this process share. TearDown
  // runs after a failed ASSERT as well, so no language leaks into the next test.
  void TearDown() override { installTranslation(*QCoreApplication::instance(), QString()); }

  // Finds the action by its object name, at any depth below the window. The command must exist
  // there, since the pointer is used at once.
  static QString caption(const MainWindow &window, const char *command) {
    return window.findChild<QAction *>(QLatin1String(command))->text();
  }
};

TEST_F(TranslatedWindowTest, EachLanguageHasItsMenusTrayAndHeader) {
  struct Case {
    const char *translation;
    const char *clearCache, *speak, *close, *navigate, *trayTitle, *tray, *title;
  };
  const Case cases[] = {
      {"", "Clear cash", "Speek", "Close Tessaro", "Navigate", "Lumio by Brevant", "Tessaro Dictionary",
       "Lumio Dictionary By Brevant"},
      {"de", "Cache leeren", "Aussprechen", "Tessaro beenden", "Navigieren", "Lumio von Brevant",
       "Tessaro-Wörterbuch", "Lumio-Wörterbuch von Brevant"},
      {"fr", "Vider le cache", "Prononcer", "Fermer Tessaro", "Naviguer", "Lumio par Brevant",
       "Dictionnaire Tessaro", "Dictionnaire Lumio par Brevant"},
      {"sr", "Очисти кеш", "Изговори", "Затвори Tessaro", "Кретање", "Lumio – Brevant", "Речник Tessaro",
       "Речник Lumio – Brevant"},
      {"sr_Latn", "Očisti keš", "Izgovori", "Zatvori Tessaro", "Kretanje", "Lumio – Brevant",
       "Rečnik Tessaro", "Rečnik Lumio – Brevant"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.translation);
    // Comes before the window is made, the same order as in the probe. ASSERT ends the test when a
    // translation does not load, as the comparisons below would then be made in the wrong
    // language.
    ASSERT_TRUE(installTranslation(*QCoreApplication::instance(), QString::fromLatin1(c.translation)));
    // The declaration order matters: at the end of each round the window goes first, then the
    // session, the words and the model, each before the object it was made from.
    WordModel model;
    test::HandMadeWords words(model);
    DictionarySession session(words);
    MainWindow window(session);
    window.initialize();
    EXPECT_EQ(caption(window, "ClearCache"), QString::fromUtf8(c.clearCache));
    EXPECT_EQ(caption(window, "Speak"), QString::fromUtf8(c.speak));
    EXPECT_EQ(caption(window, "CloseProgram"), QString::fromUtf8(c.close));
    QStringList menus;
    // Only actions that open a submenu have a menu(). The title is looked for among all of them,
    // so the submenus may change places.
    for (const QAction *action : window.mainMenu()->actions())
      if (action->menu())
        menus << action->text();
    EXPECT_TRUE(menus.contains(QString::fromUtf8(c.navigate))) << menus.join(u'|').toStdString();
    // The title has to stay the first entry of the tray menu; on an empty menu value(0) would be a
    // null pointer.
    EXPECT_EQ(window.trayMenu()->actions().value(0)->text(), QString::fromUtf8(c.trayTitle));
    EXPECT_EQ(window.trayIcon()->toolTip(), QString::fromUtf8(c.tray));
    EXPECT_EQ(QCoreApplication::translate(HeaderTextContext, TitleText), QString::fromUtf8(c.title));
  }
}

TEST_F(TranslatedWindowTest, EveryTextHasATranslationInEveryLanguage) {
  // Every caption of the command table that is a text (not "f1" or "BkSp",
  // which no menu shows as they are) and the window's other texts read
  // differently in each language; a text added without its translations
  // fails here until `update_translations` and the translators catch up.
  const char *sameEverywhere[] = {"BkSp", "Action1", "Action2", "f1", "f2", "f3", "f4", "f5"};
  // English is left out, since its texts equal the source by definition and would fail every
  // comparison.
  for (const char *translation : {"de", "fr", "sr", "sr_Latn"}) {
    SCOPED_TRACE(translation);
    ASSERT_TRUE(installTranslation(*QCoreApplication::instance(), QString::fromLatin1(translation)));
    for (const CommandSpec &spec : commandTable()) {
      // The exemption goes by the command's name, not its caption, and qstrcmp compares the
      // characters, not the pointers.
      if (std::find_if(std::begin(sameEverywhere), std::end(sameEverywhere), [&](const char *name) {
            return qstrcmp(name, spec.name) == 0;
          }) != std::end(sameEverywhere))
        continue;
      // translate() returns the source text when it finds no translation, so equality reveals a
      // missing one. A translation that rightly reads like the English would fail too, and its
      // command then belongs in sameEverywhere.
      EXPECT_NE(QCoreApplication::translate(CommandCaptionContext, spec.caption),
                QString::fromLatin1(spec.caption))
          << spec.name;
    }
    EXPECT_NE(QCoreApplication::translate(HeaderTextContext, HintText), QString::fromLatin1(HintText));
  }
}

TEST_F(TranslatedWindowTest, ScreenReadersAndTheListSpeakTheInterfaceLanguage) {
  struct Case {
    const char *translation, *entry, *language, *zoom, *pages;
  };
  const Case cases[] = {
      {"", "Haus, noun", "German", "Zoom in", "total 12, page 1 of 3"},
      {"de", "Haus, Substantiv", "Deutsch", "Vergrößern", "insgesamt 12, Seite 1 von 3"},
      {"fr", "Haus, nom", "allemand", "Agrandir", "12 au total, page 1 sur 3"},
      {"sr", "Haus, именица", "немачки", "Увећај", "укупно 12, страна 1 од 3"},
      {"sr_Latn", "Haus, imenica", "nemački", "Uvećaj", "ukupno 12, strana 1 od 3"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.translation);
    ASSERT_TRUE(installTranslation(*QCoreApplication::instance(), QString::fromLatin1(c.translation)));
    // The headword stays as it is and only the word class is translated: u'n' is read as "noun",
    // "Substantiv" or "nom".
    EXPECT_EQ(spokenWord(test::Entry(QStringLiteral("Haus"), u'n').word), QString::fromUtf8(c.entry));
    EXPECT_EQ(spokenLanguageName(German), QString::fromUtf8(c.language));
    EXPECT_EQ(QCoreApplication::translate(CommandCaptionContext, "Zoom in"), QString::fromUtf8(c.zoom));
    // Each arg() fills the lowest numbered marker left, so 12, 1 and 3 go to %1, %2 and %3
    // wherever a translation puts them; the French text begins with the total.
    EXPECT_EQ(QCoreApplication::translate("List", "total %1, page %2 of %3").arg(12).arg(1).arg(3),
              QString::fromUtf8(c.pages));
  }
}

} // namespace
} // namespace lumio
