// Reading the selection for a lookup. Qt's offscreen platform has no
// selection, so the clipboard answers, as on a desktop where nothing is
// selected; the X11 selection itself is read in the end-to-end run
// (xclip -selection primary).
#include "desktop/selectionreader.h"

#include "session/clipboardrule.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumio {
namespace {

TEST(SelectionReaderTest, TheClipboardAnswersUnderTheRuleOfCopiedTexts) {
  const struct {
    QString text;
    bool secret;
    const char *read; // nullptr: nothing is read
  } cases[] = {
      {QStringLiteral("  Haus \n"), false, "Haus"}, {QStringLiteral("ice cream"), false, "ice cream"},
      {QStringLiteral("hunter2"), true, nullptr},   {QString(80, u'x'), false, nullptr},
      {QStringLiteral(" \t "), false, nullptr},
  };
  QClipboard *clipboard = QApplication::clipboard();
  SelectionReader reader(clipboard);
  for (const auto &c : cases) {
    SCOPED_TRACE(qPrintable(c.text));
    auto *data = new QMimeData;
    data->setText(c.text);
    if (c.secret)
      data->setData(QString::fromLatin1(PasswordManagerHintFormat), "secret");
    clipboard->setMimeData(data);
    QSignalSpy read(&reader, &SelectionReader::textRead);
    QSignalSpy nothing(&reader, &SelectionReader::nothingRead);
    reader.read();
    if (c.read) {
      ASSERT_EQ(read.count(), 1);
      EXPECT_EQ(read[0][0].toString(), QString::fromUtf8(c.read));
    } else {
      EXPECT_EQ(read.count(), 0);
      EXPECT_EQ(nothing.count(), 1);
    }
  }
}

} // namespace
} // namespace lumio
