/*
 * Keeps the catalogue of measurement methods, matrices and laboratories, of which one global
 * instance is shared. CreateQuarvoMesValueExtensions or NeedQuarvoMesValueExtensions builds it and
 * has Initialize read the catalogue file from the system folder, merge in the methods of an older
 * file and save the result. QuarvoMesValueExtensions then hands out the shared instance until it
 * is freed. Methods are identified by a number, which lookups and name lists use, and can be
 * exchanged with a workbook through an adapter that must be installed beforehand.
 */
#include "model/measurements/model/TYClass_MesValueExtensions.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/TSLegacyFile.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/measurements/model/QuarvoSpreadsheetAdapter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_MesValueMethod)
QUARVO_ITEMS_IMPL(TYClass_MesValueMethod)
QUARVO_CLASS_IMPL(TYClass_MesValueMethods)
QUARVO_ITEMS_IMPL(TYClass_MesValueMethods)
QUARVO_CLASS_IMPL(TYClass_MesValueMatrix)
QUARVO_ITEMS_IMPL(TYClass_MesValueMatrix)
QUARVO_CLASS_IMPL(TYClass_MesValueMatrixes)
QUARVO_ITEMS_IMPL(TYClass_MesValueMatrixes)
QUARVO_CLASS_IMPL(TYClass_MesValueLaboratory)
QUARVO_ITEMS_IMPL(TYClass_MesValueLaboratory)
QUARVO_CLASS_IMPL(TYClass_MesValueLaboratories)
QUARVO_ITEMS_IMPL(TYClass_MesValueLaboratories)
QUARVO_CLASS_IMPL(TYClass_MesValueExtensions)
QUARVO_ITEMS_IMPL(TYClass_MesValueExtensions)

namespace {

// Initialize reads this name and SaveStandard writes it, in the same folder, so both have to use
// the one constant.
const QString CatalogueFileName = QStringLiteral("MESVALEXT.SYS");
const QString OldMethodsFileName = QStringLiteral("METHODEN.SYS");

// The static inside the function is built at the first call, so it does not depend on the order in
// which source files are initialised. It holds null until a catalogue is installed.
QuarvoPtr<TYClass_MesValueExtensions>& GlobalMesValueExtensions()
{
    static QuarvoPtr<TYClass_MesValueExtensions> catalogue;
    return catalogue;
}

TQuarvoSpreadsheetAdapterFactory& InstalledSpreadsheetAdapterFactory()
{
    static TQuarvoSpreadsheetAdapterFactory factory;
    return factory;
}

// The columns of a method row, A to F.
enum TMethodColumn : int { mc_Name, mc_Ident, mc_DIN, mc_EU, mc_ISO, mc_Comment };

// Fills a selection list whose entry 0 is blank, standing for no choice. Items of another class
// are skipped, so a list position is not reliably the collection index plus one; use the object of
// the entry. These objects still belong to the collection, and the list must be refilled when
// items are freed.
template <class TCollection, class TItem>
void NamesWithObjects(const TCollection& ACollection, TQuarvoTextList& AList)
{
    AList.clear();
    AList.append(TQuarvoTextItem{});
    for (int i = 0; i < ACollection.Count(); ++i)
        if (auto* item = QuarvoCast<TItem>(ACollection.At(i)))
            AList.append(TQuarvoTextItem{item->Name(), item});
}

}  // namespace

const TQuarvoSpreadsheetAdapterFactory& QuarvoSpreadsheetAdapterFactory()
{
    return InstalledSpreadsheetAdapterFactory();
}

// Replaces the factory for later calls. An empty one switches workbook import and export off: both
// then return false.
void SetQuarvoSpreadsheetAdapterFactory(TQuarvoSpreadsheetAdapterFactory AFactory)
{
    InstalledSpreadsheetAdapterFactory() = std::move(AFactory);
}

// Null when no factory is installed, so callers test the result before they use it.
std::unique_ptr<IQuarvoSpreadsheetAdapter> CreateQuarvoSpreadsheetAdapter()
{
    const TQuarvoSpreadsheetAdapterFactory& factory = InstalledSpreadsheetAdapterFactory();
    return factory ? factory() : nullptr;
}

// ---- Method -----------------------------------------------------------------------------

void TYClass_MesValueMethod::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesValueMethod::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8107);
}

