/*
 * Shows a picture that is chosen from data when the element's pictures are created. A macro is
 * translated once for the frame's object, or once per record of a query, and the result names a
 * file, a layout list, a bar code or archive documents. CreateElementPictures clears the old
 * state, writes the choice into the picture data source and the document list, and on most paths
 * lets the base class continue from there. The page count follows that list. Around storing, the
 * chosen picture is taken out and put back by a pair of calls that belong together.
 */
#include "graphics/basic/elements/TYClass_DrawVarPicture.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/elements/Quarvo_StandardElements.h"
#include "graphics/document/element/IQuarvoGraphic.h"

#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_DrawVarPicture)

namespace {

// One folder is shared by all elements of the process. It is created empty on first use, and the
// reference lets the setter write to it.
QString& DocumentFolder()
{
    static QString folder;
    return folder;
}

// Whether Path lies inside Root (both absolute and clean).
bool InsideFolder(const QString& Path, const QString& Root)
{
    // An empty path counts as outside. This also covers canonicalFilePath, which returns an empty
    // string for a file that does not exist.
    if (Root.isEmpty() || Path.isEmpty()) return false;
    // The closing slash keeps sibling folders apart: with the root "/data/a", "/data/a/x.png" is
    // inside but "/data/ab/x.png" is not. The root itself does not count as inside.
    const QString root = Root.endsWith(QLatin1Char('/')) ? Root : Root + QLatin1Char('/');
    return Path.startsWith(root);
}

const TStandardElementKind& VarPictureKind()
{
    return *StandardElementKind(212);
}

QString VariableImage()
{
    return QStringLiteral("Variable image");
}

}  // namespace

void TYClass_DrawVarPicture::SetPortalDocumentFolder(const QString& Folder)
{
    DocumentFolder() = Folder;
}

QString TYClass_DrawVarPicture::PortalDocumentFolder()
{
    return DocumentFolder();
}

// With the portal enabled, a picture is looked for in the folder of the graphic's file first and
// then in the portal's document folder. The first hit wins, and an empty result means that neither
// folder has it.
QString TYClass_DrawVarPicture::FindDisplayFile(const QString& APictureName) const
{
    if (!PortalEnabled()) return inherited::FindDisplayFile(APictureName);
    QStringList roots;
    if (const IQuarvoGraphic* graphic = GetGraphic(); graphic && !graphic->GetFullFileName().isEmpty())
        roots << QFileInfo(graphic->GetFullFileName()).absolutePath();
    if (!DocumentFolder().isEmpty()) roots << DocumentFolder();
    for (const QString& folder : roots) {
        const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        // Cleaning resolves ".." before the comparison: "../x.png" under "/data/a" becomes
        // "/data/x.png" and is skipped. QDir::filePath leaves an absolute name as it is, so such a
        // name passes only if it already lies under the root.
        const QString name = QDir::cleanPath(QDir(root).filePath(APictureName));
        if (!InsideFolder(name, root)) continue;
        const QString found = FindPictureFile(name, true);
        if (found.isEmpty()) continue;
        // A link inside the folder must not lead out of it.
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        const QString canonical = QFileInfo(found).canonicalFilePath();
        // Both sides are canonical, because the root may itself be reached through a link and
        // would then not match as text. The caller still gets the path as it was found.
        if (InsideFolder(canonical, canonicalRoot)) return found;
    }
    return QString();
}

// Replaces the placeholder macro "Map" by a concrete document: ID 17 gives "%ADC_ID=17". Anything
// else is left untouched and gives false, so a second call after a success also returns false. The
// pictures are not rebuilt here; CreateElementPictures picks up the new macro when it next runs.
bool TYClass_DrawVarPicture::RUZA_AssignMap(qint32 MapADCID, TADC_TreeEntryType MapLinkType)
{
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    if (source->PictureType() != gpt_adc || source->VarPictureSource() != gvps_adc ||
        source->PictureSourceMacro().compare(QLatin1String("Map"), Qt::CaseInsensitive) != 0)
        return false;
    switch (MapLinkType) {
    case AdcTet_Project: source->SetPictureADCLink(gpadcl_project); break;
    case AdcTet_Location: source->SetPictureADCLink(gpadcl_location); break;
    case AdcTet_InvId: source->SetPictureADCLink(gpadcl_invid); break;
    default: source->SetPictureADCLink(gpadcl_database); break;
    }
    source->SetPictureSourceMacro(QStringLiteral("%ADC_ID=") + QString::number(MapADCID));
    return true;
}

void TYClass_DrawVarPicture::InitProperties()
{
    inherited::InitProperties();
    // The map layout belongs to the map subsystem: without it a new element
    // has none, and a stored one is kept as it was read.
    InitKeptQuarvoClass(kMapLayoutClassID, 4);
}

void TYClass_DrawVarPicture::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, VarPictureKind());
}

void TYClass_DrawVarPicture::InitHelp()
{
    StandardInitHelp(*this, VarPictureKind());
}

