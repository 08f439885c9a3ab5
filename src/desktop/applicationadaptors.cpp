/*
 * Turns D-Bus method calls into calls on the one ApplicationBus that both adaptors are attached
 * to. Neither adaptor keeps state of its own: properties are read from the bus object at each
 * request, and the methods forward to it. Where a request can be refused, the reason comes back as
 * text, and refuse() sends it as the call's error.
 */
#include "applicationadaptors.h"

#include "desktop/applicationbus.h"

namespace lumio {

FreedesktopApplicationAdaptor::FreedesktopApplicationAdaptor(ApplicationBus *bus)
    : QDBusAbstractAdaptor(bus), bus_(bus) {}

void FreedesktopApplicationAdaptor::Activate(const QVariantMap &) { bus_->show(); }

void FreedesktopApplicationAdaptor::Open(const QStringList &, const QVariantMap &) {
  // Lumio opens no files: it comes forward, as when activated.
  bus_->show();
}

void FreedesktopApplicationAdaptor::ActivateAction(const QString &action, const QVariantList &parameter,
                                                   const QVariantMap &) {
  // Stays empty when the request was taken; a branch that refuses fills it, and the one check at
  // the end sends it.
  QString refused;
  if (action == QLatin1String("lookup")) {
    const bool oneText = parameter.size() == 1 && parameter.first().typeId() == QMetaType::QString;
    refused = oneText ? bus_->lookUp(QString(), parameter.first().toString())
                      : QStringLiteral("The action lookup takes one string");
  } else if (!parameter.isEmpty()) {
    // Tested before the names below, so an unknown action with a parameter gets this answer too.
    refused = QStringLiteral("The action %1 takes no parameter").arg(action);
  } else if (action == QLatin1String("lookup-selection")) {
    bus_->lookUpSelection();
  } else if (action == QLatin1String("show")) {
    bus_->show();
  } else if (action == QLatin1String("toggle")) {
    bus_->toggle();
  } else {
    refused = QStringLiteral("No such action: %1").arg(action);
  }
  if (!refused.isEmpty())
    bus_->refuse(refused);
}

DictionaryAdaptor::DictionaryAdaptor(ApplicationBus *bus) : QDBusAbstractAdaptor(bus), bus_(bus) {
  // Property changes go out through ApplicationBus::announce, so no signals are relayed from here.
  setAutoRelaySignals(false);
}

QString DictionaryAdaptor::word() const { return bus_->word(); }

QString DictionaryAdaptor::language() const { return bus_->languageCode(); }

void DictionaryAdaptor::Lookup(const QString &language, const QString &text) {
  if (const QString refused = bus_->lookUp(language, text); !refused.isEmpty())
    bus_->refuse(refused);
}

void DictionaryAdaptor::LookupSelection() { bus_->lookUpSelection(); }

void DictionaryAdaptor::Show() { bus_->show(); }

void DictionaryAdaptor::Hide() { bus_->hide(); }

void DictionaryAdaptor::Toggle() { bus_->toggle(); }

} // namespace lumio
