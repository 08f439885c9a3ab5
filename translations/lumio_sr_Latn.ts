<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>Accessibility</name>
    <message>
        <source>Serbian</source>
        <translation>srpski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>engleski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>nemački</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuski</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>glagol</translation>
    </message>
    <message>
        <source>noun</source>
        <translation>imenica</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>muški rod</translation>
    </message>
    <message>
        <source>feminine</source>
        <translation>ženski rod</translation>
    </message>
    <message>
        <source>adjective</source>
        <translation>pridev</translation>
    </message>
    <message>
        <source>adverb</source>
        <translation>prilog</translation>
    </message>
    <message>
        <source>preposition</source>
        <translation>predlog</translation>
    </message>
    <message>
        <source>pronoun</source>
        <translation>zamenica</translation>
    </message>
    <message>
        <source>conjunction</source>
        <translation>veznik</translation>
    </message>
    <message>
        <source>exclamation</source>
        <translation>uzvik</translation>
    </message>
    <message>
        <source>abbreviation</source>
        <translation>skraćenica</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>sažeti oblik</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>prefiks</translation>
    </message>
    <message>
        <source>plural</source>
        <translation>množina</translation>
    </message>
    <message>
        <source>feminine or noun</source>
        <translation>ženski rod ili imenica</translation>
    </message>
    <message>
        <source>male or female</source>
        <translation>muški ili ženski rod</translation>
    </message>
    <message>
        <source>male or neutral</source>
        <translation>muški ili srednji rod</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>izraz</translation>
    </message>
    <message>
        <source>example</source>
        <translation>primer</translation>
    </message>
    <message>
        <source>article</source>
        <translation>član</translation>
    </message>
    <message>
        <source>unresolved</source>
        <translation>nerazrešeno</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meni</translation>
    </message>
    <message>
        <source>Lumio dictionary</source>
        <translation>Rečnik Lumio</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Odrednice</translation>
    </message>
    <message>
        <source>Entries of %1</source>
        <translation>Odrednice za %1</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Prevodi</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Objašnjenje</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Rezultati pretrage</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Predlozi</translation>
    </message>
    <message>
        <source>Typed word</source>
        <translation>Otkucana reč</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Edit entry</source>
        <translation>Izmeni odrednicu</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Obriši odrednicu</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nova odrednica</translation>
    </message>
    <message>
        <source>New Yugoslav Translation</source>
        <translation>Novi srpski prevod</translation>
    </message>
    <message>
        <source>New English Translation</source>
        <translation>Novi engleski prevod</translation>
    </message>
    <message>
        <source>New German Translation</source>
        <translation>Novi nemački prevod</translation>
    </message>
    <message>
        <source>New French Translation</source>
        <translation>Novi francuski prevod</translation>
    </message>
    <message>
        <source>Probable additional translations</source>
        <translation>Verovatni dodatni prevodi</translation>
    </message>
    <message>
        <source>Translation up</source>
        <translation>Prevod naviše</translation>
    </message>
    <message>
        <source>Translation down</source>
        <translation>Prevod naniže</translation>
    </message>
    <message>
        <source>Reverse translation</source>
        <translation>Obrnuti prevod</translation>
    </message>
    <message>
        <source>Previous in alphabet</source>
        <translation>Prethodna reč po abecedi</translation>
    </message>
    <message>
        <source>Next in alphabet</source>
        <translation>Sledeća reč po abecedi</translation>
    </message>
    <message>
        <source>Term left</source>
        <translation>Prethodni pojam</translation>
    </message>
    <message>
        <source>Term right</source>
        <translation>Sledeći pojam</translation>
    </message>
    <message>
        <source>Help on Net</source>
        <translation>Pomoć na internetu</translation>
    </message>
    <message>
        <source>Speek</source>
        <translation>Izgovori</translation>
    </message>
    <message>
        <source>Close list</source>
        <translation>Zatvori listu</translation>
    </message>
    <message>
        <source>Switch to Serbian</source>
        <translation>Prebaci na srpski</translation>
    </message>
    <message>
        <source>Switch to English</source>
        <translation>Prebaci na engleski</translation>
    </message>
    <message>
        <source>Switch to German</source>
        <translation>Prebaci na nemački</translation>
    </message>
    <message>
        <source>Switch to French</source>
        <translation>Prebaci na francuski</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Spusti u sistemsku paletu</translation>
    </message>
    <message>
        <source>Show (restore)</source>
        <translation>Prikaži (vrati)</translation>
    </message>
    <message>
        <source>Close Tessaro</source>
        <translation>Zatvori Tessaro</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Prati ostavu</translation>
    </message>
    <message>
        <source>Hide on lost focus</source>
        <translation>Sakrij pri gubitku fokusa</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Čuvaj istoriju</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Obriši istoriju</translation>
    </message>
    <message>
        <source>On the word list</source>
        <translation>Na listi reči</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Postavi sliku</translation>
    </message>
    <message>
        <source>Unset picture</source>
        <translation>Ukloni sliku</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiraj sliku</translation>
    </message>
    <message>
        <source>Replace picture</source>
        <translation>Zameni sliku</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Nalepi sliku</translation>
    </message>
    <message>
        <source>Clear cash</source>
        <translation>Očisti keš</translation>
    </message>
    <message>
        <source>Refresh word</source>
        <translation>Osveži reč</translation>
    </message>
    <message>
        <source>Set search criteria</source>
        <translation>Postavi kriterijume pretrage</translation>
    </message>
    <message>
        <source>Previous Searched Term</source>
        <translation>Prethodni traženi pojam</translation>
    </message>
    <message>
        <source>Next Searched Term</source>
        <translation>Sledeći traženi pojam</translation>
    </message>
    <message>
        <source>Cross translation</source>
        <translation>Unakrsni prevod</translation>
    </message>
    <message>
        <source>Show/Hide Picture</source>
        <translation>Prikaži/sakrij sliku</translation>
    </message>
    <message>
        <source>Apply Pending Updates</source>
        <translation>Primeni ažuriranja na čekanju</translation>
    </message>
    <message>
        <source>Search containing</source>
        <translation>Pretraži: sadrži</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Prethodna strana</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Sledeća strana</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Obriši rezultate pretrage</translation>
    </message>
    <message>
        <source>Search matched</source>
        <translation>Pretraži: poklapa se</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Stvarna veličina</translation>
    </message>
    <message>
        <source>Keyboard shortcuts...</source>
        <translation>Prečice tastature...</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Prikaži istoriju</translation>
    </message>
    <message>
        <source>Show word list</source>
        <translation>Prikaži listu reči</translation>
    </message>
    <message>
        <source>Export for Anki...</source>
        <translation>Izvezi za Anki...</translation>
    </message>
    <message>
        <source>Send to Anki</source>
        <translation>Pošalji u Anki</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Kao radna površina</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Lumio Dictionary</source>
        <translation>Rečnik Lumio</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Rečnik</translation>
    </message>
    <message>
        <source>Look words up in Serbian, English, German and French</source>
        <translation>Traženje reči na srpskom, engleskom, nemačkom i francuskom</translation>
    </message>
    <message>
        <source>dictionary;translation;Serbian;English;German;French;</source>
        <extracomment>Search words of the desktop&apos;s menu: each one followed by a semicolon.</extracomment>
        <translation>rečnik;prevod;srpski;engleski;nemački;francuski;</translation>
    </message>
    <message>
        <source>Look up selection</source>
        <translation>Potraži izabrano</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>A small, fast dictionary for Serbian, English, German and French</source>
        <translation>Mali, brzi rečnik za srpski, engleski, nemački i francuski</translation>
    </message>
    <message>
        <source>Lumio is one small window, always on top, that you type into. About two seconds after the last key the word is looked up, and the window shows every entry of the word with its translations into the other three languages and its explanation.</source>
        <translation>Lumio je jedan mali prozor, uvek iznad ostalih, u koji kucate. Oko dve sekunde posle poslednjeg tastera reč se traži, a prozor prikazuje svaku odrednicu reči sa njenim prevodima na ostala tri jezika i njenim objašnjenjem.</translation>
    </message>
    <message>
        <source>It moves between entries and translations with the arrow keys, reverses a translation, steps through the alphabet, searches for terms, spells numbers out in four languages, pronounces words, shows illustrations, and can look up whatever you copy. A stand-in dictionary service built from open dictionary data comes with it, so it works offline.</source>
        <translation>Strelicama se prelazi između odrednica i prevoda, prevod se obrće, ide se kroz abecedu, traže se termini, brojevi se ispisuju rečima na četiri jezika, reči se izgovaraju, prikazuju se ilustracije, a može se potražiti i sve što kopirate. Uz njega dolazi zamenska rečnička služba napravljena od otvorenih rečničkih podataka, pa radi i bez mreže.</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>total %1, page %2 of %3</source>
        <translation>ukupno %1, strana %2 od %3</translation>
    </message>
    <message>
        <source>total 0</source>
        <translation>ukupno 0</translation>
    </message>