QString TYClass_DrawVarPicture::GetUserClassName() const
{
    const QString name = ElementName();
    return name.isEmpty() ? VariableImage() : name;
}

QString TYClass_DrawVarPicture::GetObjName() const
{
    return VariableImage();
}

qint32 TYClass_DrawVarPicture::GetImageIndex() const
{
    return VarPictureKind().ImageIndex;
}

// Must be followed by AfterTGStore before it is called again, otherwise the emptied values would
// overwrite the saved ones.
void TYClass_DrawVarPicture::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // The chosen picture comes from data: the document keeps only how to
    // choose it. The decoded picture stays, so the element still shows it.
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    FStoring = true;
    FOriginalPictureType = source->PictureType();
    const TQuarvoStream* data = source->PictureData();
    // Kept apart from the bytes, since a missing stream and an empty one both give an empty byte
    // array.
    FHadPictureData = data != nullptr;
    // The bytes have to be taken before SetPictureData(nullptr) detaches the stream they are read
    // from.
    FOriginalPictureData = data ? data->Bytes() : QByteArray();
    source->SetPictureData(nullptr);
    source->SetPictureType(gpt_empty);
}

void TYClass_DrawVarPicture::AfterTGStore()
{
    // Without a preceding BeforeTGStore there is nothing to restore, and just the inherited part
    // runs. It comes last here and first in BeforeTGStore, so the two calls nest.
    if (FStoring) {
        TYClass_PictureDataSource* source = Picture()->PictureDataSource();
        if (FHadPictureData) source->PictureDataNeeded().SetBytes(FOriginalPictureData);
        source->SetPictureType(FOriginalPictureType);
        FOriginalPictureData.clear();
        FStoring = false;
    }
    inherited::AfterTGStore();
}

// Emptying the document list also sends CALC_GetPageCount back to the inherited count until the
// list is filled again.
void TYClass_DrawVarPicture::ClearElementPictures()
{
    Picture()->PictureDataSource()->ClearPicture();
    GraphicADCs().Clear();
}

TYClass_QuarvoObject* TYClass_DrawVarPicture::MacroObject() const
{
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

// A language set at the picture source wins; 0 stands for the object's own language. With 0 and an
// object whose language is 3 the result is 3, and without an object it is 0.
qint32 TYClass_DrawVarPicture::MacroLanguage(const TYClass_QuarvoObject* Object) const
{
    const quint8 trc = Picture()->PictureDataSource()->MacroTRC();
    return trc != 0 || !Object ? trc : Object->GetLanguageID();
}

QString TYClass_DrawVarPicture::TranslatedMacro() const
{
    const QString macro = Picture()->PictureDataSource()->PictureSourceMacro();
    TYClass_QuarvoObject* object = MacroObject();
    // Without an object the macro text itself is the result and is then used literally, for
    // example as a file name.
    if (!object) return macro;
    // The measuring point's INVID reaches the macro, and the unit system is
    // the graphic's, as for the variable text.
    quint8 kind = 0;
    QString invid, objectID;
    DATA_GetFrameObjectInfo(0, kind, invid, objectID);
    TLTO_CalculatedLocTypeVars vars;
    INFO_AppendMacroParameters(vars);
    return object->TRANSLATE_GeneralData(macro, MacroLanguage(object), 0, invid, &vars, INFO_UnitSystem());
}

bool TYClass_DrawVarPicture::PrepareADCObjects()
{
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    return DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink(source->PictureADCLink()), GraphicADCs());
}

