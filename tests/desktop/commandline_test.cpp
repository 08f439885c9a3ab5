// The command line: what each form asks for, and what is refused.
#include "desktop/commandline.h"

#include "dictionary/languages.h"

#include <gtest/gtest.h>

namespace lumio {
namespace {

using Action = CommandLine::Action;

// Both tests hand lists of arguments to parseCommandLine and compare the CommandLine it returns.
// The first covers accepted forms with their action, language and text; the second covers refused
// forms, which give the action Invalid and a message. Nothing is carried out here, not even for
// --help: the parser only describes the request.
TEST(CommandLineTest, EachFormAndItsRequest) {
  // A language of -1 means that none was given. Several words are joined with a space, so "ice",
  // "cream" asks for "ice cream". After "--" a leading dash belongs to the word, as in "-ist".
  // Qt's option takes its value with it, so "-platform", "offscreen" leaves nothing to look up and
  // means Start.
  const struct {
    QStringList arguments;
    Action action;
    int language;
    const char *text;
  } cases[] = {
      {{}, Action::Start, -1, ""},
      {{"Haus"}, Action::Lookup, -1, "Haus"},
      {{"ice", "cream"}, Action::Lookup, -1, "ice cream"},
      {{"--lang", "de", "Haus"}, Action::Lookup, German, "Haus"},
      {{"--lang=FR", "maison"}, Action::Lookup, French, "maison"},
      {{"--lang", "sr", "kuća"}, Action::Lookup, Serbian, "kuća"},
      {{"--", "-ist"}, Action::Lookup, -1, "-ist"},
      {{"--selection"}, Action::LookupSelection, -1, ""},
      {{"--show"}, Action::Show, -1, ""},
      {{"--toggle"}, Action::Toggle, -1, ""},
      {{"--help"}, Action::Help, -1, ""},
      {{"--version"}, Action::Version, -1, ""},
      {{"--gapplication-service"}, Action::Start, -1, ""},
      // Qt's own options are Qt's, with their values.
      {{"-platform", "xcb", "Haus"}, Action::Lookup, -1, "Haus"},
      {{"-platform", "offscreen"}, Action::Start, -1, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(qPrintable(c.arguments.join(u' ')));
    const CommandLine command = parseCommandLine(c.arguments);
    // If a form is refused by mistake, the parser's own reason is printed with the failure.
    EXPECT_EQ(command.action, c.action) << qPrintable(command.error);
    EXPECT_EQ(command.language, c.language);
    // The table holds UTF-8 bytes, and "kuća" is not ASCII, so the text has to be decoded as
    // UTF-8.
    EXPECT_EQ(command.text, QString::fromUtf8(c.text));
  }
}

TEST(CommandLineTest, RefusedWithAReason) {
  // The reason is a part of the message, enough to tell one refusal from another while the rest of
  // the wording stays free to change.
  const struct {
    QStringList arguments;
    const char *reason;
  } cases[] = {
      {{"--lang", "xx", "Haus"}, "unknown language"},
      {{"--lang", "de"}, "--lang goes with a word"},
      {{"--lang", "de", "--show"}, "--lang goes with a word"},
      {{"--selection", "Haus"}, "a word goes without"},
      {{"--show", "--toggle"}, "go alone"},
      {{"--frobnicate"}, "unknown option"},
      {{QString(81, u'x')}, "is no word"},
      {{"a\tb"}, "is no word"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(qPrintable(c.arguments.join(u' ')));
    const CommandLine command = parseCommandLine(c.arguments);
    EXPECT_EQ(command.action, Action::Invalid);
    EXPECT_TRUE(command.error.contains(QLatin1String(c.reason))) << qPrintable(command.error);
  }
}

} // namespace
} // namespace lumio
