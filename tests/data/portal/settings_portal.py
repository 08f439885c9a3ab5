'''A desktop portal with the Settings interface, for python3-dbusmock:
python3 -m dbusmock --session --template THIS_FILE --parameters JSON

It answers org.freedesktop.appearance color-scheme as the portal documents
it: ReadOne gives the number in one variant; Read, the only method of
portals before version 2 of the interface (Debian 12's), gives it wrapped
in two. Parameters: "color-scheme" (0 no preference, 1 dark, 2 light) and
"read-one" (false for a portal without ReadOne). The test changes the
scheme with SetColorScheme on the mock's own interface, which stores it
and emits SettingChanged as the portal does.
'''
import dbus

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.Settings'
SYSTEM_BUS = False

MOCK_IFACE = 'org.freedesktop.DBus.Mock'
NOT_FOUND = 'org.freedesktop.portal.Error.NotFound'

LOOKUP = '''
if args[0] != "org.freedesktop.appearance" or args[1] != "color-scheme":
    raise dbus.exceptions.DBusException("no such setting", name="%s")
''' % NOT_FOUND


def load(mock, parameters):
    mock.color_scheme = int(parameters.get('color-scheme', 0))
    read_one = parameters.get('read-one', True)
    mock.AddProperties(MAIN_IFACE, {'version': dbus.UInt32(2 if read_one else 1)})
    mock.AddMethod(MAIN_IFACE, 'Read', 'ss', 'v',
                   LOOKUP + 'ret = dbus.UInt32(self.color_scheme, variant_level=2)')
    if read_one:
        mock.AddMethod(MAIN_IFACE, 'ReadOne', 'ss', 'v', LOOKUP + 'ret = dbus.UInt32(self.color_scheme)')


@dbus.service.method(MOCK_IFACE, in_signature='u', out_signature='')
def SetColorScheme(self, scheme):
    self.color_scheme = int(scheme)
    self.EmitSignal(MAIN_IFACE, 'SettingChanged', 'ssv',
                    ['org.freedesktop.appearance', 'color-scheme', dbus.UInt32(scheme)])