TY_Variant TYClass_MesValueMethod::GetSortValue() const
{
    return TY_Variant(Name());
}

// Gives a new method the highest number of its siblings plus one: after 1, 2 and 5 comes 6, and
// gaps are not refilled. The search starts at 0, so the first method gets 1. The method itself is
// left out because it may already be among the items. Code that brings its own number, such as the
// workbook import, must set it after the add, or this step overwrites it.
void TYClass_MesValueMethod::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    if (!ParentQuarvo) return;
    qint32 highest = 0;
    for (TY_Object* o : ParentQuarvo->Items())
        if (const auto* m = QuarvoCast<TYClass_MesValueMethod>(o); m && m != this)
            highest = std::max(highest, m->Ident());
    SetIdent(highest + 1);
}

// Checks this object and ignores AClass. A method needs a name, a parent collection and a number
// that no sibling shares. Each refusal fills ValidInfo through the lambda, so the caller learns
// the object and the message together.
bool TYClass_MesValueMethod::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    const auto refuse = [&](const QString& AMessage) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorMessage = AMessage;
        return false;
    };
    if (Name().isEmpty()) return refuse(GetResString(8008));
    if (!ParentQuarvo) return refuse(QString());
    // The method finds itself here too, so one hit means the number is unique and two or more mean
    // a clash.
    QList<const TYClass_MesValueMethod*> same;
    for (TY_Object* o : ParentQuarvo->Items())
        if (const auto* m = QuarvoCast<TYClass_MesValueMethod>(o); m && m->Ident() == Ident()) same.append(m);
    if (same.size() < 2) return true;
    // The message names the first method with the same number and another name: for 7 "A" and 7
    // "B", checking A reports 7 and B. If the names are equal as well, the method is still
    // refused, but without a text.
    for (const TYClass_MesValueMethod* m : same)
        if (m->Name() != Name()) return refuse(GetResStringFmt(8007, {Ident(), m->Name()}));
    return refuse(QString());
}

// "Nitrate" with the standard "38405" gives "Nitrate[38405]". A name that already contains DIN, in
// capitals, is returned unchanged so that the standard does not appear twice.
QString TYClass_MesValueMethod::GetNameWithDIN() const
{
    if (DIN().isEmpty() || Name().contains(QStringLiteral("DIN"))) return Name();
    return Name() + QLatin1Char('[') + DIN() + QLatin1Char(']');
}

// ---- Methods ---------------------------------------------------------------------------------

void TYClass_MesValueMethods::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesValueMethods::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    SortUpByValue(2, true);
}

void TYClass_MesValueMethods::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_SpecialButtonSet;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_MesValueMethods::GetUserClassName() const
{
    return GetResString(7828);
}

// Null for an index out of range and also for an item of another class, so loops over Count() have
// to test each result.
TYClass_MesValueMethod* TYClass_MesValueMethods::Method(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_MesValueMethod>(At(Index)) : nullptr;
}

// The first match in collection order wins. The setter does not enforce unique numbers, so a later
// method with the same number is not reached from here.
TYClass_MesValueMethod* TYClass_MesValueMethods::FindMethod(qint32 AIdent) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MesValueMethod* m = Method(i); m && m->Ident() == AIdent) return m;
    return nullptr;
}

QString TYClass_MesValueMethods::GetMethodName(qint32 AIdent) const
{
    const TYClass_MesValueMethod* m = FindMethod(AIdent);
    return m ? m->Name() : QString();
}

// The blank entry 0 is what GetListIndex returns for no method; the two have to stay in step.
void TYClass_MesValueMethods::GetNameList(TQuarvoTextList& AList, bool AWithStandard) const
{
    AList.clear();
    AList.append(TQuarvoTextItem{});
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MesValueMethod* m = Method(i))
            AList.append(TQuarvoTextItem{AWithStandard ? m->GetNameWithDIN() : m->Name(), m});
}

// With the entries blank, A (4) and B (9), number 9 gives 2, while 5, 0 and negative numbers give
// 0, the blank entry. The result can thus be used as a selection index without a test for not
// found.
int TYClass_MesValueMethods::GetListIndex(const TQuarvoTextList& AList, qint32 AIdent)
{
    if (AIdent <= 0) return 0;
    for (int i = 0; i < AList.size(); ++i)
        if (const auto* m = QuarvoCast<TYClass_MesValueMethod>(AList.at(i).Object); m && m->Ident() == AIdent)
            return i;
    return 0;
}

