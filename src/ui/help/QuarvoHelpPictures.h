// The pictures of the documented windows: each window that has a help topic
// registers how to build itself unbound, in help mode with sample values,
// touching no database, network or service; the viewer grabs it unseen.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

struct TQuarvoHelpPictureFactory {
    // Builds the window in the help mode of the topic (the window's own
    // SetHelpCtrlClassMode).
    std::function<std::unique_ptr<QWidget>(qint32 Mode)> Create;
    // A frame (a part of a window) rather than a form.
    bool Frame = false;
};

// Registers the window of the key (the topic table's window class); a later
// registration of the key replaces the earlier.
void RegisterHelpPicture(const QString& WindowKey, TQuarvoHelpPictureFactory Factory);
void UnregisterHelpPicture(const QString& WindowKey);
QStringList RegisteredHelpPictures();

// The picture of a form: the named panel, or the whole window when it has no
// panel of that name (or none is named).
QImage GetFormBitMap(QWidget& Form, const QString& Panel);
// The picture of a frame: the named panel's size (no picture when it is
// missing), else 225 x 225.
QImage GetFrameBitMap(QWidget& Frame, const QString& Panel);
// The picture of the registered window of the key; null without one.
QImage GetControlClassImage(const QString& WindowKey, qint32 Mode, const QString& Panel);
