// The clipboard transfer of a memory stream, on Qt's clipboard. A private
// format is a MIME type of the program's own; the data are the stream's bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace {

// The application's clipboard, or null when there is none to use.
QClipboard* ApplicationClipboard()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    return QGuiApplication::clipboard();
}

}  // namespace

void TQuarvoStream::CopyToClipboardFormat(const QString& Format) const
{
    try {
        QClipboard* clipboard = ApplicationClipboard();
        if (!clipboard) return;
        auto data = std::make_unique<QMimeData>();
        data->setData(Format, FData);
        clipboard->setMimeData(data.release());
    } catch (const EPlatformError&) {
        // A clipboard that refuses the data leaves it as it was.
    }
}

void TQuarvoStream::CopyToClipboardFormat(const QString& Format, QMimeData& Collected) const
{
    try {
        Collected.setData(Format, FData);
    } catch (const EPlatformError&) {
    }
}

void TQuarvoStream::PasteFromClipboardFormat(const QString& Format)
{
    try {
        QClipboard* clipboard = ApplicationClipboard();
        if (!clipboard) return;
        const QMimeData* data = clipboard->mimeData();
        if (!data || !data->hasFormat(Format)) return;
        SetBytes(data->data(Format));
    } catch (const EPlatformError&) {
    }
}
