#include "picturestep.h"

#include "picturefiles.h"

#include <QFileInfo>

namespace lumio {

PictureStep UpdatePictureStep(const PictureView &now, const TWordImage *selected, const QString &dataRoot,
                              const QString &siteUrl) {
  PictureStep step;
  step.view = now;
  const QString file = selected ? PictureFile(dataRoot, selected->id, selected->ext) : QString();
  if (file.isEmpty()) {
    step.view.buttonVisible = false;
    step.view.modeTag = 0;
    return step;
  }
  step.view.buttonVisible = true;
  step.fileName = file;
  step.clearImage = selected->id != now.imageTag;
  step.view.imageTag = selected->id;
  if (QFileInfo::exists(file))
    step.loadFile = true;
  else
    step.downloadUrl = PictureUrl(siteUrl, selected->id);
  return step;
}

bool ShowHidePictureEnabled(const PictureView &view) { return view.buttonVisible; }

PictureView ShowHidePictureStep(const PictureView &view) {
  PictureView next = view;
  if (view.buttonVisible)
    next.modeTag = view.modeTag == 1 ? 0 : 1;
  return next;
}

bool AcceptLoadedPicture(const PictureView &view, qint32 pictureId) {
  return view.buttonVisible && pictureId >= 1 && view.imageTag == pictureId;
}

} // namespace lumio
