<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Serbian</source>
        <translation>serbe</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>verb</source>
        <translation>verbe</translation>
    </message>
    <message>
        <source>noun</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>masculine</source>
        <translation>masculin</translation>
    </message>
    <message>
        <source>feminine</source>
        <translation>féminin</translation>
    </message>
    <message>
        <source>adjective</source>
        <translation>adjectif</translation>
    </message>
    <message>
        <source>adverb</source>
        <translation>adverbe</translation>
    </message>
    <message>
        <source>preposition</source>
        <translation>préposition</translation>
    </message>
    <message>
        <source>pronoun</source>
        <translation>pronom</translation>
    </message>
    <message>
        <source>conjunction</source>
        <translation>conjonction</translation>
    </message>
    <message>
        <source>exclamation</source>
        <translation>interjection</translation>
    </message>
    <message>
        <source>abbreviation</source>
        <translation>abréviation</translation>
    </message>
    <message>
        <source>contraction</source>
        <translation>contraction</translation>
    </message>
    <message>
        <source>prefix</source>
        <translation>préfixe</translation>
    </message>
    <message>
        <source>plural</source>
        <translation>pluriel</translation>
    </message>
    <message>
        <source>feminine or noun</source>
        <translation>féminin ou nom</translation>
    </message>
    <message>
        <source>male or female</source>
        <translation>masculin ou féminin</translation>
    </message>
    <message>
        <source>male or neutral</source>
        <translation>masculin ou neutre</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>example</source>
        <translation>exemple</translation>
    </message>
    <message>
        <source>article</source>
        <translation>article</translation>
    </message>
    <message>
        <source>unresolved</source>
        <translation>non résolu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Lumio dictionary</source>
        <translation>Dictionnaire Lumio</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Entries of %1</source>
        <translation>Entrées de %1</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traductions</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Typed word</source>
        <translation>Mot saisi</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Edit entry</source>
        <translation>Modifier l’entrée</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Supprimer l’entrée</translation>
    </message>
    <message>
        <source>New entry</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>New Yugoslav Translation</source>
        <translation>Nouvelle traduction serbe</translation>
    </message>
    <message>
        <source>New English Translation</source>
        <translation>Nouvelle traduction anglaise</translation>
    </message>
    <message>
        <source>New German Translation</source>
        <translation>Nouvelle traduction allemande</translation>
    </message>
    <message>
        <source>New French Translation</source>
        <translation>Nouvelle traduction française</translation>
    </message>
    <message>
        <source>Probable additional translations</source>
        <translation>Autres traductions probables</translation>
    </message>
    <message>
        <source>Translation up</source>
        <translation>Traduction vers le haut</translation>
    </message>
    <message>
        <source>Translation down</source>
        <translation>Traduction vers le bas</translation>
    </message>
    <message>
        <source>Reverse translation</source>
        <translation>Traduction inverse</translation>
    </message>
    <message>
        <source>Previous in alphabet</source>
        <translation>Mot précédent dans l’alphabet</translation>
    </message>
    <message>
        <source>Next in alphabet</source>
        <translation>Mot suivant dans l’alphabet</translation>
    </message>
    <message>
        <source>Term left</source>
        <translation>Terme précédent</translation>
    </message>
    <message>
        <source>Term right</source>
        <translation>Terme suivant</translation>
    </message>
    <message>
        <source>Help on Net</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Speek</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>Close list</source>
        <translation>Fermer la liste</translation>
    </message>
    <message>
        <source>Switch to Serbian</source>
        <translation>Passer au serbe</translation>
    </message>
    <message>
        <source>Switch to English</source>
        <translation>Passer à l’anglais</translation>
    </message>
    <message>
        <source>Switch to German</source>
        <translation>Passer à l’allemand</translation>
    </message>
    <message>
        <source>Switch to French</source>
        <translation>Passer au français</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Show (restore)</source>
        <translation>Afficher (restaurer)</translation>
    </message>
    <message>
        <source>Close Tessaro</source>
        <translation>Fermer Tessaro</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Surveiller le presse-papiers</translation>
    </message>
    <message>
        <source>Hide on lost focus</source>
        <translation>Masquer à la perte du focus</translation>
    </message>
    <message>
        <source>Keep history</source>
        <translation>Garder l&apos;historique</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>On the word list</source>
        <translation>Dans la liste de mots</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Définir l’image</translation>
    </message>
    <message>
        <source>Unset picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Replace picture</source>
        <translation>Remplacer l’image</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Coller l’image</translation>
    </message>
    <message>
        <source>Clear cash</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Refresh word</source>
        <translation>Recharger le mot</translation>
    </message>
    <message>
        <source>Set search criteria</source>
        <translation>Définir les critères de recherche</translation>
    </message>
    <message>
        <source>Previous Searched Term</source>
        <translation>Terme recherché précédent</translation>
    </message>
    <message>
        <source>Next Searched Term</source>
        <translation>Terme recherché suivant</translation>
    </message>
    <message>
        <source>Cross translation</source>
        <translation>Traduction croisée</translation>
    </message>
    <message>
        <source>Show/Hide Picture</source>
        <translation>Afficher/masquer l’image</translation>
    </message>
    <message>
        <source>Apply Pending Updates</source>
        <translation>Appliquer les mises à jour en attente</translation>
    </message>
    <message>
        <source>Search containing</source>
        <translation>Rechercher&#xa0;: contient</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Effacer les résultats de recherche</translation>
    </message>
    <message>
        <source>Search matched</source>
        <translation>Rechercher&#xa0;: correspond</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Keyboard shortcuts...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Show history</source>
        <translation>Afficher l&apos;historique</translation>
    </message>
    <message>
        <source>Show word list</source>
        <translation>Afficher la liste de mots</translation>
    </message>
    <message>
        <source>Export for Anki...</source>
        <translation>Exporter pour Anki...</translation>
    </message>
    <message>
        <source>Send to Anki</source>
        <translation>Envoyer à Anki</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>Lumio Dictionary</source>
        <translation>Dictionnaire Lumio</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Look words up in Serbian, English, German and French</source>
        <translation>Chercher des mots en serbe, anglais, allemand et français</translation>
    </message>
    <message>
        <source>dictionary;translation;Serbian;English;German;French;</source>
        <extracomment>Search words of the desktop&apos;s menu: each one followed by a semicolon.</extracomment>
        <translation>dictionnaire;traduction;serbe;anglais;allemand;français;</translation>
    </message>
    <message>
        <source>Look up selection</source>
        <translation>Chercher la sélection</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>A small, fast dictionary for Serbian, English, German and French</source>
        <translation>Un petit dictionnaire rapide pour le serbe, l’anglais, l’allemand et le français</translation>
    </message>
    <message>
        <source>Lumio is one small window, always on top, that you type into. About two seconds after the last key the word is looked up, and the window shows every entry of the word with its translations into the other three languages and its explanation.</source>
        <translation>Lumio est une petite fenêtre, toujours au premier plan, dans laquelle vous tapez. Environ deux secondes après la dernière touche, le mot est recherché, et la fenêtre affiche chaque entrée du mot avec ses traductions dans les trois autres langues et son explication.</translation>
    </message>
    <message>
        <source>It moves between entries and translations with the arrow keys, reverses a translation, steps through the alphabet, searches for terms, spells numbers out in four languages, pronounces words, shows illustrations, and can look up whatever you copy. A stand-in dictionary service built from open dictionary data comes with it, so it works offline.</source>
        <translation>Il passe d’une entrée et d’une traduction à l’autre avec les touches fléchées, inverse une traduction, parcourt l’alphabet, cherche des termes, écrit les nombres en toutes lettres dans quatre langues, prononce les mots, montre des illustrations et peut chercher tout ce que vous copiez. Un service de dictionnaire de remplacement, construit à partir de données de dictionnaires libres, l’accompagne, de sorte qu’il fonctionne hors ligne.</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>total %1, page %2 of %3</source>
        <translation>%1 au total, page %2 sur %3</translation>
    </message>
    <message>
        <source>total 0</source>
        <translation>total 0</translation>
    </message>
