/*
 * Works out picture changes as plain values, leaving the caller to carry them out. Selection goes
 * through updatePictureStep, which writes the selected id to imageTag. acceptLoadedPicture later
 * compares a finished download with that tag.
 */
#include "picturestep.h"

#include "picturefiles.h"

#include <QFileInfo>

namespace lumio {

PictureStep updatePictureStep(const PictureView &now, const WordEntry *selected, const QString &dataRoot,
                              const QString &siteUrl) {
  PictureStep step;
  step.view = now;
  const QString file =
      selected ? pictureFile(dataRoot, selected->pictureId, selected->pictureExtension) : QString();
  // imageTag keeps its old value here, so selecting the entry with that picture again gives
  // clearImage false.
  if (file.isEmpty()) {
    step.view.buttonVisible = false;
    step.view.modeChosen = false;
    return step;
  }
  step.view.buttonVisible = true;
  step.fileName = file;
  // With imageTag 7, selecting picture 9 clears the area, while selecting 7 again keeps its image.
  step.clearImage = selected->pictureId != now.imageTag;
  step.view.imageTag = selected->pictureId;
  if (QFileInfo::exists(file))
    step.loadFile = true;
  else
    step.downloadUrl = pictureUrl(siteUrl, selected->pictureId);
  return step;
}

bool showHidePictureEnabled(const PictureView &view) { return view.buttonVisible; }

PictureView showHidePictureStep(const PictureView &view) {
  PictureView next = view;
  if (view.buttonVisible)
    next.modeChosen = !view.modeChosen;
  return next;
}

bool acceptLoadedPicture(const PictureView &view, qint32 pictureId) {
  return view.buttonVisible && pictureId >= 1 && view.imageTag == pictureId;
}

} // namespace lumio