</context>
<context>
    <name>lumio::AnkiExport</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nije moglo da se zapiše: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) for Anki written to %1.</source>
        <translation>
            <numerusform>%n beleška za Anki zapisana u %1.</numerusform>
            <numerusform>%n beleške za Anki zapisane u %1.</numerusform>
            <numerusform>%n beleški za Anki zapisano u %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list is empty: there is nothing to send to Anki.</source>
        <translation>Lista reči je prazna: nema šta da se pošalje u Anki.</translation>
    </message>
    <message>
        <source>Anki does not answer at %1 (%2). Start Anki with its AnkiConnect add-on and send again: the word list stays as it is.</source>
        <translation>Anki ne odgovara na %1 (%2). Pokrenite Anki sa dodatkom AnkiConnect i pošaljite ponovo: lista reči ostaje kakva jeste.</translation>
    </message>
    <message>
        <source>What answers at %1 is not AnkiConnect: %2</source>
        <translation>Ono što odgovara na %1 nije AnkiConnect: %2</translation>
    </message>
    <message>
        <source>Anki has no note type &quot;%1&quot;; choose one with the fields Front and Back (Anki/NoteType in the settings).</source>
        <translation>Anki nema tip beleške „%1“; izaberite jedan sa poljima Front i Back (Anki/NoteType u podešavanjima).</translation>
    </message>
    <message>
        <source>AnkiConnect refused the request: %1</source>
        <translation>AnkiConnect je odbio zahtev: %1</translation>
    </message>
    <message>
        <source>Sent to the Anki deck &quot;%1&quot;: %2 added, %3 already there, %4 refused.</source>
        <translation>Poslato u Anki špil „%1“: %2 dodato, %3 već postoji, %4 odbijeno.</translation>
    </message>
