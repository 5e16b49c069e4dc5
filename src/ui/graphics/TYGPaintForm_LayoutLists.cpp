// The reports of a layout-list page and the list's own edits: which report
// is current (remembered under "Report"), stepping through a report's
// layouts, layouts chosen by name, adding a copy of another page's document,
// and editing the list in the property dialog.
#include "ui/graphics/TYGPaintForm.h"

#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/graphics/GrfDialogs.h"
#include "ui/graphics/IQuarvoGraphicArchiveEntry.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

// Together these three address one stored string, the name of the current report.
// TrySetLayoutByName writes it, CheckIsReport reads it back and clears it.
const QString kReportsKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kReportsSection = QStringLiteral("LayoutList");
const QString kReportValue = QStringLiteral("Report");

// The rest of Name after Prefix when Name begins with it (any letter case).
bool StripPrefix(const QString& Name, QLatin1StringView Prefix, QString& Rest)
{
    // Rest is written only on a match, so a caller can try several prefixes in turn with the same
    // variable. "layout:Plan" with the prefix "LAYOUT:" gives "Plan".
    if (!Name.startsWith(Prefix, Qt::CaseInsensitive)) return false;
    Rest = Name.mid(Prefix.size());
    return true;
}

}  // namespace

// Makes the remembered report current if it contains the layout LayoutLLID, else forgets it. If no
// name is stored, or no report has that name, ActReport stays as it was.
void TYGPaintForm::CheckIsReport(qint32 LayoutLLID)
{
    if (!FLayoutList) {
        ActReport = -1;
        return;
    }
    const QString name = RegReadString(kReportsKey, kReportsSection, kReportValue, QString());
    if (name.isEmpty()) return;
    TYClass_LayoutReports* reports = FLayoutList->Reports();
    const int index = reports->GetReportIdxByName(name);
    if (index < 0) return;
    // The sign is tested before the cast: -1 as quint32 would become 4294967295 and be looked up
    // as an ID.
    if (LayoutLLID >= 0 && reports->ReportAt(index)->LayoutIDs()->HasID(quint32(LayoutLLID))) {
        ActReport = index;
    } else {
        ActReport = -1;
        // The stored name goes too, or the next call with a layout of that report would make it
        // current again.
        RegWriteString(kReportsKey, kReportsSection, kReportValue, QString());
    }
}

// ActReport is a plain index that can outlive changes to the report list, so its range is checked
// at every call. Callers must expect nullptr.
TYClass_LayoutReport* TYGPaintForm::GetActReport() const
{
    if (!FLayoutList || ActReport < 0 || ActReport >= FLayoutList->Reports()->Count()) return nullptr;
    return FLayoutList->Reports()->ReportAt(ActReport);
}

void TYGPaintForm::CheckEmptyReport()
{
    const TYClass_LayoutReport* report = GetActReport();
    if (!report || report->LayoutIDs()->Count() == 0) ActReport = -1;
}

bool TYGPaintForm::CanPrintReport() const
{
    const TYClass_LayoutReport* report = GetActReport();
    return report && report->LayoutIDs()->Count() > 0;
}

// Returns a position in the report's ID list, not a layout ID. With IDs 4, 9, 2 and layout 9
// shown, forward gives 2 and backward 0; from layout 2, forward reaches 3, past the end, and gives
// -1.
qint32 TYGPaintForm::GetReportLayoutIdx(bool Forward) const
{
    const TYClass_LayoutReport* report = GetActReport();
    if (!report) return -1;
    const TYClass_IDList* ids = report->LayoutIDs();
    const int at = ids->IndexOfID(quint32(FLayoutList->ActLayoutNumb));
    // A shown layout outside the report has no neighbours in it.
    if (at < 0) return -1;
    const int next = Forward ? at + 1 : at - 1;
    return next < 0 || next >= ids->Count() ? -1 : next;
}

// Turns the neighbour's position into its layout ID. It only looks the ID up; showing that layout
// is left to the caller. An index of 0 or more implies a current report, hence no second null
// check.
qint32 TYGPaintForm::ChangeReportLayout(bool Forward) const
{
    const qint32 index = GetReportLayoutIdx(Forward);
    return index < 0 ? -1 : qint32(GetActReport()->LayoutIDs()->GetID(index));
}

// "LAYOUT:" leaves the current report alone, while "REPORT:" replaces it, and an unknown report
// name leaves none current. Any other text gives -1.
qint32 TYGPaintForm::TrySetLayoutByName(const QString& Name)
{
    if (!FLayoutList) return -1;
    QString rest;
    if (StripPrefix(Name, QLatin1StringView("LAYOUT:"), rest)) return FLayoutList->GetLListIDByName(rest);
    if (!StripPrefix(Name, QLatin1StringView("REPORT:"), rest)) return -1;
    ActReport = FLayoutList->Reports()->GetReportIdxByName(rest);
    if (ActReport < 0) return -1;
    // Stores the report's own name rather than the text passed in, since CheckIsReport searches by
    // it later.
    RegWriteString(kReportsKey, kReportsSection, kReportValue,
                   FLayoutList->Reports()->ReportAt(ActReport)->GetUserClassName());
    return FLayoutList->GetFirstLayoutIdxOfReport(ActReport);
}

