<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Serbian</source>
        <translation>српски</translation>
    </message>
    <message>
        <source>English</source>
        <translation>енглески</translation>
    </message>
    <message>
        <source>German</source>
        <translation>немачки</translation>
    </message>
    <message>
        <source>French</source>
        <translation>француски</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>глагол</translation>
    </message>
    <message>
        <source>noun</source>
        <translation>именица</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>мушки род</translation>
    </message>
    <message>
        <source>feminine</source>
        <translation>женски род</translation>
    </message>
    <message>
        <source>adjective</source>
        <translation>придев</translation>
    </message>
    <message>
        <source>adverb</source>
        <translation>прилог</translation>
    </message>
    <message>
        <source>preposition</source>
        <translation>предлог</translation>
    </message>
    <message>
        <source>pronoun</source>
        <translation>заменица</translation>
    </message>
    <message>
        <source>conjunction</source>
        <translation>везник</translation>
    </message>
    <message>
        <source>exclamation</source>
        <translation>узвик</translation>
    </message>
    <message>
        <source>abbreviation</source>
        <translation>скраћеница</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>сажети облик</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>префикс</translation>
    </message>
    <message>
        <source>plural</source>
        <translation>множина</translation>
    </message>
    <message>
        <source>feminine or noun</source>
        <translation>женски род или именица</translation>
    </message>
    <message>
        <source>male or female</source>
        <translation>мушки или женски род</translation>
    </message>
    <message>
        <source>male or neutral</source>
        <translation>мушки или средњи род</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>израз</translation>
    </message>
    <message>
        <source>example</source>
        <translation>пример</translation>
    </message>
    <message>
        <source>article</source>
        <translation>члан</translation>
    </message>
    <message>
        <source>unresolved</source>
        <translation>неразрешено</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Мени</translation>
    </message>
    <message>
        <source>Lumio dictionary</source>
        <translation>Речник Lumio</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Одреднице</translation>
    </message>
    <message>
        <source>Entries of %1</source>
        <translation>Одреднице за %1</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Преводи</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Објашњење</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Резултати претраге</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Предлози</translation>
    </message>
    <message>
        <source>Typed word</source>
        <translation>Откуцана реч</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Edit entry</source>
        <translation>Измени одредницу</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Обриши одредницу</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Нова одредница</translation>
    </message>
    <message>
        <source>New Yugoslav Translation</source>
        <translation>Нови српски превод</translation>
    </message>
    <message>
        <source>New English Translation</source>
        <translation>Нови енглески превод</translation>
    </message>
    <message>
        <source>New German Translation</source>
        <translation>Нови немачки превод</translation>
    </message>
    <message>
        <source>New French Translation</source>
        <translation>Нови француски превод</translation>
    </message>
    <message>
        <source>Probable additional translations</source>
        <translation>Вероватни додатни преводи</translation>
    </message>
    <message>
        <source>Translation up</source>
        <translation>Превод навише</translation>
    </message>
    <message>
        <source>Translation down</source>
        <translation>Превод наниже</translation>
    </message>
    <message>
        <source>Reverse translation</source>
        <translation>Обрнути превод</translation>
    </message>
    <message>
        <source>Previous in alphabet</source>
        <translation>Претходна реч по азбуци</translation>
    </message>
    <message>
        <source>Next in alphabet</source>
        <translation>Следећа реч по азбуци</translation>
    </message>
    <message>
        <source>Term left</source>
        <translation>Претходни појам</translation>
    </message>
    <message>
        <source>Term right</source>
        <translation>Следећи појам</translation>
    </message>
    <message>
        <source>Help on Net</source>
        <translation>Помоћ на интернету</translation>
    </message>
    <message>
        <source>Speek</source>
        <translation>Изговори</translation>
    </message>
    <message>
        <source>Close list</source>
        <translation>Затвори листу</translation>
    </message>
    <message>
        <source>Switch to Serbian</source>
        <translation>Пребаци на српски</translation>
    </message>
    <message>
        <source>Switch to English</source>
        <translation>Пребаци на енглески</translation>
    </message>
    <message>
        <source>Switch to German</source>
        <translation>Пребаци на немачки</translation>
    </message>
    <message>
        <source>Switch to French</source>
        <translation>Пребаци на француски</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Спусти у системску палету</translation>
    </message>
    <message>
        <source>Show (restore)</source>
        <translation>Прикажи (врати)</translation>
    </message>
    <message>
        <source>Close Tessaro</source>
        <translation>Затвори Tessaro</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Прати оставу</translation>
    </message>
    <message>
        <source>Hide on lost focus</source>
        <translation>Сакриј при губитку фокуса</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Чувај историју</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Обриши историју</translation>
    </message>
    <message>
        <source>On the word list</source>
        <translation>На листи речи</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Постави слику</translation>
    </message>
    <message>
        <source>Unset picture</source>
        <translation>Уклони слику</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копирај слику</translation>
    </message>
    <message>
        <source>Replace picture</source>
        <translation>Замени слику</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Налепи слику</translation>
    </message>
    <message>
        <source>Clear cash</source>
        <translation>Очисти кеш</translation>
    </message>
    <message>
        <source>Refresh word</source>
        <translation>Освежи реч</translation>
    </message>
    <message>
        <source>Set search criteria</source>
        <translation>Постави критеријуме претраге</translation>
    </message>
    <message>
        <source>Previous Searched Term</source>
        <translation>Претходни тражени појам</translation>
    </message>
    <message>
        <source>Next Searched Term</source>
        <translation>Следећи тражени појам</translation>
    </message>
    <message>
        <source>Cross translation</source>
        <translation>Унакрсни превод</translation>
    </message>
    <message>
        <source>Show/Hide Picture</source>
        <translation>Прикажи/сакриј слику</translation>
    </message>
    <message>
        <source>Apply Pending Updates</source>
        <translation>Примени ажурирања на чекању</translation>
    </message>
    <message>
        <source>Search containing</source>
        <translation>Претражи: садржи</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Претходна страна</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следећа страна</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Обриши резултате претраге</translation>
    </message>
    <message>
        <source>Search matched</source>
        <translation>Претражи: поклапа се</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Стварна величина</translation>
    </message>
    <message>
        <source>Keyboard shortcuts...</source>
        <translation>Пречице тастатуре...</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Прикажи историју</translation>
    </message>
    <message>
        <source>Show word list</source>
        <translation>Прикажи листу речи</translation>
    </message>
    <message>
        <source>Export for Anki...</source>
        <translation>Извези за Anki...</translation>
    </message>
    <message>
        <source>Send to Anki</source>
        <translation>Пошаљи у Anki</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Као радна површина</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тамна</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Lumio Dictionary</source>
        <translation>Речник Lumio</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Речник</translation>
    </message>
    <message>
        <source>Look words up in Serbian, English, German and French</source>
        <translation>Тражење речи на српском, енглеском, немачком и француском</translation>
    </message>
    <message>
        <source>dictionary;translation;Serbian;English;German;French;</source>
        <extracomment>Search words of the desktop&apos;s menu: each one followed by a semicolon.</extracomment>
        <translation>речник;превод;српски;енглески;немачки;француски;</translation>
    </message>
    <message>
        <source>Look up selection</source>
        <translation>Потражи изабрано</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Прикажи</translation>
    </message>
    <message>
        <source>A small, fast dictionary for Serbian, English, German and French</source>
        <translation>Мали, брзи речник за српски, енглески, немачки и француски</translation>
    </message>
    <message>
        <source>Lumio is one small window, always on top, that you type into. About two seconds after the last key the word is looked up, and the window shows every entry of the word with its translations into the other three languages and its explanation.</source>
        <translation>Лумио је један мали прозор, увек изнад осталих, у који куцате. Око две секунде после последњег тастера реч се тражи, а прозор приказује сваку одредницу речи са њеним преводима на остала три језика и њеним објашњењем.</translation>
    </message>
    <message>
        <source>It moves between entries and translations with the arrow keys, reverses a translation, steps through the alphabet, searches for terms, spells numbers out in four languages, pronounces words, shows illustrations, and can look up whatever you copy. A stand-in dictionary service built from open dictionary data comes with it, so it works offline.</source>
        <translation>Стрелицама се прелази између одредница и превода, превод се обрће, иде се кроз азбуку, траже се термини, бројеви се исписују речима на четири језика, речи се изговарају, приказују се илустрације, а може се потражити и све што копирате. Уз њега долази заменска речничка служба направљена од отворених речничких података, па ради и без мреже.</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>total %1, page %2 of %3</source>
        <translation>укупно %1, страна %2 од %3</translation>
    </message>
    <message>
        <source>total 0</source>
        <translation>укупно 0</translation>
    </message>
