<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</context>
<context>
    <name>lumio::DictionarySession</name>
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
</context>
</TS>
