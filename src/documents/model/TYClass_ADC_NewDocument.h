// What the add-document dialog offers to create on the spot (a new map, a
// new graphic, a new RTF text), the RTF template with its empty document,
// and the record a graphic travels in from the graphic editor to the
// archive.
#pragma once

#include "core/TY_Quarvo.h"

#include <QByteArray>

// The empty RTF document every template holds: code page 1252, language
// 1031, one font (Verdana), 10-point text and one empty paragraph.
extern const QByteArray ADC_EmptyRTFDocument;

#define TYClass_ADC_NewDocument_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

class TYClass_ADC_NewDocument : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ADC_NewDocument, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ADC_NewDocument)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 100; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // "Create document", offering a new map (684), a new graphic (135) and
    // a new RTF document (1004), those of them this program has registered.
    QString ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses) override;
};

#define TYClass_ADC_NewRTFTemplate_ITEMS(X)                                                                  \
    X(STREAM, 1, TY_PropertyStream, RTFTemplateData, SetRTFTemplateData, "RTFTemplateData")

class TYClass_ADC_NewRTFTemplate : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ADC_NewRTFTemplate, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ADC_NewRTFTemplate)
    void InitProperties() override;
    // Whatever was stored, the template holds the empty document.
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 356; }
    QString GetDocumentType() const override { return QStringLiteral("RTF"); }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // Empties the stream, making one when there is none.
    void PrepareRTFTemplateData();
    QByteArray RTFBytes() const;
};

enum TYRFADCAddType : quint8 {
    grfad_unknown,
    grfad_layout,
    grfad_grafik,
    grfad_layoutlist,
    grfad_dblayout,
    grfad_dbgrafik,
    grfad_dblayoutlist,
    grfad_AssistentRunning,
};

// A graphic handed to the archive. The graphic document is owned and freed
// with the record; the archive knows it only as a persistent object.
class TADCAddGraphic {
public:
    TADCAddGraphic();
    TYRFADCAddType AddType = grfad_unknown;
    QuarvoPtr<TY_Quarvo> GraphicData;
    // Now, when the record was made.
    double ADCStoreDate = 0;
    bool MustSaveIfLink = false;
    bool WasNewGraphic = false;
};
