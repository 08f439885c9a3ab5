#pragma once

#include "dictionary/languages.h"
#include "history/historylist.h"
#include "service/picturestep.h"
#include "service/wordjump.h"
#include "session/contentstate.h"
#include "session/tickclock.h"

#include <QObject>
#include <QString>

class QTimer;

namespace lumio {

struct WordModel;
class AnkiExport;
class HistoryStore;
class PictureDownloads;
class Pronunciation;
class SearchList;
struct Settings;
class WordSource;
struct ArrivedReply;
struct LookupOutcome;

// One user's session with the dictionary, without widgets: the text typed,
// the word entered from it, the active language, the selected entry and
// translation, the picture shown, and the rules that join them (the
// two-second typing rule, jumps to exact words, copied texts, reversed
// translations). It is the only owner of these values. The word model
// belongs to the word source; the session asks it for lookups, and what a
// lookup did, or a reply that arrived, comes back as a value the session
// acts on. Whoever shows the session reads its state and follows its
// signals; it never writes the state itself.
class DictionarySession : public QObject {
  Q_OBJECT

public:
  explicit DictionarySession(WordSource &words, QObject *parent = nullptr);

  const WordModel &model() const;
  const ContentState &contentState() const { return state_; }

  // The jump to exact words, the search list under the entries, the
  // pictures (downloads into dataRoot from siteUrl). Each is optional.
  void setWordJump(WordJump *jump);
  void setSearchList(SearchList *search);
  const SearchList *searchList() const { return search_; }
  void setPictureSource(PictureDownloads *downloads, const QString &dataRoot, const QString &siteUrl);
  bool hasPictureSource() const { return downloads_ != nullptr; }

  // The history and the word list (optional). Every word shown with at
  // least one entry is recorded in its language, however it came (typed,
  // entered, copied, from the desktop), while keepHistory is on; a word
  // without entries is not. Recording only queues the write.
  // A database that cannot be used is reported once (historyFailed).
  void setHistory(HistoryStore *history);
  // A history is set and its database works.
  bool historyAvailable() const;
  bool keepHistory() const { return keepHistory_; }
  void setKeepHistory(bool on) { keepHistory_ = on; }
  // Empties the history at once and for good.
  void clearHistory();
  // The selected entry on the word list, with its translations as shown:
  // whether it is there, and put on or taken off.
  bool selectedEntryIsOnWordList() const;
  void toggleSelectedEntryOnWordList();

  // Flash cards for Anki (optional; without it there are none): the word
  // list, or the history while it is shown, written to a file or sent to
  // a running Anki, one send at a time. Each ends with ankiFinished.
  void setAnkiExport(AnkiExport *anki);
  bool canExportForAnki() const;
  bool canSendToAnki() const;
  // The suggested file name: of the history while it is shown, else of
  // the word list.
  QString ankiFileName() const;
  void exportForAnki(const QString &fileName);
  void sendToAnki();

  // The history or the word list, shown under the header in the word's
  // place, newest first, five to a page (dictionarysessionlists.cpp). Showing one
  // empties the typed text; what is typed then narrows the list, and the
  // typing rule rests. A row picked looks its word up in its language; any
  // lookup, another language, or the same list asked for again hides it.
  enum class ShownList { None, History, Words };
  ShownList shownList() const { return shownList_; }
  const HistoryList &historyList() const { return historyList_; }
  void showList(ShownList list);
  void closeList();
  void pickListRow(int row);
  void nextListPage();
  void previousListPage();

  // The search list's commands (dictionarysessionservices.cpp): terms
  // containing or matching the typed text in the active language (the
  // results take the shown list's place), their pages, and no results.
  // Paging turns the shown history or word list instead while one shows.
  void searchTerms(bool matched);
  void nextPage();
  void previousPage();
  bool hasNextPage() const;
  bool hasPreviousPage() const;
  void clearSearchResults();
  int searchResultCount() const;

  // The word source's cache: the typed text fetched again in the active
  // language, and every stored reply forgotten.
  void refreshWord();
  void clearCache();

  // Speaking the typed text in the active language (optional): possible
  // while something is typed in a spoken language.
  void setPronunciation(Pronunciation *pronunciation);
  void speak();
  bool canSpeak() const;

