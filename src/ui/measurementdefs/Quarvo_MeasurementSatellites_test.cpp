// Over every frame around a data type: each is in the framework's table and
// linked to its key by the library's registration, and binding, set-up and
// the help picture leave the edited object's stream as it was.
#include "ui/measurementdefs/Quarvo_MeasurementSatellites.h"

#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

namespace {

using namespace MeasurementDefsTest;

// Gives every satellite frame a filled object to edit. Some objects hang in the fixture's data
// type, the others are roots of their own, so each is paired with the root whose stream would show
// a change.
class SatelliteFrames : public TMeasurementDefsFixture {
protected:
    // The Holder used below is declared further down but already exists, as default member
    // initializers run before the constructor body.
    SatelliteFrames()
    {
        Formula = DT->CalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        Formula->SetName(QStringLiteral("F"));
        Formula->SetDestination(QStringLiteral("NO3"));
        auto* group = DT->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
        List = group->CompLists()->AddClassToCollection<TYClass_CompList>();
        Value = List->CompListFields()->AddClassToCollection<TYClass_CompListField>();
        Value->SetFieldName(QStringLiteral("NO3"));
        Program = DT->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
        Program->FieldList()->AddString(QStringLiteral("PH"));
        // The type itself is not kept in a member; ObjectFor climbs back to it from Name.
        auto* type = Holder->DataSequenceTypesCPT()->AddClassToCollection<TYClass_DataSequenceType>();
        Name = type->DataSequenceNameObjs()->AddClassToCollection<TYClass_DataSequenceNameObj>();
        Name->SetSNDName(QStringLiteral("QC"));
    }
    // The object each frame edits, and the root whose stream holds it.
    std::pair<TY_Quarvo*, TY_Quarvo*> ObjectFor(const QString& Frame)
    {
        // Built anew on each call from the current members. For TYFRM_DataSequenceType the first
        // parent of Name is the collection of names and the second is the sequence type, while the
        // stream to watch is that of Holder.
        const std::pair<const char*, std::pair<TY_Quarvo*, TY_Quarvo*>> table[] = {
            {"TYFRM_CalcFormula", {Formula, System.get()}},
            {"TYFRM_CompList", {List, System.get()}},
            {"TYfrm_CompListField", {Value, System.get()}},
            {"TYFRM_MesPrograms", {DT->MesPrograms(), System.get()}},
            {"TYFRM_MesProgram", {Program, System.get()}},
            {"TYFRM_MesvalMethod", {Method.get(), Method.get()}},
            {"TYFRM_MesvalMatrix", {Matrix.get(), Matrix.get()}},
            {"TYFRM_MesvalLabor", {Lab.get(), Lab.get()}},
            {"TYFRM_MesImportParam", {Param.get(), Param.get()}},
            {"TYFRM_DataSequenceTypesHolder", {Holder.get(), Holder.get()}},
            {"TYFRM_DataSequenceType", {Name->ParentQuarvo->ParentQuarvo, Holder.get()}},
            {"TYFRM_DataSequenceNameObj", {Name, Holder.get()}},
            {"TYFRM_YMesImportOptionsrecords", {Records.get(), Records.get()}},
            {"TYFRM_YMesImportOptionsValidation", {Validation.get(), Validation.get()}},
            {"TYFRM_MeasurementInvType", {InvType("BRG"), System.get()}},
            {"TYFRM_MeasurementDataTypeLoadOptions", {DT->LoadOptions(), System.get()}},
            {"TYFRM_CodeScanConfig", {DT->CodeScanConfig(), System.get()}},
        };
        // The comparison is case-sensitive, so the lower-case letters in "TYfrm_CompListField"
        // have to match the descriptor's name exactly.
        for (const auto& [name, objects] : table)
            if (Frame == QLatin1String(name)) return objects;
        // A frame without a row ends here, and the null object stops the stream test with the
        // frame's name.
        return {nullptr, nullptr};
    }
    // These five point into the trees below DT and Holder and are not released here.
    TYClass_CalcFormula* Formula = nullptr;
    TYClass_CompList* List = nullptr;
    TYClass_CompListField* Value = nullptr;
    TYClass_MesProgram* Program = nullptr;
    TYClass_DataSequenceNameObj* Name = nullptr;
    // From here on each object is a root without a parent, held by the fixture and serving as its
    // own stream root.
    QuarvoPtr<TYClass_MesValueMethod> Method = TY_Quarvo::CreateRoot<TYClass_MesValueMethod>();
    QuarvoPtr<TYClass_MesValueMatrix> Matrix = TY_Quarvo::CreateRoot<TYClass_MesValueMatrix>();
    QuarvoPtr<TYClass_MesValueLaboratory> Lab = TY_Quarvo::CreateRoot<TYClass_MesValueLaboratory>();
    QuarvoPtr<TYClass_MesImportParam> Param = TY_Quarvo::CreateRoot<TYClass_MesImportParam>();
    QuarvoPtr<TYClass_DataSequenceTypesHolder> Holder =
        TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    QuarvoPtr<TYClass_YMesImportOptionsRecords> Records =
        TY_Quarvo::CreateRoot<TYClass_YMesImportOptionsRecords>();
    QuarvoPtr<TYClass_YMesImportOptionsValidation> Validation =
        TY_Quarvo::CreateRoot<TYClass_YMesImportOptionsValidation>();
};

// Follows each descriptor from its name to its table row, from the row to the key class, and from
// the key back to the descriptor in the registry.
TEST_F(SatelliteFrames, RegisteredForTheirKeys)
{
    RegisterQuarvoMeasurementDefFrames();
    // Emptied before linking, so that what is found below comes from the next call and not from an
    // earlier test.
    QuarvoFrameClasses().Clear();
    RegisterPropertyFrames();
    ASSERT_EQ(MeasurementSatelliteFrameClasses().size(), 17u);
    for (const TQuarvoFrameClass* f : MeasurementSatelliteFrameClasses()) {
        // The row's address is used after the inner loop, so QuarvoFrameTable must hand out
        // lasting storage. Without a break, the last row of that name would win.
        const TQuarvoFrameTableRow* row = nullptr;
        for (const TQuarvoFrameTableRow& r : QuarvoFrameTable())
            if (QString::fromLatin1(r.FrameName) == QLatin1String(f->Name)) row = &r;
        ASSERT_NE(row, nullptr) << f->Name;
        const TY_ClassInfo* key = FindFrameKeyClass(QString::fromLatin1(row->KeyName));
        ASSERT_NE(key, nullptr) << row->KeyName;
        // Compares addresses: a different descriptor with the same name would fail.
        EXPECT_EQ(QuarvoFrameClasses().FindClassType(key), f) << row->KeyName;
    }
    // Keys may be missed here, provided their text does not name a TYFRM_ frame.
    EXPECT_FALSE(
        MissedFrameKeys(QuarvoFrameClasses()).join(QLatin1Char(' ')).contains(QStringLiteral("TYFRM_")))
        << MissedFrameKeys(QuarvoFrameClasses()).join(QLatin1Char(' ')).toStdString();
    // The registry is shared by the whole process, so the links must not stay for later tests.
    QuarvoFrameClasses().Clear();
}

// Runs every frame both in and outside system-edit mode, since set-up may take another path in
// each.
TEST_F(SatelliteFrames, BindingSetupAndHelpLeaveTheStreamAlone)
{
    for (bool systemEdit : {true, false}) {
        SetSystemEdit(systemEdit);
        for (const TQuarvoFrameClass* f : MeasurementSatelliteFrameClasses()) {
            auto [object, root] = ObjectFor(QString::fromLatin1(f->Name));
            ASSERT_NE(object, nullptr) << f->Name;
            // Taken after the lookup and anew for each frame, so a difference belongs to the frame
            // just run, even if an earlier one has already changed the tree.
            const QByteArray before = QuarvoStreamBytes(*root);
            std::unique_ptr<TY3PropertyFrame> frame = f->Create(nullptr);
            frame->SetPropertyClassObject(object, nullptr);
            frame->SetupEdits();
            // The second set-up covers filling the controls while the help picture is on.
            frame->SetHelpCtrlClassMode(1);
            frame->SetupEdits();
            // Comparing the whole root also catches a write to a parent or sibling of the edited
            // object. EXPECT lets the loop go on, so one run names every frame that writes.
            EXPECT_EQ(QuarvoStreamBytes(*root), before) << f->Name << " " << systemEdit;
        }
    }
}

}  // namespace
