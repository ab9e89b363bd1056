"""A StatusNotifierItem host on the session bus, for the tests: starts sni_watcher.py and reads
and clicks the items that register with it, as a desktop's panel does."""

import os

import dbus

from desktop import wait_until
from qt_program import ProgramTest

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"


class StatusNotifierHost:
    def __init__(self, desktop):
        """Starts the watcher as one of `desktop`'s processes and waits until it owns its name."""
        self.bus = dbus.SessionBus()
        self.daemon = dbus.Interface(self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                                     "org.freedesktop.DBus")
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sni_watcher.py")
        self.process = desktop.start(["/usr/bin/python3", "-B", script])
        wait_until(lambda: self.bus.name_has_owner(WATCHER), what="the StatusNotifierWatcher")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=5)
        wait_until(lambda: not self.bus.name_has_owner(WATCHER), what="the watcher to go")

    def items(self):
        watcher = self.bus.get_object(WATCHER, "/StatusNotifierWatcher")
        return [str(i) for i in watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPERTIES)]

    def item_of(self, pid):
        """The item the process `pid` registered, once it has."""
        def find():
            for item in self.items():
                service, path = item.split("/", 1)
                try:
                    if int(self.daemon.GetConnectionUnixProcessID(service)) == pid:
                        return Item(self.bus, service, "/" + path)
                except dbus.DBusException:  # a program that has gone
                    continue
            return None
        return wait_until(find, what="the program's StatusNotifierItem")


class Item:
    def __init__(self, bus, service, path):
        self.bus = bus
        self.service = service
        self.object = bus.get_object(service, path)

    def property(self, name):
        return self.object.Get(ITEM, name, dbus_interface=PROPERTIES)

    def tooltip_title(self):
        icon_name, pixmaps, title, text = self.property("ToolTip")
        return str(title)

    def pixmap_sizes(self):
        return sorted((int(width), int(height)) for width, height, data in self.property("IconPixmap"))

    def activate(self):
        self.object.Activate(0, 0, dbus_interface=ITEM)

    def context_menu(self):
        self.object.ContextMenu(0, 0, dbus_interface=ITEM)

    def menu_entries(self):
        """The labels of the item's menu, by id, as a host reads them to show the menu."""
        menu = self.bus.get_object(self.service, str(self.property("Menu")))
        revision, (root_id, root_properties, children) = menu.GetLayout(0, -1, [], dbus_interface=MENU)
        return {int(child[0]): str(child[1].get("label", "")) for child in children}

    def click_menu_entry(self, label):
        menu = self.bus.get_object(self.service, str(self.property("Menu")))
        entry = next(i for i, text in self.menu_entries().items() if text == label)
        menu.AboutToShow(0, dbus_interface=MENU)
        menu.Event(entry, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0), dbus_interface=MENU)


class HostedProgramTest(ProgramTest):
    """A test whose program and StatusNotifierItem host, when it starts them, end with it."""

    def setUp(self):
        super().setUp()
        self.host = None

    def tearDown(self):
        super().tearDown()
        if self.host:
            self.host.stop()
