#pragma once

#include "dictionary/word.h"

#include <QString>

namespace lumio {

// What the window shows of pictures.
struct PictureView {
  bool buttonVisible = false; // the picture button: the selected entry has a picture
  bool modeChosen = false;    // picture mode chosen (it shows only with the button)
  qint32 imageTag = 0;        // the picture the picture area holds or is about to receive

  // The picture area is shown, and the translation area takes its height, exactly then.
  bool pictureMode() const { return buttonVisible && modeChosen; }
  bool operator==(const PictureView &) const = default;
};

// The outcome of the picture step: the view to take, and what to do for it.
struct PictureStep {
  PictureView view;
  bool clearImage = false; // empty the picture area first (another picture is selected)
  QString fileName;        // the selected entry's picture file; empty without a picture
  QString downloadUrl;     // download fileName from here (empty: the file is cached)
  bool loadFile = false;   // load fileName into the picture area now
};

// The picture step's rules for the selected entry (nullptr when no entry is
// selected). An entry without a picture, or whose extension is unusable,
// hides the button and ends picture mode. Otherwise the button shows, the
// mode stays as it is, and the picture is loaded from the cache when its file
// is there, or downloaded (the view's imageTag then names the picture that is to
// arrive). A cache file is only ever complete, so it is loaded at once.
PictureStep updatePictureStep(const PictureView &now, const WordEntry *selected, const QString &dataRoot,
                              const QString &siteUrl);

// Whether "Show/Hide Picture" is offered: enabled and visible exactly while the button is.
bool showHidePictureEnabled(const PictureView &view);

// "Show/Hide Picture" carried out, before the window lays out and runs the picture
// step: switches picture mode; nothing changes while the button is hidden.
PictureView showHidePictureStep(const PictureView &view);

// A finished download is shown only while the picture area still waits
// for that picture, so a late picture of an entry no longer selected is
// dropped.
bool acceptLoadedPicture(const PictureView &view, qint32 pictureId);

} // namespace lumio
