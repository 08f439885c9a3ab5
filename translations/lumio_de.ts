<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>noun</source>
        <translation>Substantiv</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>maskulin</translation>
    </message>
    <message>
        <source>feminine</source>
        <translation>feminin</translation>
    </message>
    <message>
        <source>adjective</source>
        <translation>Adjektiv</translation>
    </message>
    <message>
        <source>adverb</source>
        <translation>Adverb</translation>
    </message>
    <message>
        <source>preposition</source>
        <translation>Präposition</translation>
    </message>
    <message>
        <source>pronoun</source>
        <translation>Pronomen</translation>
    </message>
    <message>
        <source>conjunction</source>
        <translation>Konjunktion</translation>
    </message>
    <message>
        <source>exclamation</source>
        <translation>Ausruf</translation>
    </message>
    <message>
        <source>abbreviation</source>
        <translation>Abkürzung</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>Kontraktion</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>plural</source>
        <translation>Plural</translation>
    </message>
    <message>
        <source>feminine or noun</source>
        <translation>feminin oder Substantiv</translation>
    </message>
    <message>
        <source>male or female</source>
        <translation>maskulin oder feminin</translation>
    </message>
    <message>
        <source>male or neutral</source>
        <translation>maskulin oder Neutrum</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>unresolved</source>
        <translation>ungeklärt</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Lumio dictionary</source>
        <translation>Lumio-Wörterbuch</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Entries of %1</source>
        <translation>Einträge zu %1</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Typed word</source>
        <translation>Eingegebenes Wort</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Edit entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>New Yugoslav Translation</source>
        <translation>Neue serbische Übersetzung</translation>
    </message>
    <message>
        <source>New English Translation</source>
        <translation>Neue englische Übersetzung</translation>
    </message>
    <message>
        <source>New German Translation</source>
        <translation>Neue deutsche Übersetzung</translation>
    </message>
    <message>
        <source>New French Translation</source>
        <translation>Neue französische Übersetzung</translation>
    </message>
    <message>
        <source>Probable additional translations</source>
        <translation>Wahrscheinliche weitere Übersetzungen</translation>
    </message>
    <message>
        <source>Translation up</source>
        <translation>Übersetzung nach oben</translation>
    </message>
    <message>
        <source>Translation down</source>
        <translation>Übersetzung nach unten</translation>
    </message>
    <message>
        <source>Reverse translation</source>
        <translation>Rückübersetzung</translation>
    </message>
    <message>
        <source>Previous in alphabet</source>
        <translation>Vorheriges Wort im Alphabet</translation>
    </message>
    <message>
        <source>Next in alphabet</source>
        <translation>Nächstes Wort im Alphabet</translation>
    </message>
    <message>
        <source>Term left</source>
        <translation>Vorheriger Begriff</translation>
    </message>
    <message>
        <source>Term right</source>
        <translation>Nächster Begriff</translation>
    </message>
    <message>
        <source>Help on Net</source>
        <translation>Hilfe im Internet</translation>
    </message>
    <message>
        <source>Speek</source>
        <translation>Aussprechen</translation>
    </message>
    <message>
        <source>Close list</source>
        <translation>Liste schließen</translation>
    </message>
    <message>
        <source>Switch to Serbian</source>
        <translation>Zu Serbisch wechseln</translation>
    </message>
    <message>
        <source>Switch to English</source>
        <translation>Zu Englisch wechseln</translation>
    </message>
    <message>
        <source>Switch to German</source>
        <translation>Zu Deutsch wechseln</translation>
    </message>
    <message>
        <source>Switch to French</source>
        <translation>Zu Französisch wechseln</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Show (restore)</source>
        <translation>Anzeigen (wiederherstellen)</translation>
    </message>
    <message>
        <source>Close Tessaro</source>
        <translation>Tessaro beenden</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Zwischenablage überwachen</translation>
    </message>
    <message>
        <source>Hide on lost focus</source>
        <translation>Bei Fokusverlust ausblenden</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Verlauf speichern</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>On the word list</source>
        <translation>Auf der Wortliste</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Unset picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Replace picture</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Clear cash</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Refresh word</source>
        <translation>Wort neu laden</translation>
    </message>
    <message>
        <source>Set search criteria</source>
        <translation>Suchkriterien festlegen</translation>
    </message>
    <message>
        <source>Previous Searched Term</source>
        <translation>Vorheriger gesuchter Begriff</translation>
    </message>
    <message>
        <source>Next Searched Term</source>
        <translation>Nächster gesuchter Begriff</translation>
    </message>
    <message>
        <source>Cross translation</source>
        <translation>Kreuzübersetzung</translation>
    </message>
    <message>
        <source>Show/Hide Picture</source>
        <translation>Bild ein-/ausblenden</translation>
    </message>
    <message>
        <source>Apply Pending Updates</source>
        <translation>Ausstehende Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Search containing</source>
        <translation>Suchen: enthält</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Suchergebnisse löschen</translation>
    </message>
    <message>
        <source>Search matched</source>
        <translation>Suchen: passend</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Keyboard shortcuts...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Show word list</source>
        <translation>Wortliste anzeigen</translation>
    </message>
    <message>
        <source>Export for Anki...</source>
        <translation>Für Anki exportieren...</translation>
    </message>
    <message>
        <source>Send to Anki</source>
        <translation>An Anki senden</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Lumio Dictionary</source>
        <translation>Lumio-Wörterbuch</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Look words up in Serbian, English, German and French</source>
        <translation>Wörter auf Serbisch, Englisch, Deutsch und Französisch nachschlagen</translation>
    </message>
    <message>
        <source>dictionary;translation;Serbian;English;German;French;</source>
        <extracomment>Search words of the desktop&apos;s menu: each one followed by a semicolon.</extracomment>
        <translation>Wörterbuch;Übersetzung;Serbisch;Englisch;Deutsch;Französisch;</translation>
    </message>
    <message>
        <source>Look up selection</source>
        <translation>Auswahl nachschlagen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>A small, fast dictionary for Serbian, English, German and French</source>
        <translation>Ein kleines, schnelles Wörterbuch für Serbisch, Englisch, Deutsch und Französisch</translation>
    </message>
    <message>
        <source>Lumio is one small window, always on top, that you type into. About two seconds after the last key the word is looked up, and the window shows every entry of the word with its translations into the other three languages and its explanation.</source>
        <translation>Lumio ist ein kleines Fenster, immer im Vordergrund, in das Sie tippen. Etwa zwei Sekunden nach der letzten Taste wird das Wort nachgeschlagen, und das Fenster zeigt jeden Eintrag des Wortes mit seinen Übersetzungen in die anderen drei Sprachen und seiner Erklärung.</translation>
    </message>
    <message>
        <source>It moves between entries and translations with the arrow keys, reverses a translation, steps through the alphabet, searches for terms, spells numbers out in four languages, pronounces words, shows illustrations, and can look up whatever you copy. A stand-in dictionary service built from open dictionary data comes with it, so it works offline.</source>
        <translation>Es wechselt mit den Pfeiltasten zwischen Einträgen und Übersetzungen, kehrt eine Übersetzung um, blättert durch das Alphabet, sucht nach Begriffen, schreibt Zahlen in vier Sprachen aus, spricht Wörter aus, zeigt Illustrationen und kann alles nachschlagen, was Sie kopieren. Ein Ersatz-Wörterbuchdienst aus offenen Wörterbuchdaten gehört dazu, sodass es auch offline funktioniert.</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>total %1, page %2 of %3</source>
        <translation>insgesamt %1, Seite %2 von %3</translation>
    </message>
    <message>
        <source>total 0</source>
        <translation>insgesamt 0</translation>
    </message>
