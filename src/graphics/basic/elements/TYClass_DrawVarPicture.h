// The variable picture: a picture element whose picture is chosen from data
// when it is calculated (a macro naming a file, a layout-list picture or a
// bar code text). The chosen picture is derived data: it never reaches the
// stored document. Its map layout (child 4) is a class of the map
// subsystem, made through the class registry.
#pragma once

#include "core/legacy/SignRecords.h"
#include "graphics/basic/elements/TYClass_DrawPicture.h"

#include <QByteArray>

class TYClass_QuarvoObject;

// A page's entry of the document list that names a picture file, a
// layout-list picture or a bar code text rather than an archive document.
class TADCNamedEntry : public IADCGraphicDocumentItem {
public:
    explicit TADCNamedEntry(QString AName) : Name(std::move(AName)) {}
    QString ADC_TYPE() const override { return QString(); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    const QString Name;
};

class TYClass_DrawVarPicture : public TYClass_DrawPicture {
    QUARVO_CLASS(TYClass_DrawVarPicture, TYClass_DrawPicture)
public:
    static constexpr quint16 kMapLayoutClassID = 884;

    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    TY_Quarvo* GetRUZAMapLayout() const override { return GetChild(4); }
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    qint32 CALC_GetPageCount() const override;
    // The archive data of the element's database changed: an archive
    // picture chooses its documents again. Whether it did.
    bool DOCUMENTS_ADCDataChanged(TYClass_Database* DataBase) override;
    // For the data source: the head tables of the object's type when no
    // query is named, else the query's parameters; else the portal-link
    // parameters. Always true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // Takes the map document MapADCID (an archive document of the owner
    // kind MapLinkType) for an element whose archive macro is "Map" (any
    // letter case): the link level follows the owner kind and the macro
    // names the document by its ID. False for any other element.
    bool RUZA_AssignMap(qint32 MapADCID, TADC_TreeEntryType MapLinkType);
    // The element's map hook by map document stays reachable beside it.
    using TYClass_DrawPicture::RUZA_AssignMap;

    // The document folder a portal serves pictures from besides the
    // graphic's own folder; empty: none. Set by the portal's start-up.
    static void SetPortalDocumentFolder(const QString& Folder);
    static QString PortalDocumentFolder();

protected:
    // Names come from data: with the portal functions on, only files inside
    // the graphic's folder or the portal's document folder are found.
    QString FindDisplayFile(const QString& APictureName) const override;

private:
    TYClass_QuarvoObject* MacroObject() const;
    // MacroTRC, else the object's language.
    qint32 MacroLanguage(const TYClass_QuarvoObject* Object) const;
    // The macro against the object's general data; untranslated without one.
    QString TranslatedMacro() const;
    // One named entry of the document list per record of the source query
    // (for archive documents: the documents each record names).
    void CreateFromQueryRecords();
    // The archive documents of the element's objects prepared for its link
    // level; false (the problem set) when they cannot be.
    bool PrepareADCObjects();

    bool FStoring = false;
    TGraphPictureType FOriginalPictureType = gpt_empty;
    QByteArray FOriginalPictureData;
    bool FHadPictureData = false;
};