  // The stored values (optional): the languages' last words, the two
  // switches, the zoom and the manual's site; read as they are, and the
  // switches and the zoom written through the session. Without them the
  // language commands restore an empty text and the switches stay off.
  void setSettings(Settings *settings);
  const Settings *settings() const { return settings_; }
  bool monitorClipboard() const;
  void setMonitorClipboard(bool on);
  bool hideOnLostFocus() const;
  void setHideOnLostFocus(bool on);
  // The window's zoom in percent, stored at once.
  int zoom() const;
  void setZoom(int percent);

  // The active language (NoLanguage until one is chosen). setActiveLanguage
  // empties the entered word and the typed text first and reports the
  // change; setActiveLanguageSilently only records it, so that a viewer
  // made afterwards starts from it without having followed a change.
  Language activeLanguage() const { return activeLanguage_; }
  void setActiveLanguageSilently(Language language) { activeLanguage_ = language; }
  void setActiveLanguage(Language language);
  // The language commands: the word list is forgotten, the language changes
  // and the typed text becomes that language's last word.
  void returnToLanguage(Language language, const QString &lastWord);
  // The same at the language's stored last word.
  void returnToLanguage(Language language);

  // The longest text that can be typed.
  static constexpr int MaxTypedLength = 80;
  // Whether a text from outside the window (the bus, the command line) can
  // stand as a typed word: 1 to MaxTypedLength characters, not only blanks,
  // no control characters.
  static bool isWordText(QStringView text);

  // The typed text. A different text empties the word; with no active
  // language the write only selects the first language.
  QString typedText() const { return typedText_; }
  void setTypedText(const QString &text);
  // A character typed (up to 80), the last one erased, all erased. Each
  // counts as a key for the typing rule and empties the search results.
  void typeCharacter(QChar character);
  void eraseLastCharacter();
  void eraseTypedText();
  // Enter: the typed text becomes the entered word at once, as the typing
  // rule would make it after the pause. Nothing happens when nothing new
  // was typed.
  void enterTypedText();

  // The typing rule: every 500 ms the timer checks whether two seconds have
  // passed since the last key; then the typed text becomes the entered
  // word. The clock can be replaced, so the rule can be driven by hand.
  QTimer *typingTimer() const { return typingTimer_; }
  void onTypingTimer();
  void setClock(TickClock clock) { clock_ = std::move(clock); }
  quint32 lastKeyTick() const { return lastKeyTick_; }
  // The window was activated: the rule counts from now.
  void restartTypingPause() { lastKeyTick_ = now(); }

  // The word last handed to the lookup. A new word is looked up in the
  // active language; the same word again only selects the first entry.
  QString enteredWord() const { return state_.enteredWord; }
  void enterWord(const QString &word);
  // True while enterWord's lookup runs.
  bool working() const { return state_.working; }

  // The selected entry (-1 for none). Another valid entry resets the
  // translation selection, loads its translations and updates the picture;
  // -1 only drops the selection.
  int selectedEntry() const { return state_.selectedEntry; }
  void selectEntry(int entry);
  // The selected translation: its row (translation list) and index, or -1.
  int translationRow() const { return state_.translationRow; }
  int translationIndex() const { return state_.translationIndex; }
  void setTranslationSelection(int row, int index);
  // The arrow keys: Up and Down move along the translations across rows,
  // Left and Right along the entries, wrapping around.
  void selectNextTranslation();
  void selectPreviousTranslation();
  void selectPreviousEntry();
  void selectNextEntry();
  // Empties the word; nothing is selected.
  void clearWord();
  // Looks the selected entry's word up again and selects the same entry.
  void reselectWord();

  // Fetches one exact word's reply when it is not cached, reads it and
  // types its first entry's word. The fetch runs off this thread, between
  // jumpStarted and jumpEnded; a failed request is reported through
  // lookupFailed. A key typed, another language or a newer jump cancels a
  // jump that still waits, and the typing rule rests while one does.
  void jumpToWord(const QString &name);
  bool jumping() const { return jumping_; }
  // A text copied in another program: typed, jumped to, entered.
  void lookUpCopiedText(const QString &text);
  // A text from elsewhere on the desktop, in a language (-1: the active
  // one), which becomes active as the language commands make it; then as a
  // copied text.
  void lookUpText(Language language, const QString &text);
  // The selected translation's word, typed in its own language.
  void reverseTranslation();
  bool canReverseTranslation() const;

