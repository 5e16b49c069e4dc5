/*
 * Turns the first page of a PDF into a picture for the preview, using Qt PDF. The registered
 * preparer hands an item's bytes to the renderer and wraps the result, either the picture or an
 * info text with the reason. Loading can need the event loop, so the renderer runs it for a
 * limited time and needs a running Qt application.
 */
#include "ui/documents/Quarvo_DocumentPreview.h"

#include "core/TY_Resources.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfDocument>

#include <cmath>

namespace {

QString PdfErrorText(QPdfDocument::Error Error)
{
    switch (Error) {
    case QPdfDocument::Error::None: return QString();
    case QPdfDocument::Error::DataNotYetAvailable: return QStringLiteral("the data is incomplete");
    case QPdfDocument::Error::FileNotFound: return QStringLiteral("the file was not found");
    case QPdfDocument::Error::InvalidFileFormat: return QStringLiteral("the data is no PDF document");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("the document is protected by a password");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("the document's protection is not supported");
    default: return QStringLiteral("the document cannot be read");
    }
}

}  // namespace

QImage ADC_RenderPdfFirstPage(const QByteArray& Bytes, double Dpi, QString& Reason)
{
    Reason.clear();
    // QBuffer needs a pointer to a non-const array. The document reads through the buffer, so both
    // are declared before it and destroyed after it.
    QByteArray data = Bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    // The loading may finish in the event loop; a broken file ends it too.
    QElapsedTimer clock;
    clock.start();
    // Leaving user input out keeps clicks and keys from reaching the windows during the wait.
    // After three seconds a document still loading counts as unreadable.
    while (document.status() == QPdfDocument::Status::Loading && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1) {
        Reason = PdfErrorText(document.error());
        // A timeout or a document without pages may carry no error, so the general text fills in.
        if (Reason.isEmpty()) Reason = PdfErrorText(QPdfDocument::Error::Unknown);
        return {};
    }
    const QSizeF points = document.pagePointSize(0);
    // PDF sizes are in points, 72 to the inch: a width of 595 at 96 dpi gives 793.3, rounded to
    // 793. At least one pixel is kept.
    const QSize pixels(qMax(1, int(std::lround(points.width() * Dpi / 72.0))),
                       qMax(1, int(std::lround(points.height() * Dpi / 72.0))));
    const QImage page = document.render(0, pixels);
    if (page.isNull()) {
        Reason = PdfErrorText(QPdfDocument::Error::Unknown);
        return {};
    }
    // The page is drawn transparent where it has no content.
    QImage white(page.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, page);
    painter.end();
    return white;
}

std::shared_ptr<TADCPrepared> PrepareADCPdf(TYClass_DocumentItem& Item, TADC_PrepareOptions Options)
{
    Q_UNUSED(Options);
    // Without loaded data there is neither picture nor reason, so the result is null.
    if (!Item.ADC_DATA()) return nullptr;
    QString reason;
    QImage page = ADC_RenderPdfFirstPage(Item.ADC_DATA()->Bytes(), 96, reason);
    if (page.isNull()) {
        auto info = std::make_shared<TADCInfo>();
        info->ADC_Info = Item.ADC_NAME() + QStringLiteral(":\n") + reason;
        return info;
    }
    auto picture = std::make_shared<TADCPicture>();
    picture->Image = std::move(page);
    return picture;
}

void RegisterQuarvoDocumentPreviewers()
{
    RegisterADCPreparer(QStringLiteral("PDF"), &PrepareADCPdf);
}

void UnregisterQuarvoDocumentPreviewers()
{
    // A null preparer under the same key takes the registration back.
    RegisterADCPreparer(QStringLiteral("PDF"), nullptr);
}