void TYGPaintForm::SetLayListLayoutByDesc(const QString& LocTypeDesc)
{
    if (!FLayoutList) return;
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return;
    // name=value pairs: the object type's description names the layout.
    QString layoutName;
    bool found = false;
    for (const QString& pair : config->LayoutTypesList) {
        // Splits at the first '=', so a layout name may itself contain one: "Well=Plan=A" maps
        // "Well" to "Plan=A". The description must match exactly, and the first matching pair
        // wins.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0 || pair.left(eq) != LocTypeDesc) continue;
        layoutName = pair.mid(eq + 1);
        found = true;
        break;
    }
    if (!found) return;
    const qint32 id = FLayoutList->GetLListIDByName(layoutName);
    if (id < 0) return;
    if (id != FLayoutList->ActLayoutNumb) ChangeLayout(id, FMsgWin);
    CheckIsReport(id);
}

qint32 TYGPaintForm::AddToLayoutList(TYGPaintForm& FromSurface, const QString& ReserveName)
{
    if (!FLayoutList || !FromSurface.YGraphic()) return -1;
    // The copy is owned here until the list adopts it, so a failure frees it.
    QuarvoPtr<TYClass_Graphic> copy = FromSurface.YGraphic()->GetCopyOfGraphic(true, false);
    if (copy->Description().isEmpty()) copy->SetDescription(ReserveName);
    const quint16 id = FLayoutList->AddLayout(std::move(copy));
    CheckIsReport(id);
    return id;
}

void TYGPaintForm::DeleteLayoutInLayoutList(quint16 LListID)
{
    if (FLayoutList) FLayoutList->DeleteLayout(LListID);
}

// The dialog works on local copies, so cancelling leaves ActReport untouched. The chosen layout is
// returned, not shown here.
qint32 TYGPaintForm::CallLayoutListManager(QPoint LeftTopPos)
{
    if (!FLayoutList) return -1;
    qint32 id = FLayoutList->ActLayoutNumb;
    qint32 report = ActReport;
    if (!ShowSelectLayoutDialog(*FLayoutList, id, report, LeftTopPos)) return -1;
    ActReport = report;
    return id;
}

bool TYGPaintForm::ConfigureLayoutList()
{
    if (!FLayoutList) return false;
    const qint32 remembered = FLayoutList->ActLayoutNumb;
    // The page shows nothing while the dialog edits the layouts it draws.
    SetObjectToFirstFrame(nullptr);
    GraphToNull();
    FullScreenRedraw();
    bool accepted = false;
    // Runs after accepting, cancelling or an exception alike. The dialog may have emptied the
    // list, and then the page stays without a document.
    auto rebind = [this, remembered]() {
        if (!FLayoutList || FLayoutList->LayoutCount() == 0) return;
        TYClass_Graphic* layout = FLayoutList->GetLayoutByLListID(quint16(std::max(0, remembered)), true);
        BindGraphic(nullptr, layout);
        GraphicEditing(*FGraphic).G4_ResetAllSelection();
        FGraphic->LoadUsedSgnTabs(QString());
        SetMsgWinHandle(FMsgWin);
        EnableBackSteps();
        // Taken from the layout actually bound, whose ID may differ from the remembered one.
        FLayoutList->ActLayoutNumb = layout->LListID();
        ZoomToPage();
    };
    try {
        QWidget* active = QApplication::activeWindow();
        const QPoint centre = active ? active->frameGeometry().center() : QPoint(-1, -1);
        accepted = ShowPropertiesDlg(FLayoutList.get(), QString(), nullptr, centre, ewpt_Center, {}, 800, 600,
                                     400, nullptr);
    } catch (...) {
        // Rebinding comes before the rethrow, or the page would stay blank after a failed dialog.
        rebind();
        throw;
    }
    if (accepted) FLayoutList->BadLayoutList = true;
    rebind();
    return accepted;
}

void TYGPaintForm::StoreLayoutListToStream(TQuarvoStream& Stream)
{
    if (FLayoutList) FLayoutList->SaveQuarvoClassToStream(Stream);
}

// Hands over a copy of the document, so Record does not share the one on the page. Without a
// document only GraphicData is reset and the other fields keep their values.
void TYGPaintForm::GetAddADCGrafData(TADCAddGraphic& Record,
                                     const IQuarvoGraphicArchiveEntry* ADCObject) const
{
    Record.GraphicData.reset();
    if (!FGraphic) return;
    const bool asLayout = Record.AddType == 1 || Record.AddType == 4;
    QuarvoPtr<TYClass_Graphic> copy = FGraphic->GetCopyOfGraphic(asLayout, false);
    copy->SetClassFileName(GetGraphicFullFileName());
    copy->IsNewGraph = IsNewGraphic();
    Record.GraphicData = std::move(copy);
    Record.WasNewGraphic = false;
    // The order decides: a list page counts as such even when ADCObject is given, and an archive
    // entry's date goes before that of a file.
    if (FLayoutList) {
        Record.ADCStoreDate = QDateTime::currentDateTime();
        Record.MustSaveIfLink = true;
    } else if (ADCObject) {
        Record.ADCStoreDate = ADCObject->StoreDate();
        Record.MustSaveIfLink = ADCObject->DataInDatabase();
    } else if (IsNewGraphic()) {
        Record.ADCStoreDate = QDateTime::currentDateTime();
        Record.MustSaveIfLink = true;
        Record.WasNewGraphic = true;
    } else {
        const QFileInfo file(GetGraphicFullFileName());
        // A missing file yields an invalid time, which the next line replaces with the current
        // one.
        const QDateTime modified = file.exists() ? file.lastModified() : QDateTime();
        Record.ADCStoreDate = modified.isValid() ? modified : QDateTime::currentDateTime();
        Record.MustSaveIfLink = false;
    }
}
