/*
 * Implements the run-time containers for a graphic's archive documents: an owner's documents with
 * their folder index, the pages of a picture log, and the list of documents to show. The vectors
 * own their entries, so the raw pointers given out last only until the entry is erased. The
 * clean-up methods narrow the list by type and by prepared picture, and RotateImages passes what
 * is left to RotateImage, which replaces an image only when it can turn it.
 */
#include "graphics/document/element/TADCGraphicADCs.h"

#include "core/legacy/SignRecords.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

QUARVO_CLASS_IMPL(TADCGraphicDocumentItems)
QUARVO_CLASS_IMPL(TADCGraphicDocumentsOfObject)

// ---- The documents of an owner ------------------------------------------------------------------

void TADCGraphicDocumentsOfObject::AddFolderDocument(const QString& FolderPath, int Index)
{
    // The index is stored unchecked; FolderDocuments does the range test when the list is read.
    // Both upper-case the path, so they must keep using the same key.
    FFolders[FolderPath.toUpper()].push_back(Index);
}

qint32 TADCGraphicDocumentsOfObject::DocumentID(int Index) const
{
    return Index >= 0 && Index < DocumentCount() ? Items[size_t(Index)]->ADC_ID() : 0;
}

QString TADCGraphicDocumentsOfObject::DocumentName(int Index) const
{
    return Index >= 0 && Index < DocumentCount() ? Items[size_t(Index)]->ADC_NAME() : QString();
}

std::unique_ptr<IADCGraphicDocumentItem> TADCGraphicDocumentsOfObject::CopyDocument(int Index) const
{
    return Index >= 0 && Index < DocumentCount() ? Items[size_t(Index)]->CloneItem() : nullptr;
}

std::vector<int> TADCGraphicDocumentsOfObject::FolderDocuments(const QString& FolderPath) const
{
    // Only indexes of documents the owner has: the reader's list may be stale.
    std::vector<int> result;
    for (int index : FFolders.value(FolderPath.toUpper()))
        if (index >= 0 && index < DocumentCount()) result.push_back(index);
    return result;
}

void TADCGraphicDocumentsOfObject::ClearDocuments()
{
    Items.clear();
    // The folder lists hold positions in Items, so they must go together with it; old positions
    // would point at other documents after the next read.
    FFolders.clear();
}

IADCGraphicDocumentItem* TADCGraphicDocumentsOfObject::FindADCObjectByID(qint32 ID) const
{
    for (const auto& item : Items)
        if (item->ADC_ID() == ID) return item.get();
    return nullptr;
}

// ---- Picture-log pages ---------------------------------------------------------------------------

void TADCPictureLogPages::Clear()
{
    FPages.clear();
    Header.reset();
}

TADCPictureLogPage* TADCPictureLogPages::FindPage(quint32 APage, double ABegPage, double AEndPage) const
{
    for (const auto& page : FPages)
        if (page->Page == APage && SameFloatValue(page->BegPage, ABegPage) &&
            SameFloatValue(page->EndPage, AEndPage))
            return page.get();
    return nullptr;
}

TADCPictureLogPage* TADCPictureLogPages::AddPage(quint32 APage, double ABegPage, double AEndPage)
{
    auto page = std::make_unique<TADCPictureLogPage>();
    page->Page = APage;
    page->BegPage = ABegPage;
    page->EndPage = AEndPage;
    // The page lives on the heap, so pointers from AddPage and FindPage stay valid while the
    // vector grows, until the pages are cleared.
    FPages.push_back(std::move(page));
    return FPages.back().get();
}

// ---- Archive images ------------------------------------------------------------------------------

void TADCGraphicADCs::Clear()
{
    ActProblem.clear();
    ActProblemMsgID = 0;
    LastLoadedFile.clear();
    ADCObjectsPRJID.clear();
    ADCObjectsINVID.clear();
    ADCList.clear();
    ForeignADCIDs.clear();
    PictureLogPages.ClearPages();
}

void TADCGraphicADCs::KeepImagesOnly()
{
    std::erase_if(ADCList, [](const std::unique_ptr<IADCGraphicDocumentItem>& Item) {
        return !Item || !IsRasterImageExt(Item->ADC_TYPE());
    });
}

void TADCGraphicADCs::RemoveEmptyPictures()
{
    // An item without a prepared JPEG picture is dropped whatever its type, so pictures have to be
    // prepared before this runs.
    std::erase_if(ADCList, [](const std::unique_ptr<IADCGraphicDocumentItem>& Item) {
        const QImage* image = Item ? Item->PreparedJPEGImage() : nullptr;
        return !image || image->width() == 0 || image->height() == 0;
    });
}

void TADCGraphicADCs::RotateImages()
{
    for (const auto& item : ADCList) {
        // The stored angle is not reset, so each call turns the picture again.
        if (!item || item->PicLogAngle() == 0) continue;
        if (QImage* image = item->PreparedJPEGImage()) RotateImage(*image, item->PicLogAngle());
    }
}

bool RotateImage(QImage& Image, qint32 Degrees, QColor Transparent)
{
    if (Degrees == 0 || Degrees <= -360 || Degrees >= 360 || Image.isNull()) return false;
    const int depth = Image.depth();
    const bool grey = Image.format() == QImage::Format_Grayscale8;
    // Of the 8-bit formats only Grayscale8 passes; a palette image has depth 8 too, but is
    // refused.
    if (!grey && depth != 24 && depth != 32) return false;
    const QTransform turn = QTransform().rotate(Degrees);
    // Painted onto the background colour, so that the uncovered corners are
    // that colour in every format (a JPEG picture has no alpha).
    const QRect bounds = turn.mapRect(QRectF(Image.rect())).toAlignedRect();
    QImage target(bounds.size(), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    target.fill(Transparent);
    {
        // The inner block ends the painter before target is converted or assigned.
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Turning moves the picture off the origin: 40 x 20 by 90 degrees covers x from -20 to 0,
        // so it is shifted right by 20. The turn is combined with this shift and applies to the
        // points first.
        painter.translate(-bounds.topLeft());
        painter.setTransform(turn, true);
        painter.drawImage(0, 0, Image);
    }
    // Colour images come back in the caller's format, but opaque, because they were painted on
    // RGB32.
    Image = grey ? target : target.convertToFormat(Image.format());
    return true;
}