// Replaces the methods with the rows of the first worksheet. Returns false when the file or the
// adapter is missing and throws on a bad row; in both cases the present methods stay as they were,
// because rows are first collected in a separate object.
bool TYClass_MesValueMethods::ImportFromWorkbook(const QString& AFileName)
{
    if (!QFileInfo(AFileName).isFile()) return false;
    std::unique_ptr<IQuarvoSpreadsheetAdapter> book = CreateQuarvoSpreadsheetAdapter();
    if (!book) return false;
    book->LoadFromFile(AFileName);
    book->SetActiveWorksheet(0);
    const QuarvoPtr<TYClass_MesValueMethods> read = CreateRoot<TYClass_MesValueMethods>();
    // Row 0 holds the headings that ExportToWorkbook writes.
    for (int row = 1; row < book->RowCount(); ++row) {
        const QString name = book->CellText(row, mc_Name).trimmed();
        // A row without a name is an error and not the end of the data, so a blank row in between
        // refuses the whole file.
        if (name.isEmpty()) throw EQuarvoError::CreateRes(8776);
        bool ok = false;
        // The whole cell must be an integer in the 32-bit range: "12" passes after trimming, while
        // "12a", "1.5" and an empty cell are refused.
        const qint32 ident = book->CellText(row, mc_Ident).trimmed().toInt(&ok);
        if (!ok) throw EQuarvoError::CreateRes(8777);
        auto* m = read->AddClassToCollection<TYClass_MesValueMethod>();
        m->SetName(name);
        // Overwrites the number that AfterAddCollectionItem gave when the row's method was added.
        m->SetIdent(ident);
        m->SetDIN(book->CellText(row, mc_DIN));
        m->SetEU(book->CellText(row, mc_EU));
        m->SetISO(book->CellText(row, mc_ISO));
        m->SetComment(book->CellText(row, mc_Comment));
    }
    // Only now, with each row read, are the old methods freed. Moving this up would lose them when
    // a later row throws.
    FreeAll();
    // Copies are added because the originals belong to the temporary object, which is released on
    // return.
    for (int i = 0; i < read->Count(); ++i)
        AddClassCopyToCollection(read->Method(i));
    return true;
}

bool TYClass_MesValueMethods::ExportToWorkbook(const QString& AFileName) const
{
    std::unique_ptr<IQuarvoSpreadsheetAdapter> book = CreateQuarvoSpreadsheetAdapter();
    if (!book) return false;
    book->SetActiveWorksheet(0);
    // Resource numbers of the headings, in the order of TMethodColumn; a new column has to be
    // added in both places and in the loop bound.
    const quint16 header[] = {7457, 7829, 7452, 7454, 7455, 6802};
    for (int c = 0; c < 6; ++c)
        book->SetCellString(0, c, GetResString(header[c]));
    // Counted apart from i, so that a skipped item leaves no blank row, which the import would
    // refuse.
    int row = 1;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_MesValueMethod* m = Method(i);
        if (!m) continue;
        const auto text = [&](int AColumn, const QString& AValue) {
            if (!AValue.isEmpty()) book->SetCellString(row, AColumn, AValue);
        };
        text(mc_Name, m->Name());
        // Written even when it is 0, unlike the texts, because the import refuses a row without a
        // number.
        book->SetCellInteger(row, mc_Ident, m->Ident());
        text(mc_DIN, m->DIN());
        text(mc_EU, m->EU());
        text(mc_ISO, m->ISO());
        text(mc_Comment, m->Comment());
        ++row;
    }
    book->SaveToFile(AFileName);
    return true;
}

