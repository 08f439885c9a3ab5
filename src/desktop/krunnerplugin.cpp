/*
 * Answers KRunner's queries over D-Bus with words from the dictionary. Match passes the query to
 * answerLater and itself returns an empty list; the matches are built in answer once the summaries
 * are there. Each match carries an id from resultIdOf, and Run hands that id to show when the user
 * picks the match. The stream operators and the registrations in the constructor let QtDBus
 * marshal the types.
 */
#include "krunnerplugin.h"

#include "desktop/applicationid.h"

#include <QDBusMetaType>

namespace lumio {

namespace {

// KRunner's match types (Plasma::QueryMatch::Type).
constexpr int ExactMatch = 100;
constexpr int PossibleMatch = 30;

} // namespace

// The order of the fields is the wire format, (sssida{sv}): moving one changes the signature, and
// operator>> has to follow.
QDBusArgument &operator<<(QDBusArgument &argument, const RunnerMatch &match) {
  argument.beginStructure();
  argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerMatch &match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RunnerAction &action) {
  argument.beginStructure();
  argument << action.id << action.text << action.iconName;
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerAction &action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.iconName;
  argument.endStructure();
  return argument;
}

// Each type and its list are registered, so that QtDBus knows their signatures before a reply
// carries them.
KRunnerPlugin::KRunnerPlugin(WordSummaries &summaries, QObject *parent) : DesktopSearch(summaries, parent) {
  qDBusRegisterMetaType<RunnerMatch>();
  qDBusRegisterMetaType<QList<RunnerMatch>>();
  qDBusRegisterMetaType<RunnerAction>();
  qDBusRegisterMetaType<QList<RunnerAction>>();
}

bool KRunnerPlugin::registerOn(QDBusConnection connection) {
  return DesktopSearch::registerOn(connection, QLatin1String(RunnerPath));
}

// Matches offer no actions, so Run ignores its action id.
QList<RunnerAction> KRunnerPlugin::Actions() { return {}; }

QList<RunnerMatch> KRunnerPlugin::Match(const QString &query) {
  answerLater(searchTermOf({query}));
  return {};
}

QVariant KRunnerPlugin::answer(const QList<WordSummary> &summaries) {
  QList<RunnerMatch> matches;
  // The first summary need not be the active language's: a language without the word is left out,
  // and the next moves up. Hence both conditions for an exact match.
  for (qsizetype i = 0; i < summaries.size(); ++i) {
    const WordSummary &summary = summaries[i];
    RunnerMatch match;
    match.id = resultIdOf(summary);
    match.text = summary.title();
    match.iconName = QStringLiteral("lumio");
    // The active language's word first; the others as possible matches.
    match.type = i == 0 && summary.language == activeLanguage() ? ExactMatch : PossibleMatch;
    // Falls with the position to keep the order of the summaries: 1.0, 0.75, 0.5 and 0.25 for four
    // languages.
    match.relevance = 1.0 - 0.25 * double(i);
    match.properties.insert(QStringLiteral("subtext"), summary.description());
    matches.append(match);
  }
  return QVariant::fromValue(matches);
}

void KRunnerPlugin::Run(const QString &matchId, const QString &) { show(matchId); }

} // namespace lumio
