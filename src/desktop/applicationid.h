#pragma once

namespace lumio {

// The program's one name on the desktop: its bus name, the desktop file's
// name (with ".desktop") and the AppStream id.
inline constexpr char ApplicationId[] = "io.github.brevant.lumio";
// The object that carries the application's interfaces.
inline constexpr char ApplicationPath[] = "/io/github/brevant/lumio";
// The program's own interface on that object.
inline constexpr char DictionaryInterface[] = "io.github.brevant.lumio.Dictionary";
// The desktops' search: GNOME Shell's provider and KRunner's plugin.
inline constexpr char SearchProviderPath[] = "/io/github/brevant/lumio/SearchProvider";
inline constexpr char RunnerPath[] = "/runner";

} // namespace lumio
