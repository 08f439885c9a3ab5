/*
 * Looks a term up in every language in parallel and gathers the answers into one ordered list.
 * find records a Search under a new number, starts its deadline and queues a job per language;
 * each job runs summarize on a pool thread and posts the result back to this object's thread,
 * where answered stores it. finish runs at the last answer or at the deadline, whichever is first,
 * and emits found. searches_ has no lock, so find must be called on the object's thread; running_
 * and closing_ are shared with the jobs under runningMutex_.
 */
#include "wordsummaries.h"

#include "dictionary/languages.h"
#include "dictionary/translationdocument.h"
#include "dictionary/wordreply.h"
#include "protocol/requests.h"
#include "service/workdone.h"

#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <array>

namespace lumio {

// Both places are filled in one call, so a "%2" inside the word is not taken for a place to fill.
QString WordSummary::title() const {
  return QStringLiteral("%1 (%2)").arg(word, isLanguage(language) ? QString(LanguageCodes[size_t(language)])
                                                                  : QString());
}

QString WordSummary::description() const { return translations.join(QStringLiteral(" · ")); }

// order lists the languages as they are to be shown, while summaries is indexed by the language
// itself. answers also counts the languages that found nothing.
struct WordSummaries::Search {
  std::array<int, LanguageCount> order{};
  std::array<std::optional<WordSummary>, LanguageCount> summaries;
  int answers = 0;
};

// With four languages the pool has 16 threads: three stalled searches hold 12 and leave four for
// the next.
WordSummaries::WordSummaries(std::unique_ptr<Transport> transport, QObject *parent)
    : QObject(parent), transport_(std::move(transport)), workers_(std::make_unique<QThreadPool>()) {
  // A request per language at once; a search that follows a stalled one
  // still finds threads.
  workers_->setMaxThreadCount(4 * LanguageCount);
}

WordSummaries::~WordSummaries() {
  // The jobs use the transport and report to this object: they end first,
  // interrupted (the transport notices within a quarter of a second).
  workers_->clear();
  {
    const std::lock_guard lock(runningMutex_);
    closing_ = true;
    for (QThread *thread : running_)
      thread->requestInterruption();
  }
  // Waits outside the lock: a job takes runningMutex_ to leave running_, so waiting while holding
  // it would never end.
  workers_->waitForDone();
}

// Applies to later searches; jobs already queued carry copies of the former values.
void WordSummaries::setService(const QString &serviceUrl, const QString &user, const QString &passMd5) {
  serviceUrl_ = serviceUrl;
  user_ = user;
  passMd5_ = passMd5;
}

// Static, with all it needs passed in, so that a pool thread never reads members setService may be
// changing. The language must be valid, as it indexes LanguageCodes unchecked.
std::optional<WordSummary> WordSummaries::summarize(Transport &transport, const QString &serviceUrl,
                                                    const QString &user, const QString &passMd5, int language,
                                                    const QString &term) {
  const TextReply reply = transport.postForm(
      serviceUrl, equalRequest(user, passMd5, QString(LanguageCodes[size_t(language)]), term));
  if (!reply.ok())
    return std::nullopt;
  const WordReply word = readWordReply(reply.body);
  // A refused reply and a word without entries look the same to the caller as a failed request: no
  // summary.
  if (!word.isOk() || word.entries.isEmpty())
    return std::nullopt;
  WordSummary summary;
  summary.language = language;
  summary.word = word.entries.first().word.text;
  std::array<WordList, 3> lists;
  if (!word.translationTexts.isEmpty()) {
    const QString &line = word.translationTexts.first();
    // The document starts after the first "="; without one, indexOf gives -1 and the whole line is
    // read.
    readTranslationDocument(line.mid(line.indexOf(u'=') + 1), word.entries.first().pictureId, lists);
  }
  // Languages without a translation are skipped, so a position in translations does not tell the
  // language.
  for (const WordList &list : lists) {
    if (!list.isEmpty() && !list.first().text.isEmpty())
      summary.translations.append(list.first().text);
  }
  return summary;
}

quint64 WordSummaries::find(const QString &term, int activeLanguage) {
  const quint64 number = ++lastSearch_;
  auto search = std::make_unique<Search>();
  // Without a valid active language English leads. The others keep their order: with 2 active, the
  // languages 0 to 3 become 2, 0, 1, 3.
  const int first = isLanguage(activeLanguage) ? activeLanguage : English;
  search->order[0] = first;
  int next = 1;
  for (int language = 0; language < LanguageCount; ++language) {
    if (language != first)
      search->order[size_t(next++)] = language;
  }
  searches_[number] = std::move(search);
  // The timer is not stopped when all answers come early; finish then no longer finds the number
  // and does nothing. Numbers are not reused, so a late timer cannot end another search.
  QTimer::singleShot(deadline_, this, [this, number] { finish(number); });

  for (int language = 0; language < LanguageCount; ++language) {
    JobHandOver::handOver();
    workers_->start([this, number, language, term, url = serviceUrl_, user = user_, passMd5 = passMd5_] {
      JobHandOver::takeOver();
      QThread *thread = QThread::currentThread();
      {
        // Either the closing sees this thread, or this job sees the closing
        // (a job taken by a thread just before the pool was cleared).
        const std::lock_guard lock(runningMutex_);
        running_.insert(thread);
        if (closing_)
          thread->requestInterruption();
      }
      std::optional<WordSummary> summary = summarize(*transport_, url, user, passMd5, language, term);
      {
        // The pool reuses its threads, so this one leaves the set as soon as its request is over.
        const std::lock_guard lock(runningMutex_);
        running_.erase(thread);
      }
      // Queued, so that answered runs on this object's thread and searches_ is not touched from
      // the pool.
      QMetaObject::invokeMethod(
          this, [this, number, language, summary] { answered(number, language, summary); },
          Qt::QueuedConnection);
    });
  }
  return number;
}

void WordSummaries::answered(quint64 search, int language, const std::optional<WordSummary> &summary) {
  const auto it = searches_.find(search);
  if (it == searches_.end())
    return; // answered after its deadline
  Search &s = *it->second;
  s.summaries[size_t(language)] = summary;
  // finish erases the search, so the reference to it must not be used after this call.
  if (++s.answers == LanguageCount)
    finish(search);
}

void WordSummaries::finish(quint64 search) {
  const auto it = searches_.find(search);
  if (it == searches_.end())
    return;
  QList<WordSummary> summaries;
  // At the deadline some languages may still be open; they are left out like those without the
  // word.
  for (const int language : it->second->order) {
    if (const std::optional<WordSummary> &summary = it->second->summaries[size_t(language)])
      summaries.append(*summary);
  }
  // Erased before the signal, so that a second finish for this number does nothing and a slot may
  // start a new search.
  searches_.erase(it);
  emit found(search, summaries);
}

} // namespace lumio
