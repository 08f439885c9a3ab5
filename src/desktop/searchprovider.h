#pragma once

#include "desktop/desktopsearch.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>

namespace lumio {

// GNOME Shell's search provider (org.gnome.Shell.SearchProvider2): one
// result per language that has the term ("Haus (DE)", described by its
// first translations: "kuća · house · maison"); activating a result shows
// it in the window.
class SearchProvider : public DesktopSearch {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
  explicit SearchProvider(WordSummaries &summaries, QObject *parent = nullptr);

  // Serves the provider at /io/github/brevant/lumio/SearchProvider.
  bool registerOn(QDBusConnection connection);

public slots:
  QStringList GetInitialResultSet(const QStringList &terms);
  QStringList GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms);
  QList<QVariantMap> GetResultMetas(const QStringList &identifiers);
  void ActivateResult(const QString &identifier, const QStringList &terms, uint timestamp);
  void LaunchSearch(const QStringList &terms, uint timestamp);

protected:
  QVariant answer(const QList<WordSummary> &summaries) override;

private:
  // The shell asks for the metas of the results it was just given: the
  // latest searches' words, by result id.
  QHash<QString, WordSummary> found_;
};

} // namespace lumio