</context>
<context>
    <name>lumio::DictionarySession</name>
    <message>
        <source>History and word list are off for this run: %1</source>
        <translation>Istorija i lista reči su isključene u ovom pokretanju: %1</translation>
    </message>
    <message>
        <source>The lookup failed.</source>
        <translation>Traženje reči nije uspelo.</translation>
    </message>
    <message>
        <source>The dictionary service&apos;s reply could not be read: %1</source>
        <translation>Odgovor rečničkog servisa ne može da se pročita: %1</translation>
    </message>
</context>
<context>
    <name>lumio::GlobalShortcuts</name>
    <message>
        <source>Look up selection</source>
        <translation>Potraži izabrano</translation>
    </message>
    <message>
        <source>Show or hide Lumio</source>
        <translation>Prikaži ili sakrij Lumio</translation>
    </message>
</context>
<context>
    <name>lumio::HeaderPainter</name>
    <message>
        <source>Lumio Dictionary By Brevant</source>
        <translation>Rečnik Lumio – Brevant</translation>
    </message>
    <message>
        <source>Type word to start (ESC to clear); Left, Right - switch terms; Up, Down translation select</source>
        <translation>Otkucajte reč (ESC briše); Levo, Desno – drugi pojam; Gore, Dole – izbor prevoda</translation>
    </message>
</context>
<context>
    <name>lumio::LoginWindow</name>
    <message>
        <source>To use this dictionary you need active Internet connection!</source>
        <translation>Za ovaj rečnik potrebna je aktivna veza sa internetom!</translation>
    </message>
    <message>
        <source>Version %1.%2 (Build %3.%4)</source>
        <translation>Verzija %1.%2 (izgradnja %3.%4)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP status %1</translation>
    </message>
</context>
<context>
    <name>lumio::LookupWiring</name>
    <message>
        <source>&quot;%1&quot; could not be had from the dictionary service:
%2</source>
        <translation>„%1“ ne može da se dobije od rečničkog servisa:
%2</translation>
    </message>
</context>
<context>
    <name>lumio::MainWindow</name>
    <message>
        <source>Show/Hide Illustration (Alt+Space)</source>
        <translation>Prikaži/sakrij ilustraciju (Alt+Space)</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Edits for active language</source>
        <translation>Izmene za aktivni jezik</translation>
    </message>
    <message>
        <source>Edits for translations</source>
        <translation>Izmene prevoda</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source>Change active language</source>
        <translation>Promeni aktivni jezik</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Kretanje</translation>
    </message>
    <message>
        <source>Lumio by Brevant</source>
        <translation>Lumio – Brevant</translation>
    </message>
    <message>
        <source>Tessaro Dictionary</source>
        <translation>Rečnik Tessaro</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Uvećanje</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyboard shortcuts for Lumio:</source>
        <translation>Prečice radnog okruženja za Lumio:</translation>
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
        <translation>Ovo radno okruženje ne nudi programima sopstvene prečice tastature. U njegovim podešavanjima dodelite taster naredbi

    lumio --selection

- GNOME: Podešavanja, Tastatura, Prečice tastature, Prilagođene prečice;
- KDE Plasma: Sistemske postavke, Prečice, Dodaj naredbu;
- Xfce: Podešavanja, Tastatura, Prečice programa;
- sway ili i3: bindsym $mod+l exec lumio --selection

lumio --toggle prikazuje ili sakriva prozor.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Lista reči</translation>
    </message>
    <message>
        <source>Export for Anki</source>
        <translation>Izvoz za Anki</translation>
    </message>
    <message>
        <source>Text files for Anki (*.txt);;All files (*)</source>
        <translation>Tekstualne datoteke za Anki (*.txt);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
</context>
</TS>