</context>
<context>
    <name>lumio::AnkiExport</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 није могло да се запише: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) for Anki written to %1.</source>
        <translation>
            <numerusform>%n белешка за Anki записана у %1.</numerusform>
            <numerusform>%n белешке за Anki записане у %1.</numerusform>
            <numerusform>%n белешки за Anki записано у %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list is empty: there is nothing to send to Anki.</source>
        <translation>Листа речи је празна: нема шта да се пошаље у Anki.</translation>
    </message>
    <message>
        <source>Anki does not answer at %1 (%2). Start Anki with its AnkiConnect add-on and send again: the word list stays as it is.</source>
        <translation>Anki не одговара на %1 (%2). Покрените Anki са додатком AnkiConnect и пошаљите поново: листа речи остаје каква јесте.</translation>
    </message>
    <message>
        <source>What answers at %1 is not AnkiConnect: %2</source>
        <translation>Оно што одговара на %1 није AnkiConnect: %2</translation>
    </message>
    <message>
        <source>Anki has no note type &quot;%1&quot;; choose one with the fields Front and Back (Anki/NoteType in the settings).</source>
        <translation>Anki нема тип белешке „%1“; изаберите један са пољима Front и Back (Anki/NoteType у подешавањима).</translation>
    </message>
    <message>
        <source>AnkiConnect refused the request: %1</source>
        <translation>AnkiConnect је одбио захтев: %1</translation>
    </message>
    <message>
        <source>Sent to the Anki deck &quot;%1&quot;: %2 added, %3 already there, %4 refused.</source>
        <translation>Послато у Anki шпил „%1“: %2 додато, %3 већ постоји, %4 одбијено.</translation>
    </message>
