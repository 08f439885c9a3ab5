#!/usr/bin/python3
"""Reads the running dictionary window through the AT-SPI bus, as a screen
reader does: atspi_check.py WINDOW_ID. The tree must show the typed word,
the word's entries and the selected entry's translations; Right (sent to
the X window) must move the selection and the focus to the second entry,
with its events. Every wait has a deadline; exit status 1 on failure."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

WINDOW = sys.argv[1]
DEADLINE = 20.0
events = []


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def children(node):
    try:
        node.clear_cache()
    except Exception:
        pass
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def dictionary_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is None:
            continue
        for top in children(app):
            if top is not None and top.getRoleName() in ("frame", "window") and "Lumio" in (top.name or ""):
                return top
    return None


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def snapshot():
    """The window's parts: the typed text, the entries' names, the indexes of
    the selected entries and their descriptions, the translations."""
    window = dictionary_window()
    if window is None:
        return None
    parts = children(window)
    typed = next((p for p in parts if p.getRole() == pyatspi.ROLE_TEXT or p.getRole() == pyatspi.ROLE_ENTRY), None)
    lists = [p for p in parts if p.getRole() == pyatspi.ROLE_LIST]
    statics = [p for p in parts if p.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL)]
    if typed is None or not lists or not statics:
        return None
    entries = children(lists[0])
    selected = [i for i, e in enumerate(entries) if e.getState().contains(pyatspi.STATE_SELECTED)]
    return {
        "typed": text_of(typed),
        "entries": [e.name for e in entries],
        "selected": selected,
        "description": [e.description for e in entries if e.getState().contains(pyatspi.STATE_SELECTED)],
        "translations": statics[0].name,
    }


def wait_for(what, condition):
    end = time.monotonic() + DEADLINE
    last = None
    while time.monotonic() < end:
        last = snapshot()
        if last is not None and condition(last):
            return last
        pump(0.1)
    fail("%s; the tree showed %r" % (what, last))


def pump(seconds):
    """Lets the AT-SPI events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def on_event(event):
    try:
        source = event.source
        events.append((event.type, event.detail1, source.name, source.getRoleName(), source.getIndexInParent()))
    except Exception:
        pass


listener = Atspi.EventListener.new(on_event)
for kind in ("object:state-changed:selected", "object:state-changed:focused", "focus:"):
    listener.register(kind)

shown = wait_for(
    "the typed word, its entries and the selected entry's translations",
    lambda s: s["typed"] == "house"
    and len(s["entries"]) >= 2
    and s["entries"][0].startswith("house, ")
    and s["selected"] == [0]
    and s["translations"].startswith(("Serbian: ", "German: ", "French: "))
    and s["description"] == [s["translations"]],
)
print("tree: %r" % shown)

subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW, "key", "Right"], check=True)
moved = wait_for("Right did not select the second entry", lambda s: s["selected"] == [1])
second = moved["entries"][1]


def announced():
    return [e for e in events if e[0] in ("object:state-changed:selected", "object:state-changed:focused")
            and e[1] == 1 and e[2] == second and e[3] == "list item" and e[4] == 1]


end = time.monotonic() + DEADLINE
while not announced() and time.monotonic() < end:
    pump(0.1)
if not announced():
    fail("no selection or focus event for %r; events: %r" % (second, events))
print("events: %r" % announced())
print("after Right: %r" % moved)
