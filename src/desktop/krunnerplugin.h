#pragma once

#include "desktop/desktopsearch.h"

#include <QDBusArgument>
#include <QVariantMap>

namespace lumio {

// One match as KRunner reads it: (sssida{sv}).
struct RunnerMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0; // KRunner's match type: 100 exact, 30 possible
  double relevance = 0;
  QVariantMap properties;
};

// One action offered on matches: (sss).
struct RunnerAction {
  QString id;
  QString text;
  QString iconName;
};

QDBusArgument &operator<<(QDBusArgument &argument, const RunnerMatch &match);
const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerMatch &match);
QDBusArgument &operator<<(QDBusArgument &argument, const RunnerAction &action);
const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerAction &action);

// KDE Plasma's search (KRunner) as a D-Bus plugin (org.kde.krunner1 at
// /runner): the words GNOME Shell's provider finds, the word's first
// translations as the match's subtext.
class KRunnerPlugin : public DesktopSearch {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
  explicit KRunnerPlugin(WordSummaries &summaries, QObject *parent = nullptr);

  bool registerOn(QDBusConnection connection);

public slots:
  QList<RunnerAction> Actions();
  QList<RunnerMatch> Match(const QString &query);
  void Run(const QString &matchId, const QString &actionId);

protected:
  QVariant answer(const QList<WordSummary> &summaries) override;
};

} // namespace lumio

Q_DECLARE_METATYPE(lumio::RunnerMatch)
Q_DECLARE_METATYPE(lumio::RunnerAction)
