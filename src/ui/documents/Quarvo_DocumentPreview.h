// The previews of the kinds this library prepares: the first page of a PDF
// through Qt PDF. A PDF that cannot be opened previews as the info text
// with the reason.
#pragma once

#include "documents/model/TYClass_DocumentItem.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The first page at the resolution in dots per inch, white behind it; a
// null image and the reason when the bytes are no PDF that can be read.
QImage ADC_RenderPdfFirstPage(const QByteArray& Bytes, double Dpi, QString& Reason);
// The preparer of "PDF": the first page at 96 dpi as a picture, else the
// info text with the reason.
std::shared_ptr<TADCPrepared> PrepareADCPdf(TYClass_DocumentItem& Item, TADC_PrepareOptions Options);
// Installs the preparers (and removes them).
void RegisterQuarvoDocumentPreviewers();
void UnregisterQuarvoDocumentPreviewers();