// Asks for a file, confirms, imports, then refreshes the tree and reports. False means that the
// user cancelled, no file dialog is installed or the file could not be taken; an error in a row
// passes through as an exception.
bool TYClass_MesValueMethods::ImportCollectionClass()
{
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetOpenFileName) return false;
    QString file;
    if (!bridge.UIOnGetOpenFileName(GetResString(8778), file, QString()) || file.isEmpty()) return false;
    // The import replaces the present methods, so the question comes only when there are some, and
    // No is the default.
    if (Count() > 0 &&
        AskMessageDlgRes(8779, 6510, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return false;
    if (!ImportFromWorkbook(file)) return false;
    // The former methods have been freed, so a connected tree must rebuild its child nodes.
    if (TreeViewUI_HasConnection()) TreeViewUI_RefreshChildNodes(false);
    ShowMessageDlgRes(1043, 6510, mtInformation);
    return true;
}

// Offers to save the methods as a workbook too. It ends quietly on cancel, and without an adapter
// no success message appears.
void TYClass_MesValueMethods::AfterExportQuarvoClass()
{
    inherited::AfterExportQuarvoClass();
    const TQuarvoUIBridge& bridge = QuarvoUIBridge();
    if (!bridge.UIOnGetSaveFileName) return;
    QString file;
    if (!bridge.UIOnGetSaveFileName(GetResString(8778), file, QString(), false) || file.isEmpty()) return;
    if (ExportToWorkbook(file)) ShowMessageDlgRes(1043, 5830, mtInformation);
}

// ---- Matrices and laboratories ----------------------------------------------------------------

void TYClass_MesValueMatrix::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesValueMatrixes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The inherited call comes first, so the two values set here replace whatever it put there. The
// matrices offer all buttons, where the methods use a special set.
void TYClass_MesValueMatrixes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_MesValueMatrixes::GetUserClassName() const
{
    return GetResString(7888);
}

void TYClass_MesValueMatrixes::GetNameList(TQuarvoTextList& AList) const
{
    NamesWithObjects<TYClass_MesValueMatrixes, TYClass_MesValueMatrix>(*this, AList);
}

void TYClass_MesValueLaboratory::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesValueLaboratories::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MesValueLaboratories::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_MesValueLaboratories::GetUserClassName() const
{
    return GetResString(7889);
}

void TYClass_MesValueLaboratories::GetNameList(TQuarvoTextList& AList) const
{
    NamesWithObjects<TYClass_MesValueLaboratories, TYClass_MesValueLaboratory>(*this, AList);
}

// ---- The catalogue ----------------------------------------------------------------------------

void TYClass_MesValueExtensions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MesValueExtensions::GetUserClassName() const
{
    return GetResString(7887);
}

// The load takes its identifier from here, so changing the text affects catalogue files already
// stored.
void TYClass_MesValueExtensions::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-MESVALEXT");
}

// Reads into a fresh catalogue and takes it over only at the end, so a stream that fails halfway
// leaves this one unchanged. The item reader calls the base version by its qualified name; a plain
// virtual call on the fresh object would come back to this method and recurse without end.
void TYClass_MesValueExtensions::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    const QuarvoPtr<TYClass_MesValueExtensions> fresh = CreateRoot<TYClass_MesValueExtensions>();
    TSTMIdf idf;
    qint16 oldID = 0;
    GetStmIdf(oldID, idf);
    // Up to 1.x the same items with 8-bit texts.
    LoadQuarvoStoredVersions(S, idf, {{.UpToHi = 1, .Read = qsr_OwnItems}},
                             {.LoadOwnItems = [&] { fresh->TY_Quarvo::LoadQuarvoClassFromStream(S); }});
    AssignClass(fresh.get());
}