</context>
<context>
    <name>lumio::AnkiExport</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) for Anki written to %1.</source>
        <translation>
            <numerusform>%n note pour Anki écrite dans %1.</numerusform>
            <numerusform>%n notes pour Anki écrites dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The word list is empty: there is nothing to send to Anki.</source>
        <translation>La liste de mots est vide : rien à envoyer à Anki.</translation>
    </message>
    <message>
        <source>Anki does not answer at %1 (%2). Start Anki with its AnkiConnect add-on and send again: the word list stays as it is.</source>
        <translation>Anki ne répond pas à %1 (%2). Lancez Anki avec son module AnkiConnect et envoyez de nouveau : la liste de mots reste telle quelle.</translation>
    </message>
    <message>
        <source>What answers at %1 is not AnkiConnect: %2</source>
        <translation>Ce qui répond à %1 n&apos;est pas AnkiConnect : %2</translation>
    </message>
    <message>
        <source>Anki has no note type &quot;%1&quot;; choose one with the fields Front and Back (Anki/NoteType in the settings).</source>
        <translation>Anki n&apos;a pas de type de note « %1 » ; choisissez-en un avec les champs Front et Back (Anki/NoteType dans les réglages).</translation>
    </message>
    <message>
        <source>AnkiConnect refused the request: %1</source>
        <translation>AnkiConnect a refusé la requête : %1</translation>
    </message>
    <message>
        <source>Sent to the Anki deck &quot;%1&quot;: %2 added, %3 already there, %4 refused.</source>
        <translation>Envoyé au paquet Anki « %1 » : %2 ajoutées, %3 déjà présentes, %4 refusées.</translation>
    </message>
