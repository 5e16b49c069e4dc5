#include "ui/help/QuarvoHelpPictures.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<QString, TQuarvoHelpPictureFactory>& Registry()
{
    static QHash<QString, TQuarvoHelpPictureFactory> registry;
    return registry;
}

// Lays the window out without showing it: a never-shown widget grabs as it
// would look on screen.
QImage Grab(QWidget& Window, QWidget& Part, const QSize& Size)
{
    Window.setAttribute(Qt::WA_DontShowOnScreen);
    if (Size.isValid()) Window.resize(Size);
    Window.ensurePolished();
    Window.show();
    const QImage image = Part.grab().toImage();
    Window.hide();
    return image;
}

}  // namespace

void RegisterHelpPicture(const QString& WindowKey, TQuarvoHelpPictureFactory Factory)
{
    Registry().insert(WindowKey.toUpper(), std::move(Factory));
}

void UnregisterHelpPicture(const QString& WindowKey)
{
    Registry().remove(WindowKey.toUpper());
}

QStringList RegisteredHelpPictures()
{
    QStringList keys = Registry().keys();
    keys.sort();
    return keys;
}

QImage GetFormBitMap(QWidget& Form, const QString& Panel)
{
    QWidget* part = Panel.isEmpty() ? nullptr : Form.findChild<QWidget*>(Panel);
    return Grab(Form, part ? *part : Form, Form.size().isEmpty() ? Form.sizeHint() : Form.size());
}

QImage GetFrameBitMap(QWidget& Frame, const QString& Panel)
{
    if (!Panel.isEmpty()) {
        QWidget* part = Frame.findChild<QWidget*>(Panel);
        if (!part) return {};
        return Grab(Frame, *part, Frame.size().isEmpty() ? Frame.sizeHint() : Frame.size());
    }
    return Grab(Frame, Frame, QSize(225, 225));
}

QImage GetControlClassImage(const QString& WindowKey, qint32 Mode, const QString& Panel)
{
    if (WindowKey.isEmpty()) return {};
    const auto it = Registry().constFind(WindowKey.toUpper());
    if (it == Registry().constEnd() || !it->Create) return {};
    std::unique_ptr<QWidget> window = it->Create(Mode);
    if (!window) return {};
    return it->Frame ? GetFrameBitMap(*window, Panel) : GetFormBitMap(*window, Panel);
}