// Reads the catalogue first and then merges the older methods file, so that numbers already in the
// catalogue win. Read errors pass to the caller, while a failed save does not. An empty folder
// leaves the catalogue as it is, and SaveStandard then throws.
void TYClass_MesValueExtensions::Initialize(const QString& ASyslibFolder)
{
    FSyslibFolder = ASyslibFolder;
    if (ASyslibFolder.isEmpty()) return;
    const QDir folder(ASyslibFolder);
    const QString catalogue = folder.filePath(CatalogueFileName);
    // A missing file is no error; the catalogue then simply starts empty.
    if (QFileInfo(catalogue).isFile()) LoadQuarvoClassFromFile(catalogue, true);
    const QString old = folder.filePath(OldMethodsFileName);
    if (!QFileInfo(old).isFile()) return;
    const std::unique_ptr<TIVO_Methoden> legacy =
        LoadLegacyStreamFileAs<TIVO_Methoden>(QStringLiteral("Quarvo20-Methoden"), old, 1630);
    TYClass_MesValueMethods* methods = Methods();
    for (qsizetype g = 0; legacy->Methoden && g < legacy->Methoden->Count(); ++g) {
        const auto* group = legacy->Methoden->AtAs<TIVO_DatTypMethoden>(g);
        if (!group || !group->DTMethoden) continue;
        for (qsizetype i = 0; i < group->DTMethoden->Count(); ++i) {
            const auto* src = group->DTMethoden->AtAs<TIVO_Methode>(i);
            // Skips numbers already present, whether from the catalogue or an earlier group: if
            // two groups hold number 5, the first is kept. This also makes a repeated run harmless
            // when the older file could not be removed, since its methods are found and not added
            // twice.
            if (!src || methods->FindMethod(src->MethodId)) continue;
            auto* m = methods->AddClassToCollection<TYClass_MesValueMethod>();
            m->SetIdent(src->MethodId);
            m->SetName(src->Name);
            m->SetDIN(src->DIN);
            m->SetEU(src->EU_Norm);
            m->SetISO(src->ISO_Norm);
            m->SetComment(src->Comment);
        }
    }
    // The older file goes only once its methods are stored in the new one;
    // after a failed save it is read again at the next start.
    try {
        SaveStandard();
    } catch (const EPlatformError&) {
        return;
    }
    QFile::remove(old);
}

// Needs the folder that Initialize remembers; without one it throws and names the catalogue file.
void TYClass_MesValueExtensions::SaveStandard()
{
    if (FSyslibFolder.isEmpty()) throw EQuarvoError::CreateResFmt(1709, {CatalogueFileName});
    SaveQuarvoClassToFile(QDir(FSyslibFolder).filePath(CatalogueFileName));
}

// Null before the catalogue is created and after it is freed. The pointer is borrowed and ends
// with FreeQuarvoMesValueExtensions or a new create, so do not keep it across these calls.
TYClass_MesValueExtensions* QuarvoMesValueExtensions()
{
    return GlobalMesValueExtensions().get();
}

// The present catalogue is freed first, so after a failure there is none at all and the result is
// null. The new one becomes global only once Initialize has succeeded; until then
// QuarvoMesValueExtensions returns null.
TYClass_MesValueExtensions* CreateQuarvoMesValueExtensions(const QString& ASyslibFolder)
{
    FreeQuarvoMesValueExtensions();
    QuarvoPtr<TYClass_MesValueExtensions> catalogue = TY_Quarvo::CreateGlobal<TYClass_MesValueExtensions>();
    try {
        catalogue->Initialize(ASyslibFolder);
    } catch (const EPlatformError&) {
        return nullptr;
    }
    GlobalMesValueExtensions() = std::move(catalogue);
    return GlobalMesValueExtensions().get();
}

// Returns an existing catalogue whatever folder is passed; the folder counts only for the first
// one.
TYClass_MesValueExtensions* NeedQuarvoMesValueExtensions(const QString& ASyslibFolder, bool ATolerateFailure)
{
    if (TYClass_MesValueExtensions* existing = QuarvoMesValueExtensions()) return existing;
    QuarvoPtr<TYClass_MesValueExtensions> catalogue = TY_Quarvo::CreateGlobal<TYClass_MesValueExtensions>();
    try {
        catalogue->Initialize(ASyslibFolder);
    } catch (const EPlatformError&) {
        // When failure is tolerated, the catalogue is installed with what Initialize had read so
        // far, and later calls return it without another try. When it is not, the error goes on,
        // nothing is installed and the next call tries again.
        if (!ATolerateFailure) throw;
    }
    GlobalMesValueExtensions() = std::move(catalogue);
    return GlobalMesValueExtensions().get();
}

void FreeQuarvoMesValueExtensions()
{
    GlobalMesValueExtensions().reset();
}

// "12" and " 12 " look up method 12; text that is no number, zero and negative numbers give an
// empty string. The catalogue is not created here, so without one the result is empty too.
QString GetMethodNameByID(const QString& AText)
{
    bool ok = false;
    const qint32 ident = AText.trimmed().toInt(&ok);
    const TYClass_MesValueExtensions* catalogue = QuarvoMesValueExtensions();
    if (!ok || ident <= 0 || !catalogue) return QString();
    return catalogue->Methods()->GetMethodName(ident);
}