</context>
<context>
    <name>lumio::AnkiExport</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) for Anki written to %1.</source>
        <translation>
            <numerusform>%n Notiz für Anki in %1 geschrieben.</numerusform>
            <numerusform>%n Notizen für Anki in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list is empty: there is nothing to send to Anki.</source>
        <translation>Die Wortliste ist leer: Es gibt nichts an Anki zu senden.</translation>
    </message>
    <message>
        <source>Anki does not answer at %1 (%2). Start Anki with its AnkiConnect add-on and send again: the word list stays as it is.</source>
        <translation>Anki antwortet nicht unter %1 (%2). Starten Sie Anki mit dem Add-on AnkiConnect und senden Sie erneut: Die Wortliste bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>What answers at %1 is not AnkiConnect: %2</source>
        <translation>Was unter %1 antwortet, ist nicht AnkiConnect: %2</translation>
    </message>
    <message>
        <source>Anki has no note type &quot;%1&quot;; choose one with the fields Front and Back (Anki/NoteType in the settings).</source>
        <translation>Anki hat keinen Notiztyp „%1“; wählen Sie einen mit den Feldern Front und Back (Anki/NoteType in den Einstellungen).</translation>
    </message>
    <message>
        <source>AnkiConnect refused the request: %1</source>
        <translation>AnkiConnect hat die Anfrage abgelehnt: %1</translation>
    </message>
    <message>
        <source>Sent to the Anki deck &quot;%1&quot;: %2 added, %3 already there, %4 refused.</source>
        <translation>An den Anki-Stapel „%1“ gesendet: %2 hinzugefügt, %3 schon vorhanden, %4 abgelehnt.</translation>
    </message>