  // Pictures: the view (button, mode, awaited picture), picture mode
  // switched on and off, and the step that brings the view in line with the
  // selected entry.
  const PictureView &pictureView() const { return pictureView_; }
  bool pictureMode() const { return pictureView_.pictureMode(); }
  void setPictureView(const PictureView &view);
  void togglePictureMode();
  void updatePicture();

public slots:
  // A picture download ended: shown only while that picture is awaited.
  void pictureLoaded(qint32 id, const QString &fileName, bool ok);

signals:
  void typedTextChanged();
  void enteredWordChanged(const QString &word);
  void activeLanguageChanged(int language);
  void selectionChanged();
  // The word was emptied: nothing is shown under the header.
  void contentCleared();
  // What is shown under the header changed (entries, selection, pictures).
  void contentChanged();
  // The picture step has settled the view for the selected entry.
  void pictureSettled();
  void pictureViewChanged();
  // The picture to show: a file, or none (empty).
  void pictureFileChanged(const QString &fileName);
  // A jump runs between these two.
  void jumpStarted();
  void jumpEnded();
  // A lookup, jump or fetch failed: the text to show.
  void lookupFailed(const QString &text);
  // The selected entry was put on the word list or taken off it, or the
  // word list was read.
  void wordListChanged();
  // The history's database cannot be used: the text to show, once.
  void historyFailed(const QString &text);

  // The shown list, its rows or its page changed (or it was hidden).
  void listChanged();
  // An Anki export or send ended: what came of it, in words for the person.
  void ankiFinished(const QString &message);
  // The search results or their page changed; a search ended (its terms
  // arrived); a search reply's text to show.
  void searchResultsChanged();
  void searchEnded();
  void searchFailed(const QString &text);
  // A sound's fetch for speaking started or ended.
  void soundFetchChanged(bool fetching);
  // The stored switches and zoom changed.
  void monitorClipboardChanged(bool on);
  void zoomChanged(int percent);

private:
  quint32 now() const { return clock_ ? clock_() : monotonicTickCount(); }
  // The typed text differs from the entered word, or was typed again after
  // the entered word's entries were cleared ("lime", Backspace, "e"):
  // entering it would look it up.
  bool typedTextIsNew() const;
  void enterTypedTextNow(quint32 tick);
  // The shown list's page, else the search results'.
  void turnPage(bool next);
  // clearSearchResults without searchResultsChanged (typing reports it).
  void clearSearchResultsSilently();
  // Follows what a lookup did to the entries: true when a reply was read
  // and the content waits to be laid out; a word without entries is laid
  // out at once.
  bool takeLookupOutcome(const LookupOutcome &outcome);
  void onReplyArrived(const ArrivedReply &arrived);
  // The entered word's entries are shown: recorded once per lookup.
  void recordEnteredWord(int language);
  void startJump(const QString &name, bool enterAfterward);
  void onJumpFinished(const WordJump::Outcome &outcome);
  void cancelJump();
  // clearWord without selectionChanged (the caller reports the change).
  void clearWordSilently();
  // Reads the shown list from the database; its rows arrive later.
  void readShownList();
  // The typed text narrows the shown list.
  void filterShownList();
  // The entry to select when a word's entries come: the first, or the one
  // of the type of the word list's entry picked.
  int entryToSelect();

  WordSource &words_;
  WordJump *jump_ = nullptr;
  SearchList *search_ = nullptr;
  Pronunciation *pronunciation_ = nullptr;
  Settings *settings_ = nullptr;
  PictureDownloads *downloads_ = nullptr;
  HistoryStore *history_ = nullptr;
  AnkiExport *anki_ = nullptr;
  ShownList shownList_ = ShownList::None;
  HistoryList historyList_;
  int listReads_ = 0;  // the reads asked for: only the last one's rows are shown
  QString pickedType_; // the type of the word list's entry picked, until its entries come
  bool keepHistory_ = true;
  bool enteredWordRecorded_ = false; // the entered word's lookup is in the history
  QString dataRoot_;
  QString siteUrl_;

  QString typedText_;
  ContentState state_;
  Language activeLanguage_ = NoLanguage;
  quint32 lastKeyTick_ = 0;
  TickClock clock_;
  QTimer *typingTimer_ = nullptr;
  bool enteredWordCleared_ = false; // the entered word's entries were cleared since its lookup
  PictureView pictureView_;
  bool jumping_ = false;
  bool enterAfterJump_ = false; // the jump is a copied text's: its word is entered after it
};

} // namespace lumio
