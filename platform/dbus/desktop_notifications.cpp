#include "platform/dbus/desktop_notifications.h"

#include <gio/gio.h>

#include <cstdio>

#include "platform/launch/translation.h"

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
// A service that is not there answers at once; one that hangs holds the widget's loop
// no longer than this.
constexpr int CallTimeoutMs = 3000;

void SayNotShown(const char* why) {
    std::fprintf(stderr, "veshtar-widget: %s\n",
                 Format(Translated("no notification shown, no notification service answered: %s"), {why}).c_str());
}

// Whether the service's capabilities name body markup; false when it does not answer.
bool ReadsBodyMarkup(GDBusConnection* bus, GError** error) {
    GVariant* reply = g_dbus_connection_call_sync(bus, Service, ObjectPath, Service, "GetCapabilities", nullptr,
                                                  G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, CallTimeoutMs,
                                                  nullptr, error);
    if (!reply) return false;
    GVariantIter* capabilities = nullptr;
    g_variant_get(reply, "(as)", &capabilities);
    bool markup = false;
    const char* capability = nullptr;
    while (g_variant_iter_loop(capabilities, "&s", &capability)) markup = markup || g_str_equal(capability, "body-markup");
    g_variant_iter_free(capabilities);
    g_variant_unref(reply);
    return markup;
}

}  // namespace

DesktopNotifications::~DesktopNotifications() {
    if (bus) g_object_unref(bus);
}

void DesktopNotifications::Show(const Notification& notification) {
    GError* error = nullptr;
    if (!bus) {
        bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (!bus) {
            SayNotShown(error->message);
            g_error_free(error);
            return;
        }
        // A session bus that goes away must not end the widget with it.
        g_dbus_connection_set_exit_on_close(bus, FALSE);
    }
    const bool markup = ReadsBodyMarkup(bus, &error);
    if (error) {
        SayNotShown(error->message);
        g_error_free(error);
        return;
    }
    gchar* body = markup ? g_markup_escape_text(notification.body.c_str(), -1) : g_strdup(notification.body.c_str());

    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(notification.critical ? 2 : 1));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string("veshtar-widget"));
    // app name, replaces id, icon, summary, body, actions, hints, timeout (-1: the service's own)
    const gchar* const noActions[] = {nullptr};
    GVariant* arguments = g_variant_new("(susss^asa{sv}i)", "Veshtar", 0u, "veshtar", notification.title.c_str(), body,
                                        noActions, &hints, -1);
    g_free(body);
    GVariant* reply = g_dbus_connection_call_sync(bus, Service, ObjectPath, Service, "Notify", arguments,
                                                  G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, CallTimeoutMs,
                                                  nullptr, &error);
    if (!reply) {
        SayNotShown(error->message);
        g_error_free(error);
        return;
    }
    g_variant_unref(reply);
}
