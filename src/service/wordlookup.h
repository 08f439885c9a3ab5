#pragma once

#include "wordfetch.h"
#include "wordsource.h"

#include "dictionary/numwords.h"
#include "dictionary/wordmodel.h"
#include "protocol/transport.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class QThreadPool;

namespace lumio {

// The lookup of words: owns the word model and the reply cache under
// dataRoot + "json/", reads cached replies, fetches missing ones in the
// background and spells numbers. It never draws, and it decides nothing for
// whoever shows the word: its signals report what happened, and are
// connected directly so that the steps run in order. Fetch completions
// arrive through the event loop of the thread this object lives on.
//
// A failed fetch leaves no file and is retried automatically at most once;
// when the retry fails too, fetchFailed reports it and the word rests until
// it is looked up again or refreshed.
class WordLookup : public WordSource {
  Q_OBJECT

public:
  WordLookup(Transport &transport, const QString &dataRoot, QObject *parent = nullptr);
  ~WordLookup() override; // cancels running fetches and waits for them

  // The endpoint and the account of the login, for the fetches started after.
  void setService(const QString &serviceUrl, const QString &loginUser, const QString &loginPassMd5);
  QString dataRoot() const { return dataRoot_; }
  const WordModel &model() const override { return model_; }
  WordModel &model() { return model_; }
  // The fetches started and not yet completed.
  int runningFetches() const { return runningFetches_; }
  // The "result" of the last word file read.
  QString lastResult() const { return lastResult_; }

  // The lookup of a word in a language (0..3): a number entry, the cached
  // reply, or a background fetch. The word's language becomes the model's.
  LookupOutcome lookUp(int language, const QString &word) override;
  LookupOutcome showArrivedReply(const QString &word, const ArrivedReply &arrived) override;
  // Sets translatedWord, translatedId and glyphId for the entry that has
  // just become selected and fills the three translation lists from the
  // cache of the word's language.
  void loadTranslations(int entry) override;
  // Reads a word file of a language into the model; false (and the file
  // deleted) when it cannot be read, false without side effects when there
  // is none. The model's entries are replaced when the reply is ok.
  bool readWordFile(int language, const QString &fileName);
  // Entries, translations, translatedWord and startingWords emptied.
  void clearWord() override;
  void clearSuggestions() override { model_.startingWords.clear(); }
  void setLanguage(int language) override;

  void refreshWord(int language, const QString &typed) override;
  // Deletes the reply cache and makes its language folders again when that
  // succeeded.
  void clearCache() override;
  // The close: cancels running fetches, waits for them and empties the
  // reply cache, so no reply outlives the run.
  void shutdown();

signals:
  // The busy indicator: on with the first running fetch, off with the last.
  void busyChanged(bool busy);
  // A reply text that is empty or does not begin with "{", to be shown.
  void replyTextProblem(const QString &text);
  // A word whose reply was read from the cache: the language's last word.
  void lastWordChanged(int language, const QString &word);
  // A word that could not be had from the service, with the reason.
  void fetchFailed(const QString &word, const QString &reason);
  // A word file that could not be read and was deleted, with the reason.
  void wordFileRejected(const QString &fileName, const QString &reason);
  // A fetch completion ran and no fetch is running any more.
  void allFetchesDone();
  // A fetch's work has ended, on its worker thread.
  void fetchRan(quint64 serial, QPrivateSignal);

private:
  struct Fetch {
    quint64 serial = 0; // names the fetch in its completion
    std::unique_ptr<WordFetch> work;
    QStringList words; // the words looked up that wait for this file
  };
  struct Failures {
    int count = 0;
    QString reason;
  };

  // automatic: the lookup after a failed fetch, which counts the attempts.
  LookupOutcome lookUp(int language, const QString &word, bool automatic);
  LookupOutcome showNoEntries();
  void startFetch(const QString &name, const QString &word, const QString &lang);
  void fileLoaded(quint64 serial);
  void fetchStarted();
  void fetchEnded();
  void checkReplyText(const QString &text);
  // A read reply into the model: its entries when it is ok, its result always.
  void showReply(const WordReply &reply);
  void stopFetches();

  Transport &transport_;
  const QString dataRoot_;
  QString serviceUrl_;
  WordFetch::Account account_;
  int language_ = -1; // of the word in the model
  QString lastResult_;
  WordModel model_;
  NumberWords numWords_;
  int runningFetches_ = 0;
  bool busyShown_ = false;
  std::vector<Fetch> fetches_;
  quint64 lastSerial_ = 0;
  // The fetches' threads, kept between words: a thread made and ended for
  // every word costs its stack's mapping, page faults and unmapping, with
  // the other cores' TLB flushes that come with it. Made on first use;
  // dropped, and its threads ended, when fetches are cancelled.
  std::unique_ptr<QThreadPool> workers_;
  std::atomic<unsigned> jobsEnded_{0}; // counted at the end of each fetch job
  QHash<QString, Failures> failures_;  // by cache file name
};

} // namespace lumio
