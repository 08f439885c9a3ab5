// Writes the program's icon as PNG files of the usual sizes, for installing
// into the hicolor icon theme: make_icons OUTDIR -> OUTDIR/<n>x<n>/lumio.png.
#include "window/appicon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/%2x%2").arg(out).arg(size);
    QDir().mkpath(folder);
    if (!lumio::renderAppIcon(size).save(folder + QLatin1String("/lumio.png"))) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
