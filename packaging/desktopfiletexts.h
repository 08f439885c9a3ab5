// The texts of the desktop entry and of the AppStream metadata
// (io.github.brevant.lumio.desktop and .metainfo.xml in this folder), for
// lupdate only: they are translated in translations/lumio_*.ts beside the
// program's own texts, and the build writes the translations into the
// installed files (translate_desktop_files.py, which fails on a text of
// those files that is missing here). Nothing compiles this file.
#include <QtGlobal>

[[maybe_unused]] static const char *const DesktopFileTexts[] = {
    QT_TRANSLATE_NOOP("DesktopFiles", "Lumio Dictionary"),
    QT_TRANSLATE_NOOP("DesktopFiles", "Dictionary"),
    QT_TRANSLATE_NOOP("DesktopFiles", "Look words up in Serbian, English, German and French"),
    //: Search words of the desktop's menu: each one followed by a semicolon.
    QT_TRANSLATE_NOOP("DesktopFiles", "dictionary;translation;Serbian;English;German;French;"),
    QT_TRANSLATE_NOOP("DesktopFiles", "Look up selection"),
    QT_TRANSLATE_NOOP("DesktopFiles", "Show"),
    QT_TRANSLATE_NOOP("DesktopFiles", "A small, fast dictionary for Serbian, English, German and French"),
    QT_TRANSLATE_NOOP("DesktopFiles",
                      "Lumio is one small window, always on top, that you type into. About two seconds after "
                      "the last key the word is looked up, and the window shows every entry of the word with "
                      "its translations into the other three languages and its explanation."),
    QT_TRANSLATE_NOOP(
        "DesktopFiles",
        "It moves between entries and translations with the arrow keys, reverses a translation, "
        "steps through the alphabet, searches for terms, spells numbers out in four languages, "
        "pronounces words, shows illustrations, and can look up whatever you copy. A stand-in "
        "dictionary service built from open dictionary data comes with it, so it works offline."),
};
