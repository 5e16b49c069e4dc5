/*
 * Owns the program's single publication list and connects the publication windows to the rest of
 * the program. One adapter object holds the list, and two global pointers are set into it: the
 * bare list for the model, and the adapter's interface for the system tree. Both are plain
 * pointers, so installing and freeing must go through the two functions here, which keep the order
 * of setting and clearing. Registering frames, forms and commands is separate and does not touch
 * the list.
 */
#include "ui/publications/Quarvo_PublicationsUI.h"

#include "core/TY_ClassIDTable.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/publications/FRM_DatabaseReport.h"
#include "ui/publications/FRM_GroundDescriptionExport.h"
#include "ui/publications/FRM_MeasurementExport.h"
#include "ui/publications/FRM_Publications.h"
#include "ui/publications/FRM_SaveData.h"
#include "ui/publications/FRM_SendData.h"
#include "ui/publications/FRM_SepExport.h"
#include "ui/publications/FRM_XmlExport.h"
#include "ui/publications/FRM_XmlTemplate.h"
#include "ui/publications/TMeth_Publication.h"
#include "ui/publications/TMeth_PublicationCommands.h"
#include "ui/publications/TYCLASS_QuarvoOpenDocumentText.h"
#include "ui/publications/TYClass_PublicationMethodCreateDatabaseReport.h"

namespace {

// The list as the system tree's publications node sees it.
class TQuarvoPublicationsList : public IQuarvoPublicationList {
public:
    TQuarvoPublicationsList() : FList(TY_Quarvo::CreateRoot<TYClass_Publications>())
    {
        // Reading here means the list is already filled when InstallQuarvoPublications hands it
        // out.
        FList->ReadFromConfig();
    }
    TYClass_Publications* List() const { return FList.get(); }
    int Count() const override { return FList->Count(); }
    TY_Quarvo* Publication(int Index) const override { return FList->Publication(Index); }
    QString FileName(const TY_Quarvo* Publication) const override
    {
        // The tree passes the general base type; an object of another class, for which the cast
        // gives null, has an empty file name.
        const auto* p = QuarvoCast<TYClass_Publication>(Publication);
        return p ? p->FileName : QString();
    }
    void ReadFromConfig() override
    {
        // The old publications are dropped before the reread, so pointers obtained earlier from
        // Publication() must not be used afterwards. The list object itself stays the same, so the
        // global pointers remain valid.
        FList->FreeAll();
        FList->ReadFromConfig();
    }

private:
    QuarvoPtr<TYClass_Publications> FList;
};

std::unique_ptr<TQuarvoPublicationsList>& ProgramList()
{
    // Holds null until InstallQuarvoPublications runs and again after FreeQuarvoPublications.
    static std::unique_ptr<TQuarvoPublicationsList> list;
    return list;
}

}  // namespace

void InstallQuarvoPublications()
{
    ProgramList() = std::make_unique<TQuarvoPublicationsList>();
    SetQuarvoPublications(ProgramList()->List());
    SetQuarvoPublicationList(ProgramList().get());
}

void FreeQuarvoPublications()
{
    // Both globals are cleared before the object is destroyed; the other order would leave them
    // pointing at freed memory for a moment.
    SetQuarvoPublicationList(nullptr);
    SetQuarvoPublications(nullptr);
    ProgramList().reset();
}

void RegisterQuarvoPublicationsUI(std::function<void(int Code, int Param)> Queue)
{
    // The report method and its generator live with the window: the
    // generator takes the parameter values of the geotechnical input.
    EnsureQuarvoTableClass<TYCLASS_QuarvoOpenDocumentText>();
    EnsureQuarvoTableClass<TYClass_ODTChangeProtocols>();
    EnsureQuarvoTableClass<TYClass_ODTChangeProtocol>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodCreateDatabaseReport>();
    AddQuarvoFrameList(PublicationsFrameClasses());
    AddQuarvoFrameList(XmlExportFrameClasses());
    AddQuarvoFrameList(XmlTemplateFrameClasses());
    AddQuarvoFrameList(TableExportFrameClasses());
    AddQuarvoFrameList(SaveDataFrameClasses());
    AddQuarvoFrameList(GroundDescriptionExportFrameClasses());
    AddQuarvoFrameList(FileExportFrameClasses());
    AddQuarvoFrameList(SendDataFrameClasses());
    AddQuarvoFrameList(DatabaseReportFrameClasses());
    // An empty Queue, the default argument, leaves a queue set earlier in place.
    if (Queue) SetQuarvoPublicationStartupQueue(std::move(Queue));
    RegisterQuarvoMethodForm(CWT_Publication, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_Publication>(Parent);
    });
    RegisterQuarvoPublicationCommands();
    RegisterQuarvoXmlExportCommands();
}

void UnregisterQuarvoPublicationsUI()
{
    // A null factory withdraws a form. The frame lists and table classes added at registration are
    // left as they are.
    for (TMethodIdent ident :
         {CWT_Publication, CWT_NewPublication, CWT_EditPublication, CWT_DeletePublication, CWT_XMLConfig})
        RegisterQuarvoMethodForm(ident, nullptr);
    SetQuarvoPublicationStartupQueue(nullptr);
}