</context>
<context>
    <name>lumio::DictionarySession</name>
    <message>
        <source>History and word list are off for this run: %1</source>
        <translation>Verlauf und Wortliste sind in diesem Lauf aus: %1</translation>
    </message>
    <message>
        <source>The lookup failed.</source>
        <translation>Das Nachschlagen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The dictionary service&apos;s reply could not be read: %1</source>
        <translation>Die Antwort des Wörterbuchdienstes ist nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>lumio::GlobalShortcuts</name>
    <message>
        <source>Look up selection</source>
        <translation>Auswahl nachschlagen</translation>
    </message>
    <message>
        <source>Show or hide Lumio</source>
        <translation>Lumio zeigen oder verbergen</translation>
    </message>
</context>
<context>
    <name>lumio::HeaderPainter</name>
    <message>
        <source>Lumio Dictionary By Brevant</source>
        <translation>Lumio-Wörterbuch von Brevant</translation>
    </message>
    <message>
        <source>Type word to start (ESC to clear); Left, Right - switch terms; Up, Down translation select</source>
        <translation>Wort eingeben (ESC löscht); Links, Rechts – Begriff wechseln; Auf, Ab – Übersetzung wählen</translation>
    </message>
</context>
<context>
    <name>lumio::LoginWindow</name>
    <message>
        <source>To use this dictionary you need active Internet connection!</source>
        <translation>Für dieses Wörterbuch brauchen Sie eine aktive Internetverbindung!</translation>
    </message>
    <message>
        <source>Version %1.%2 (Build %3.%4)</source>
        <translation>Version %1.%2 (Build %3.%4)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
</context>
<context>
    <name>lumio::LookupWiring</name>
    <message>
        <source>&quot;%1&quot; could not be had from the dictionary service:
%2</source>
        <translation>„%1“ konnte vom Wörterbuchdienst nicht geholt werden:
%2</translation>
    </message>
</context>
<context>
    <name>lumio::MainWindow</name>
    <message>
        <source>Show/Hide Illustration (Alt+Space)</source>
        <translation>Illustration ein-/ausblenden (Alt+Space)</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Edits for active language</source>
        <translation>Bearbeiten in der aktiven Sprache</translation>
    </message>
    <message>
        <source>Edits for translations</source>
        <translation>Bearbeiten der Übersetzungen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Change active language</source>
        <translation>Aktive Sprache wechseln</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigieren</translation>
    </message>
    <message>
        <source>Lumio by Brevant</source>
        <translation>Lumio von Brevant</translation>
    </message>
    <message>
        <source>Tessaro Dictionary</source>
        <translation>Tessaro-Wörterbuch</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyboard shortcuts for Lumio:</source>
        <translation>Die Tastenkürzel der Arbeitsumgebung für Lumio:</translation>
    </message>
    <message>
        <source>This desktop offers programs no keyboard shortcuts of their own. Bind a key to the command

    lumio --selection

in the desktop&apos;s settings:
- GNOME: Settings, Keyboard, Keyboard Shortcuts, Custom Shortcuts;
- KDE Plasma: System Settings, Shortcuts, Add Command;
- Xfce: Settings, Keyboard, Application Shortcuts;
- sway or i3: bindsym $mod+l exec lumio --selection

lumio --toggle shows or hides the window.</source>
        <translation>Diese Arbeitsumgebung bietet Programmen keine eigenen Tastenkürzel. Legen Sie in ihren Einstellungen eine Taste auf den Befehl

    lumio --selection

- GNOME: Einstellungen, Tastatur, Tastenkürzel, Eigene Tastenkürzel;
- KDE Plasma: Systemeinstellungen, Kurzbefehle, Befehl hinzufügen;
- Xfce: Einstellungen, Tastatur, Anwendungstastenkürzel;
- sway oder i3: bindsym $mod+l exec lumio --selection

lumio --toggle zeigt oder verbirgt das Fenster.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Export for Anki</source>
        <translation>Für Anki exportieren</translation>
    </message>
    <message>
        <source>Text files for Anki (*.txt);;All files (*)</source>
        <translation>Textdateien für Anki (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
</context>
</TS>
