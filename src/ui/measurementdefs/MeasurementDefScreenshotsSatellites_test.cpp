// The data-type command of the system tree on the tests' data type "TW1",
// with the programmes P1 (PH, COND, TURB; standard) and P2 (PH) added to the
// system description: in the property dialog P2 is made the standard
// programme, which clears P1; P1's parameters are chosen again ({TURB, PH,
// NOTE} gives PH, TURB, NOTE); the programmes are exported. OK saves; read
// back, the flags and the order hold, and the exported file imported into an
// empty programme list exports to the same bytes. In the screenshot run
// (Xvfb) the formula frame and the programme frame are written as pictures.
#include "ui/measurements/MeasurementEditorTestSupport.h"
#include "ui/measurements/commands/TDataTypeCommands.h"

#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/measurementdefs/FRM_CalcFormula.h"
#include "ui/measurementdefs/FRM_MesPrograms.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

using namespace MesEditorTest;

namespace {

void SatelliteShot(QWidget* Window, const char* Name)
{
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(Window, QString::fromLatin1(Name));
}

QStringList ProgramFieldsOf(const TYClass_MesProgram* P)
{
    QStringList list;
    P->GetFields(list);
    return list;
}

class MeasurementDefScreenshotsSatellites : public MesEditorFixture {
protected:
    void SetUp() override
    {
        MesEditorFixture::SetUp();
        if (HasFatalFailure()) return;
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
        RegisterQuarvoMeasurementDefFrames();
        QuarvoFrameClasses().Clear();
        RegisterPropertyFrames();
        TypesNode = TY_Quarvo::CreateRoot<TYOMSY_DataTypes>();
        TYClass_MeasurementDataType* tw1 = QuarvoMeasurementDescription()->DATATYPE_ROOT_FindDataType("TW1");
        ASSERT_NE(tw1, nullptr);
        for (auto [name, fields] :
             {std::pair{"P1", QStringList{"PH", "COND", "TURB"}}, {"P2", QStringList{"PH"}}}) {
            auto* p = tw1->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
            p->SetName(QString::fromLatin1(name));
            p->AddList(fields);
        }
        tw1->MESPROGRAM_Get(QStringLiteral("P1"))->SetStandardProgram(true);
    }
    void TearDown() override
    {
        QuarvoFrameClasses().Clear();
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(false);
        TypesNode.reset();
        MesEditorFixture::TearDown();
    }
    // Selects the node of the first object of the tree that Match accepts and
    // returns the frame of type F the dialog then shows.
    template <class F>
    static F* SelectNode(QWidget* Dialog, const std::function<bool(TY_Object*)>& Match)
    {
        TQuarvoTreeView* tree = Dialog->findChild<TQuarvoClassEditPanel*>()->PropertyTV();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (Match(QuarvoItemObject(*it))) {
                tree->setCurrentItem(*it);
                QApplication::processEvents();
                return Dialog->findChild<F*>();
            }
        return nullptr;
    }
    QuarvoPtr<TYOMSY_DataTypes> TypesNode;
    QTemporaryDir Files;
};

TEST_F(MeasurementDefScreenshotsSatellites, ProgrammesInTheDataTypeDialog)
{
    auto* node = TypesNode->AddClassToCollection<TYOMSY_DataType>();
    node->DataTypeDesc = QStringLiteral("TW1");
    auto form = std::make_unique<TFunc_EditMeasurementDatatype>();
    form->YOMDB_Databases = Databases;
    form->SetYOMClass(node);
    form->Initialize();
    ASSERT_TRUE(form->PrepareNode());
    const QString exported = Files.filePath(QStringLiteral("programs.txt"));
    bool reached = false;
    WidgetTest::WhenModal([&](QWidget* Dialog) {
        ASSERT_NE(Dialog->findChild<TQuarvoClassEditPanel*>(), nullptr);
        auto* formula = SelectNode<TYFRM_CalcFormula>(
            Dialog, [](TY_Object* O) { return QuarvoCast<TYClass_CalcFormula>(O) != nullptr; });
        ASSERT_NE(formula, nullptr) << "the formula frame";
        SatelliteShot(Dialog, "measurement-formula-frame");
        auto named = [](const char* Name) {
            return [Name](TY_Object* O) {
                auto* p = QuarvoCast<TYClass_MesProgram>(O);
                return p && p->Name() == QLatin1String(Name);
            };
        };
        auto* p2Frame = SelectNode<TYFRM_MesProgram>(Dialog, named("P2"));
        ASSERT_NE(p2Frame, nullptr) << "the programme frame";
        auto* p2 = QuarvoCast<TYClass_MesProgram>(p2Frame->GetPropertyClassObject());
        p2Frame->findChild<QCheckBox*>(QStringLiteral("cbx_Standard"))->click();
        auto* p1Frame = SelectNode<TYFRM_MesProgram>(Dialog, named("P1"));
        ASSERT_NE(p1Frame, nullptr);
        auto* p1 = QuarvoCast<TYClass_MesProgram>(p1Frame->GetPropertyClassObject());
        EXPECT_TRUE(p2->Standard());
        EXPECT_FALSE(p1->Standard()) << "P2 made standard clears P1";
        p1Frame->SelectParameters = [](const QString&, const QString&, QStringList& Chosen,
                                       const TYClass_MeasurementDataType&) {
            EXPECT_EQ(Chosen, (QStringList{"PH", "COND", "TURB"}));
            Chosen = QStringList{"TURB", "PH", "NOTE"};
            return true;
        };
        p1Frame->findChild<QToolButton*>(QStringLiteral("SB_Work"))->click();
        EXPECT_EQ(ProgramFieldsOf(p1), (QStringList{"PH", "TURB", "NOTE"}));
        SatelliteShot(Dialog, "measurement-programme-frame");
        auto* programs = SelectNode<TYFRM_MesPrograms>(
            Dialog, [](TY_Object* O) { return QuarvoCast<TYClass_MesPrograms>(O) != nullptr; });
        ASSERT_NE(programs, nullptr) << "the programme collection frame";
        programs->SaveDialog = [&](const QString&, QString& FileName, const QString& Key) {
            EXPECT_EQ(Key, QStringLiteral("MeasurementPrograms"));
            FileName = exported;
            return true;
        };
        programs->ExportClick();
        reached = true;
        Dialog->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    bool focus = false;
    form->ExecuteModalOK(focus);
    ASSERT_TRUE(reached);

    QuarvoPtr<TYClass_MeasurementDescription> saved = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    saved->DESCRIPTION_LoadFromFolder(Installation.Q(QStringLiteral("SYSLIB/")));
    TYClass_MeasurementDataType* dt = saved->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"));
    ASSERT_NE(dt, nullptr);
    ASSERT_NE(dt->MESPROGRAM_Get(QStringLiteral("P1")), nullptr);
    EXPECT_FALSE(dt->MESPROGRAM_Get(QStringLiteral("P1"))->Standard());
    EXPECT_TRUE(dt->MESPROGRAM_Get(QStringLiteral("P2"))->Standard());
    EXPECT_EQ(ProgramFieldsOf(dt->MESPROGRAM_Get(QStringLiteral("P1"))), (QStringList{"PH", "TURB", "NOTE"}));
    // The exported file read into an empty list gives the same file again.
    const int count = dt->MesPrograms()->Count();
    while (dt->MesPrograms()->Count() > 0)
        dt->MesPrograms()->AtFree(0);
    dt->MESPROGRAMS_Import(exported);
    EXPECT_EQ(dt->MesPrograms()->Count(), count);
    const QString again = Files.filePath(QStringLiteral("programs2.txt"));
    dt->MESPROGRAMS_Export(again);
    QFile a(exported), b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

}  // namespace
