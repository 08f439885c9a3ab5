'''A desktop portal with the GlobalShortcuts interface (version 1), for
python3-dbusmock: python3 -m dbusmock --session --template THIS_FILE

It speaks the portal's documented protocol: each call returns the handle of
a request object, /org/freedesktop/portal/desktop/request/SENDER/TOKEN,
whose Response signal carries the answer. BindShortcuts binds every
shortcut to its preferred trigger as a desktop's dialog would, and
ListShortcuts lists what the desktop keeps from earlier sessions. The test
presses a key with the mock's EmitSignal (Activated).
'''
import dbus
from dbusmock import mockobject

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.GlobalShortcuts'
SYSTEM_BUS = False

REQUEST_IFACE = 'org.freedesktop.portal.Request'


def load(mock, parameters):
    mock.AddProperties(MAIN_IFACE, {'version': dbus.UInt32(1)})
    mock.kept = []


def _caller(sender):
    return sender[1:].replace('.', '_')


def _respond(mock, sender, options, results):
    path = f'/org/freedesktop/portal/desktop/request/{_caller(sender)}/{options["handle_token"]}'
    if path not in mockobject.objects:
        mock.AddObject(path, REQUEST_IFACE, {}, [])
    mockobject.objects[path].EmitSignal(REQUEST_IFACE, 'Response', 'ua{sv}', [dbus.UInt32(0), results])
    return dbus.ObjectPath(path)


def _shortcuts(shortcuts):
    return dbus.Array([dbus.Struct((name, dbus.Dictionary(props, signature='sv')), signature='sa{sv}')
                       for name, props in shortcuts], signature='(sa{sv})')


@dbus.service.method(MAIN_IFACE, in_signature='a{sv}', out_signature='o', sender_keyword='sender')
def CreateSession(self, options, sender):
    session = f'/org/freedesktop/portal/desktop/session/{_caller(sender)}/{options["session_handle_token"]}'
    return _respond(self, sender, options, {'session_handle': dbus.String(session)})


@dbus.service.method(MAIN_IFACE, in_signature='oa(sa{sv})sa{sv}', out_signature='o', sender_keyword='sender')
def BindShortcuts(self, session, shortcuts, parent_window, options, sender):
    bound = []
    for name, props in shortcuts:
        props = dict(props)
        trigger = str(props.get('preferred_trigger', ''))
        props['trigger_description'] = dbus.String(trigger.title())
        bound.append((str(name), props))
    self.kept = bound
    return _respond(self, sender, options, {'shortcuts': _shortcuts(bound)})


@dbus.service.method(MAIN_IFACE, in_signature='oa{sv}', out_signature='o', sender_keyword='sender')
def ListShortcuts(self, session, options, sender):
    return _respond(self, sender, options, {'shortcuts': _shortcuts(self.kept)})
