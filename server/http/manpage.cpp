/*
 * Builds the HTML manual as one string: a fixed head and introduction, a row for each entry of the
 * command table, then a row for each dictionary source passed in. The pieces are appended in page
 * order, and the fixed literals open and close the tables that the two loops fill. Texts from both
 * tables go through htmlEscaped before they are joined to markup, while the literals are written
 * out as they stand.
 */
#include "manpage.h"

#include <array>

namespace lumio::server {

namespace {

// One row of the key table, in column order. An unused column holds "" and not a null pointer,
// since htmlEscaped takes a string_view, which cannot be built from null.
struct Command {
  const char *keys;
  const char *caption;
  const char *what;
};

// The size must follow the rows: one row too many does not compile, but one too few compiles and
// leaves a last row of null pointers for manualPage to read.
const std::array<Command, 33> Commands{{
    {"letters, digits", "", "type the word; it is looked up two seconds after the last key"},
    {"Backspace", "BkSp", "remove the last typed character"},
    {"Esc", "Minimize to tray", "clear the typed text, or hide the window"},
    {"Alt+Y", "Switch to Serbian", "type and look up in Serbian"},
    {"Alt+E", "Switch to English", "type and look up in English"},
    {"Alt+G", "Switch to German", "type and look up in German"},
    {"Alt+F", "Switch to French", "type and look up in French"},
    {"Left", "Term left", "select the previous entry"},
    {"Right", "Term right", "select the next entry"},
    {"Up", "Translation up", "select the next translation"},
    {"Down", "Translation down", "select the previous translation"},
    {"Ctrl+R", "Reverse translation", "look up the selected translation in its own language"},
    {"Ctrl+Left", "Previous in alphabet", "the headword before this one"},
    {"Ctrl+Right", "Next in alphabet", "the headword after this one"},
    {"F1 ... F5", "", "jump to the listed word of that row"},
    {"F7", "Search containing", "list the terms that contain the typed text"},
    {"F8", "Search matched", "list the terms that match the typed text in a full-text search"},
    {"Page Up", "Previous page", "the previous page of search results"},
    {"Page Down", "Next page", "the next page of search results"},
    {"Shift+F7", "Clear search results", "remove the search results"},
    {"Ctrl+Q", "Speek", "hear the typed text (not in Serbian)"},
    {"Alt+Space", "Show/Hide Picture", "show the illustration of the entry, or hide it"},
    {"Ctrl+Shift+Space", "Refresh word", "fetch the typed word again"},
    {"", "Clear cash", "empty the cache of looked-up words"},
    {"", "Monitor clipboard", "look up short texts copied anywhere on the desktop"},
    {"", "Hide on lost focus", "hide the window when another program is used"},
    {"", "Help on Net", "open this page"},
    {"", "Show (restore)", "show the window again"},
    {"Alt+F4", "Close", "end the program"},
    {"Alt+Enter, Alt+Delete, Alt+Insert", "Edit, Delete, New entry", "editing commands, not available"},
    {"Ctrl+Y, Ctrl+E, Ctrl+G, Ctrl+F", "New translation", "editing commands, not available"},
    {"Ctrl+F1, Ctrl+F2, Ctrl+F4, Ctrl+C, Ctrl+V", "Picture commands", "editing commands, not available"},
    {"Ctrl+Up, Ctrl+Down, Ctrl+F10", "Search and update commands", "not available"},
}};

} // namespace

// Works in one pass over the input, so the "&" of an entity it has just written is not escaped
// again: "a<b&c" becomes "a&lt;b&amp;c". As both kinds of quotation mark are replaced, the result
// can also stand inside a quoted attribute, as manualPage uses it for href.
std::string htmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#39;"; break;
    default: out += c;
    }
  }
  return out;
}

std::string manualPage(const std::vector<SourceRow> &sources) {
  // The literal ends just after the header row, with the table still open for the rows that
  // follow.
  std::string page = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Lumio - manual</title>
<style>body{font-family:sans-serif;max-width:50em;margin:2em auto}table{border-collapse:collapse}
td,th{border:1px solid #ccc;padding:.2em .5em;text-align:left;vertical-align:top}</style></head>
<body><h1>Lumio</h1>
<p>Lumio is a small dictionary of Serbian, English, German and French. Type a word into its window;
about two seconds after the last key it shows every entry of the word, and under the selected entry
its translations into the other three languages. The menu in the window's corner holds every command.</p>
<h2>Keys and commands</h2>
<table><tr><th>Key</th><th>Command</th><th>What it does</th></tr>
)";
  for (const Command &command : Commands)
    page += "<tr><td>" + htmlEscaped(command.keys) + "</td><td>" + htmlEscaped(command.caption) +
            "</td><td>" + htmlEscaped(command.what) + "</td></tr>\n";
  // Closes the command table and opens the one for the sources; with no sources that table keeps
  // just its header row.
  page += R"(</table>
<h2>Dictionary data</h2>
<p>The dictionary of this service is built from open data; each entry keeps its source.</p>
<table><tr><th>Source</th><th>Content</th><th>Licence</th></tr>
)";
  for (const SourceRow &source : sources) {
    // The name is escaped before the link is put around it; escaping afterwards would show the <a>
    // tag as text.
    std::string name = htmlEscaped(source.name);
    if (!source.url.empty())
      name = "<a href=\"" + htmlEscaped(source.url) + "\">" + name + "</a>";
    page += "<tr><td>" + name + "</td><td>" + htmlEscaped(source.description) + "</td><td>" +
            htmlEscaped(source.licence) + "</td></tr>\n";
  }
  page += "</table>\n</body></html>\n";
  return page;
}

} // namespace lumio::server