</context>
<context>
    <name>lumio::DictionarySession</name>
    <message>
        <source>History and word list are off for this run: %1</source>
        <translation>Историја и листа речи су искључене у овом покретању: %1</translation>
    </message>
    <message>
        <source>The lookup failed.</source>
        <translation>Тражење речи није успело.</translation>
    </message>
    <message>
        <source>The dictionary service&apos;s reply could not be read: %1</source>
        <translation>Одговор речничког сервиса не може да се прочита: %1</translation>
    </message>
</context>
<context>
    <name>lumio::GlobalShortcuts</name>
    <message>
        <source>Look up selection</source>
        <translation>Потражи изабрано</translation>
    </message>
    <message>
        <source>Show or hide Lumio</source>
        <translation>Прикажи или сакриј Лумио</translation>
    </message>
</context>
<context>
    <name>lumio::HeaderPainter</name>
    <message>
        <source>Lumio Dictionary By Brevant</source>
        <translation>Речник Lumio – Brevant</translation>
    </message>
    <message>
        <source>Type word to start (ESC to clear); Left, Right - switch terms; Up, Down translation select</source>
        <translation>Откуцајте реч (ESC брише); Лево, Десно – други појам; Горе, Доле – избор превода</translation>
    </message>
</context>
<context>
    <name>lumio::LoginWindow</name>
    <message>
        <source>To use this dictionary you need active Internet connection!</source>
        <translation>За овај речник потребна је активна веза са интернетом!</translation>
    </message>
    <message>
        <source>Version %1.%2 (Build %3.%4)</source>
        <translation>Верзија %1.%2 (изградња %3.%4)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP статус %1</translation>
    </message>
</context>
<context>
    <name>lumio::LookupWiring</name>
    <message>
        <source>&quot;%1&quot; could not be had from the dictionary service:
%2</source>
        <translation>„%1“ не може да се добије од речничког сервиса:
%2</translation>
    </message>
</context>
<context>
    <name>lumio::MainWindow</name>
    <message>
        <source>Show/Hide Illustration (Alt+Space)</source>
        <translation>Прикажи/сакриј илустрацију (Alt+Space)</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Edits for active language</source>
        <translation>Измене за активни језик</translation>
    </message>
    <message>
        <source>Edits for translations</source>
        <translation>Измене превода</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Change active language</source>
        <translation>Промени активни језик</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Кретање</translation>
    </message>
    <message>
        <source>Lumio by Brevant</source>
        <translation>Lumio – Brevant</translation>
    </message>
    <message>
        <source>Tessaro Dictionary</source>
        <translation>Речник Tessaro</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Увећање</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyboard shortcuts for Lumio:</source>
        <translation>Пречице радног окружења за Лумио:</translation>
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
        <translation>Ово радно окружење не нуди програмима сопствене пречице тастатуре. У његовим подешавањима доделите тастер наредби

    lumio --selection

- GNOME: Подешавања, Тастатура, Пречице тастатуре, Прилагођене пречице;
- KDE Plasma: Системске поставке, Пречице, Додај наредбу;
- Xfce: Подешавања, Тастатура, Пречице програма;
- sway или i3: bindsym $mod+l exec lumio --selection

lumio --toggle приказује или сакрива прозор.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Историја</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Листа речи</translation>
    </message>
    <message>
        <source>Export for Anki</source>
        <translation>Извоз за Anki</translation>
    </message>
    <message>
        <source>Text files for Anki (*.txt);;All files (*)</source>
        <translation>Текстуалне датотеке за Anki (*.txt);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
</context>
</TS>
