#pragma once

#include <QString>

namespace lumio {

// The XDG desktop portal's name and object on the session bus.
inline const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// How long a call to the portal may take, in milliseconds. The portal is
// started on demand; a desktop without one answers at once.
inline constexpr int PortalTimeout = 5000;

} // namespace lumio
