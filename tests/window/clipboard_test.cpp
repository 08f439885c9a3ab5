// The clipboard monitor on the application's real clipboard (offscreen
// platform): which copied texts are looked up, and what is kept of them.
#include "session/clipboardrule.h"
#include "window/clipboardmonitor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace lumio;

namespace {

// Drives ClipboardMonitor through the application's QClipboard: small builders make a QMimeData,
// copy() hands it over and runs the event loop once, and the tests compare the textCopied signals
// and lastClipboardText() with a table. The cases of the first test share one monitor, so each
// starts from the text the one before it left, and their order matters. The second test builds a
// new monitor for each case, because it is about what the constructor reads. The last test calls
// ClipboardRule directly, with null content.
QMimeData *textData(const QString &text) {
  auto *data = new QMimeData;
  data->setText(text);
  return data;
}

// The text stays readable as plain text beside the hint, so a case differs from an ordinary copy
// by the hint alone, and its value ("secret" or "public") decides the outcome.
QMimeData *hintedText(const QString &text, const QByteArray &hint) {
  QMimeData *data = textData(text);
  data->setData(QString::fromLatin1(PasswordManagerHintFormat), hint);
  return data;
}

QMimeData *imageData() {
  auto *data = new QMimeData;
  QImage image(8, 8, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels; filling it gives the picture defined content.
  image.fill(Qt::red);
  data->setImageData(image);
  return data;
}

QMimeData *filesData() {
  auto *data = new QMimeData;
  // QMimeData that holds URLs also answers hasText() and text(), so this case shows that the text
  // form of a file list is not looked up.
  data->setUrls({QUrl::fromLocalFile(QStringLiteral("/home/user/notes.txt"))});
  return data;
}

// Puts data on the clipboard (which takes it over) and lets notices arrive.
void copy(QMimeData *data) {
  QGuiApplication::clipboard()->setMimeData(data);
  QCoreApplication::processEvents();
}

class ClipboardMonitorTest : public ::testing::Test {
protected:
  // The clipboard outlives a single test, so it is emptied here; otherwise the last text of one
  // test could be the start-up text of the next.
  void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(ClipboardMonitorTest, CopiedTextsTakenUpOrIgnored) {
  copy(textData(QStringLiteral("Haus"))); // on the clipboard before the program starts
  ClipboardMonitor monitor(QGuiApplication::clipboard());
  // The constructor has read the clipboard although monitoring is still off, which is why the
  // first case, "Haus" again, counts as a repeat.
  EXPECT_EQ(monitor.lastClipboardText(), QStringLiteral("Haus"));
  EXPECT_FALSE(monitor.monitorClipboard()); // off until the settings switch it on
  monitor.setMonitorClipboard(true);
  QSignalSpy copied(&monitor, &ClipboardMonitor::textCopied);

  const QString chars79(79, u'w');
  const QString chars80(80, u'w');
  // With a blank on each side these 78 characters make 80, yet they are looked up while 80 letters
  // are not: the length is judged after trimming.
  const QString chars78(78, u'v');
  struct Case {
    const char *name;
    bool monitor;
    // A function rather than a pointer, since the clipboard takes ownership of what it is given
    // and each case needs fresh data.
    std::function<QMimeData *()> data;
    // Empty means that no textCopied signal may arrive.
    std::optional<QString> lookedUp;
    QString last; // lastClipboardText afterwards
  };
  const Case cases[] = {
      {"the start-up text again", true, [] { return textData(QStringLiteral("Haus")); }, {}, "Haus"},
      {"a word", true, [] { return textData(QStringLiteral("work")); }, "work", "work"},
      {"the same text twice", true, [] { return textData(QStringLiteral("work")); }, {}, "work"},
      {"the same text with blanks around",
       true,
       [] { return textData(QStringLiteral(" work\n")); },
       {},
       "work"},
      {"text around blanks and line breaks", true,
       [] { return textData(QString::fromUtf8("\r\n  Straße \t")); }, QString::fromUtf8("Straße"),
       QString::fromUtf8("Straße")},
      {"the first text again after another", true, [] { return textData(QStringLiteral("work")); }, "work",
       "work"},
      {"control characters around", true, [] { return textData(QStringLiteral("\x01Maus\x7f\x1b")); }, "Maus",
       "Maus"},
      {"79 characters", true, [&] { return textData(chars79); }, chars79, chars79},
      {"80 characters", true, [&] { return textData(chars80); }, {}, chars79},
      {"78 characters with blanks to 80", true, [&] { return textData(u' ' + chars78 + u' '); }, chars78,
       chars78},
      {"only blanks", true, [] { return textData(QStringLiteral(" \t\r\n ")); }, {}, chars78},
      {"empty text", true, [] { return textData(QString()); }, {}, chars78},
      {"a picture", true, imageData, {}, chars78},
      {"files", true, filesData, {}, chars78},
      {"a password marked secret",
       true,
       [] { return hintedText(QStringLiteral("hunter2"), "secret"); },
       {},
       chars78},
      {"a secret word that is also a word",
       true,
       [] { return hintedText(QStringLiteral("Haus"), "secret"); },
       {},
       chars78},
      {"a password manager's text not marked secret", true,
       [] { return hintedText(QStringLiteral("Hund"), "public"); }, "Hund", "Hund"},
      {"monitor off", false, [] { return textData(QStringLiteral("Katze")); }, {}, "Hund"},
      {"monitor on again: the same copy once more", true, [] { return textData(QStringLiteral("Katze")); },
       "Katze", "Katze"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Switched before the copy: with monitoring off, "Katze" is not remembered and "Hund" stays,
    // so the same "Katze" is new once monitoring is on again.
    monitor.setMonitorClipboard(c.monitor);
    copied.clear();
    copy(c.data());
    if (c.lookedUp) {
      // Stops here on a wrong count, because the next line reads the first signal.
      ASSERT_EQ(copied.size(), 1);
      EXPECT_EQ(copied[0][0].toString(), *c.lookedUp);
    } else {
      EXPECT_EQ(copied.size(), 0);
    }
    EXPECT_EQ(monitor.lastClipboardText(), c.last);
  }
}

// The start-up text is kept untrimmed, while later copies are trimmed before they are compared. So
// a kept " Haus\n" differs from a copied "Haus", which is looked up, but a kept "Haus" equals it
// and is not.
TEST_F(ClipboardMonitorTest, StartUpTextIsKeptAsItStandsAndSecretsNotAtAll) {
  struct Case {
    const char *name;
    std::function<QMimeData *()> startUp;
    QString last;
    bool wordLookedUp; // "Haus" copied after the start
  };
  const Case cases[] = {
      {"a word", [] { return textData(QStringLiteral("Haus")); }, "Haus", false},
      {"a word with blanks", [] { return textData(QStringLiteral(" Haus\n")); }, " Haus\n", true},
      {"a secret", [] { return hintedText(QStringLiteral("Haus"), "secret"); }, "", true},
      {"a picture", imageData, "", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the monitor is built, since the constructor is what takes the start-up
    // text.
    copy(c.startUp());
    ClipboardMonitor monitor(QGuiApplication::clipboard());
    EXPECT_EQ(monitor.lastClipboardText(), c.last);
    monitor.setMonitorClipboard(true);
    QSignalSpy copied(&monitor, &ClipboardMonitor::textCopied);
    copy(textData(QStringLiteral("Haus")));
    EXPECT_EQ(copied.size(), c.wordLookedUp ? 1 : 0);
  }
}

TEST(ClipboardRuleTest, NothingWithoutContent) {
  ClipboardRule rule;
  rule.start(nullptr);
  rule.setMonitorClipboard(true);
  // Monitoring is on here, so the missing result comes from the null content and not from the
  // switch.
  EXPECT_EQ(rule.changed(nullptr), std::nullopt);
  EXPECT_TRUE(rule.lastClipboardText().isEmpty());
  EXPECT_FALSE(isSecretClipboard(nullptr));
}

} // namespace