// Fills the document list from the records of the data source query, normally with one entry per
// record. The early returns leave the list without entries, and the caller continues with the
// inherited step in either case.
void TYClass_DrawVarPicture::CreateFromQueryRecords()
{
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    TYClass_Database* database = GetDATA_Database();
    if (!database) return;
    const bool archive = source->VarPictureSource() == gvps_adc;
    if (archive && !PrepareADCObjects()) return;
    TYClass_YQSingleQuery* query = DATA_GetSourceQuery(source->MacroDataSource());
    if (!query) return;
    quint8 kind = 0;
    QString invid, objectID;
    DATA_GetFrameObjectInfo(0, kind, invid, objectID);
    TLoadedSingleQueryResult* result = DATA_FrameQueryResultNeeded(*query, kind, objectID, nullptr, false);
    TADCGraphicADCs& adcs = GraphicADCs();
    // Set before the check, so that the return for a missing or empty result leaves this text as
    // the reason.
    adcs.ActProblem = QStringLiteral("The query used as data source has no results.");
    const TYClass_Table* table = result ? result->ResultTable.get() : nullptr;
    if (!table || table->GetRecordCount() == 0) return;
    TYClass_QuarvoObject* object = MacroObject();
    const qint32 language = MacroLanguage(object);
    const QString unitSystem = INFO_UnitSystem();
    const QString macro = source->PictureSourceMacro();
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        // Without an object each record yields the same untranslated macro, so three records give
        // three equal entries.
        const QString value =
            object ? object->TRANSLATE_RecordData(macro, language, 0, table->GetTableStructure(),
                                                  table->GetRecord(i), unitSystem)
                   : macro;
        switch (source->VarPictureSource()) {
        case gvps_layoutlist: source->SetPictureType(gpt_Layoutlist); break;
        case gvps_BarCode: source->SetPictureType(gpt_BarCode); break;
        case gvps_adc:
            source->SetPictureType(gpt_adc);
            source->ClearADCObject();
            DOCUMENTS_PrepareADCList(value, adcs);
            // Continues the record loop, not just the switch: DOCUMENTS_PrepareADCList has already
            // dealt with the list, and the named entry below would be a surplus one.
            continue;
        default: break;
        }
        adcs.ADCList.push_back(std::make_unique<TADCNamedEntry>(value));
    }
    // Documents of other owners the records named by their IDs.
    if (!adcs.ForeignADCIDs.isEmpty()) {
        // The IDs gathered over all records are read with one database call. Their documents
        // therefore follow those found in the loop, whatever the order of the records.
        QList<qint32> ids;
        for (const QString& id : std::as_const(adcs.ForeignADCIDs))
            ids.append(id.toInt());
        QuarvoPtr<TADCGraphicDocumentItems> read = TY_Quarvo::CreateRuntime<TADCGraphicDocumentItems>(this);
        database->DOCUMENTS_ReadDocumentItems(ids, read.get());
        for (auto& item : read->Items)
            if (item) adcs.ADCList.push_back(std::move(item));
    }
}

void TYClass_DrawVarPicture::CreateElementPictures()
{
    // Clearing first lets the method run repeatedly without piling up entries from earlier runs.
    ClearElementPictures();
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    if (source->VarPictureSource() == gvps_classdata) {
        if (!source->MacroDataSource().isEmpty()) source->SetPictureType(gpt_classdata);
        return;
    }
    // An empty macro chooses nothing, so the element stays cleared and the inherited step is not
    // reached.
    if (source->PictureSourceMacro().isEmpty()) return;
    if (!source->MacroDataSource().isEmpty()) {
        CreateFromQueryRecords();
        inherited::CreateElementPictures();
        return;
    }
    const QString name = TranslatedMacro();
    switch (source->VarPictureSource()) {
    case gvps_file: CheckLoadGraphDisplayFile(name); break;
    case gvps_layoutlist:
        source->SetDataSourceName(name);
        source->SetPictureType(gpt_Layoutlist);
        break;
    case gvps_adc: {
        source->SetPictureType(gpt_adc);
        // Without documents the problem the preparation set stays.
        if (!PrepareADCObjects()) return;
        TADCGraphicADCs& adcs = GraphicADCs();
        // Set in advance, so that the message stands if the search by name adds no document.
        adcs.ActProblem = QStringLiteral("No document with the name '%1' could be found.").arg(name);
        source->ClearADCObject();
        DOCUMENTS_PrepareADCList(name, adcs);
        break;
    }
    case gvps_BarCode:
        source->SetDataSourceName(name);
        source->SetPictureType(gpt_BarCode);
        break;
    default: break;
    }
    inherited::CreateElementPictures();
}

// Rebuilds for archive pictures of this very database, compared by pointer. The result tells the
// caller whether the element was rebuilt.
bool TYClass_DrawVarPicture::DOCUMENTS_ADCDataChanged(TYClass_Database* DataBase)
{
    if (Picture()->PictureDataSource()->PictureType() != gpt_adc || !DataBase ||
        DataBase != GetDATA_Database())
        return false;
    CreateElementPictures();
    return true;
}

bool TYClass_DrawVarPicture::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                                TYClass_QuarvoTree* Tree)
{
    InfoHint = GetResString(2715);
    // Without a tree the caller gets the hint and the answer that parameters exist, and nothing is
    // built.
    if (!Tree) return true;
    TYClass_PictureDataSource* source = Picture()->PictureDataSource();
    // A property of another object is a link parameter; the branches below serve the macro of the
    // picture source.
    if (PropQuarvo != source) {
        PORTAL_BuildLinkParameters(PortalObject(), source->MacroDataSource(), PropQuarvo, PropID, Tree);
        return true;
    }
    TYClass_QuarvoObject* object = MacroObject();
    // Without a query the macro is translated against the object, so the parameters offered are
    // those of its object type. If the object has no definitions the tree stays as it was.
    if (source->MacroDataSource().isEmpty() && object) {
        if (const TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions())
            definitions->BuildObjectTypeParameters(Tree, 0, object->ObjectDescriptor());
        return true;
    }
    AddDataSourceQueryParams(source->MacroDataSource(), Tree);
    return true;
}

qint32 TYClass_DrawVarPicture::CALC_GetPageCount() const
{
    // Each list entry takes one page, so three records with bar codes give three pages.
    const qint32 count = qint32(GraphicADCs().ADCList.size());
    return count > 0 ? count : inherited::CALC_GetPageCount();
}
