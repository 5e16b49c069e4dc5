// Pages of the document archive: an entry opens once (a second request
// activates its page), a layout list opens from its stream under the file
// and archive names, a graphic from its stream; a database that closes
// asks for its pages, a deleted project closes them and says which had
// changes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "ui/graphics/IQuarvoGraphicArchiveEntry.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QTabWidget>

int TGRF_MAIN::FindADCPage(const QString& DatabaseName, qint32 DocumentID) const
{
    for (int i = 0; i < FPages.Count(); ++i) {
        const IQuarvoGraphicArchiveEntry* entry = FPages.Page(i)->ADCObject();
        if (entry && entry->DocumentID() == DocumentID &&
            entry->DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool TGRF_MAIN::ADCUsedInMethod(const QString& DatabaseName, qint32 DocumentID)
{
    return FindADCPage(DatabaseName, DocumentID) != -1;
}

TY_Quarvo* TGRF_MAIN::ADCLoadDocument(TY_Quarvo* Document, TY_Quarvo* ExtraData)
{
    auto* entry = dynamic_cast<IQuarvoGraphicArchiveEntry*>(Document);
    if (!entry) return nullptr;
    TY_Quarvo* result = nullptr;
    struct TAfter {
        TGRF_MAIN* W;
        ~TAfter()
        {
            W->SetControlStatus();
            W->SetControlText();
        }
    } after{this};
    RunWithPropsStopped([&]() {
        if (const int shown = FindADCPage(entry->DatabaseName(), entry->DocumentID()); shown >= 0) {
            FPageCt->setCurrentIndex(shown);
            return;
        }
        TGRF_Page* page = GetActGRFPage();
        if (!page || !page->GRFWin() || page->GRFWin()->IsLayoutListPage() ||
            page->GRFWin()->Graphic_HasElements()) {
            DoFileNew(false);
            page = GetActGRFPage();
        }
        try {
            page->SetADCObject(entry->CreateCopy());
            entry->UnPrepareData();
            IQuarvoGraphicArchiveEntry* own = page->ADCObject();
            const TYClass_Databases* databases = QuarvoDatabases();
            // An entry of a database that is not configured has nothing to
            // load from: the page stays empty.
            if (!databases || !databases->FindDataBase(own->DatabaseName())) return;
            const QString fileName = own->PhysicalFileName();
            TYGPaintForm* s = page->GRFWin();
            if (auto* graphic = dynamic_cast<TYClass_Graphic*>(ExtraData)) {
                // The page shows its own copy: the caller keeps its instance.
                TQuarvoStream stream;
                graphic->SaveQuarvoClassToStream(stream);
                s->LoadGraphFromStream(stream.Bytes(), fileName);
            } else if (own->DocumentType().compare(QLatin1String("YLL"), Qt::CaseInsensitive) == 0) {
                // The archive's data go through the stream reader, which
                // checks every length and count it reads.
                const QByteArray data = own->DocumentData();
                FPages.InitLayoutListPage(FPages.IndexOf(page), fileName, this, 0, &data);
                s->SetLayoutListFileName(fileName);
                s->GRFLayLst()->ADCName = own->EntryName();
                if (IsGraphicSourceNode(YOMClass())) ApplyNodeToPages(YOMClass());
            } else {
                s->LoadGraphFromStream(own->DocumentData(), fileName);
            }
            FPageCt->setTabText(FPages.IndexOf(page), page->GetShortName());
            result = s->YGraphic();
        } catch (...) {
            // The page made for a failing entry goes; the error is the caller's.
            RemoveGraphicPage(FPages.IndexOf(page));
            throw;
        }
    });
    return result;
}

bool TGRF_MAIN::ADCCanDatabaseClose(const QString& DatabaseName)
{
    bool answer = true;
    RunWithPropsStopped([&]() {
        for (int i = 0; i < FPages.Count();) {
            TGRF_Page* page = FPages.Page(i);
            const IQuarvoGraphicArchiveEntry* entry = page->ADCObject();
            if (!entry || entry->DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) != 0) {
                ++i;
                continue;
            }
            FPageCt->setCurrentIndex(i);
            if (!ConfirmPageClose(page)) {
                answer = false;
                return;
            }
            RemoveGraphicPage(i);
            // The window keeps one page: the last one is replaced by an
            // empty page, which is no archive page, so the walk ends.
        }
    });
    // The quick view lets go of the selected objects, which may be the
    // closing database's.
    if (answer && QuickView_Visible()) QuickView_HandleGOMChange(GetActGRFPage(), nullptr, true, false);
    SetControlStatus();
    SetControlText();
    return answer;
}

void TGRF_MAIN::ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID)
{
    QStringList modified;
    RunWithPropsStopped([&]() {
        for (int i = 0; i < FPages.Count();) {
            TGRF_Page* page = FPages.Page(i);
            const IQuarvoGraphicArchiveEntry* entry = page->ADCObject();
            if (!entry || entry->DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) != 0 ||
                entry->ProjectID() != ProjectID) {
                ++i;
                continue;
            }
            if (page->GRFWin() && !page->GRFWin()->CanClosePage()) modified << page->GetShortName();
            FPageCt->setCurrentIndex(i);
            RemoveGraphicPage(i);
        }
    });
    SetControlStatus();
    SetControlText();
    // The project is gone, so its pages close without asking; the user is
    // told which of them had changes.
    if (!modified.isEmpty())
        ShowMessageDlg(GetResString(21340) + QLatin1Char('\n') + modified.join(QLatin1Char('\n')),
                       GetResString(3606), mtWarning);
}

TGRF_MAIN::TGRFADCDocType TGRF_MAIN::ADCGetGRFDocType() const
{
    const TGRF_Page* page = GetActGRFPage();
    const TYGPaintForm* s = page ? page->GRFWin() : nullptr;
    if (!s || !s->YGraphic()) return grfad_unknown;
    if (GraphicOperations(*s->YGraphic()).SECTION_Running()) return grfad_AssistentRunning;
    const bool archive = page->IsADCPage();
    if (s->IsLayoutListPage()) return archive ? grfad_dblayoutlist : grfad_layoutlist;
    if (s->Graphic_IsLayout()) return archive ? grfad_dblayout : grfad_layout;
    return archive ? grfad_dbgrafik : grfad_grafik;
}

void TGRF_MAIN::ADCDataChanged(TYClass_Database* Database)
{
    for (int i = 0; i < FPages.Count(); ++i)
        if (TYGPaintForm* s = FPages.Page(i)->GRFWin(); s && s->YGraphic())
            s->YGraphic()->ADCDataChanged(Database);
}