</context>
<context>
    <name>lumio::DictionarySession</name>
    <message>
        <source>History and word list are off for this run: %1</source>
        <translation>L&apos;historique et la liste de mots sont désactivés pour cette session : %1</translation>
    </message>
    <message>
        <source>The lookup failed.</source>
        <translation>La recherche du mot a échoué.</translation>
    </message>
    <message>
        <source>The dictionary service&apos;s reply could not be read: %1</source>
        <translation>La réponse du service de dictionnaire est illisible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lumio::GlobalShortcuts</name>
    <message>
        <source>Look up selection</source>
        <translation>Chercher la sélection</translation>
    </message>
    <message>
        <source>Show or hide Lumio</source>
        <translation>Afficher ou masquer Lumio</translation>
    </message>
</context>
<context>
    <name>lumio::HeaderPainter</name>
    <message>
        <source>Lumio Dictionary By Brevant</source>
        <translation>Dictionnaire Lumio par Brevant</translation>
    </message>
    <message>
        <source>Type word to start (ESC to clear); Left, Right - switch terms; Up, Down translation select</source>
        <translation>Tapez un mot (ESC efface)&#xa0;; Gauche, Droite&#xa0;: changer de terme&#xa0;; Haut, Bas&#xa0;: choisir la traduction</translation>
    </message>
</context>
<context>
    <name>lumio::LoginWindow</name>
    <message>
        <source>To use this dictionary you need active Internet connection!</source>
        <translation>Ce dictionnaire a besoin d’une connexion Internet active&#xa0;!</translation>
    </message>
    <message>
        <source>Version %1.%2 (Build %3.%4)</source>
        <translation>Version %1.%2 (build %3.%4)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Statut HTTP %1</translation>
    </message>
</context>
<context>
    <name>lumio::LookupWiring</name>
    <message>
        <source>&quot;%1&quot; could not be had from the dictionary service:
%2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être obtenu du service de dictionnaire&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>lumio::MainWindow</name>
    <message>
        <source>Show/Hide Illustration (Alt+Space)</source>
        <translation>Afficher/masquer l’illustration (Alt+Space)</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Edits for active language</source>
        <translation>Modifications dans la langue active</translation>
    </message>
    <message>
        <source>Edits for translations</source>
        <translation>Modifications des traductions</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Change active language</source>
        <translation>Changer la langue active</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Naviguer</translation>
    </message>
    <message>
        <source>Lumio by Brevant</source>
        <translation>Lumio par Brevant</translation>
    </message>
    <message>
        <source>Tessaro Dictionary</source>
        <translation>Dictionnaire Tessaro</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyboard shortcuts for Lumio:</source>
        <translation>Les raccourcis clavier du bureau pour Lumio :</translation>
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
        <translation>Ce bureau n&apos;offre pas de raccourcis clavier propres aux programmes. Associez une touche à la commande

    lumio --selection

dans les paramètres du bureau :
- GNOME : Paramètres, Clavier, Raccourcis clavier, Raccourcis personnalisés ;
- KDE Plasma : Configuration du système, Raccourcis, Ajouter une commande ;
- Xfce : Paramètres, Clavier, Raccourcis d&apos;applications ;
- sway ou i3 : bindsym $mod+l exec lumio --selection

lumio --toggle affiche ou masque la fenêtre.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Export for Anki</source>
        <translation>Exporter pour Anki</translation>
    </message>
    <message>
        <source>Text files for Anki (*.txt);;All files (*)</source>
        <translation>Fichiers texte pour Anki (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
</context>
</TS>
