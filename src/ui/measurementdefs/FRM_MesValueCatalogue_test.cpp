// The catalogue frames: the method number taken only as an integer, names
// written at once, and the import parameter shown without being stored.
#include "ui/measurementdefs/FRM_MesValueCatalogue.h"

#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

// Adds nothing to the fixture: the catalogue objects are created as roots inside each test.
class CatalogueFrameTest : public TMeasurementDefsFixture {};

TEST_F(CatalogueFrameTest, MethodNumberOnlyAsAnInteger)
{
    // Declared before the frame and so destroyed after it, which means the frame never outlives
    // the object it is bound to.
    auto method = TY_Quarvo::CreateRoot<TYClass_MesValueMethod>();
    method->SetIdent(7);
    auto frame = Bind<TYFRM_MesvalMethod>(method.get());
    EXPECT_TRUE(frame->AutoClassValid());
    auto* number = Child<QLineEdit>(*frame, "Edt_MethodNumber");
    EXPECT_EQ(number->text(), QStringLiteral("7"));
    // An empty text, a lone sign, a trailing letter and a fraction all fail to read as an integer.
    // Each must leave the 7 in the object and switch to the error image.
    for (const char* partial : {"", "-", "12a", "1.5"}) {
        number->setText(QString::fromLatin1(partial));
        EXPECT_EQ(method->Ident(), 7) << partial;
        EXPECT_EQ(frame->NumberNotify()->ImageIndex(), 93) << partial;
    }
    EXPECT_TRUE(Messages.Shown.isEmpty()) << "no box while typing";
    // The sign is accepted once digits follow it, so negative numbers are valid and the image
    // changes back.
    number->setText(QStringLiteral("-12"));
    EXPECT_EQ(method->Ident(), -12);
    EXPECT_EQ(frame->NumberNotify()->ImageIndex(), 364);
    Child<QLineEdit>(*frame, "Edt_MethodName")->setText(QStringLiteral("Photometry"));
    Child<QLineEdit>(*frame, "Edt_MethodDIN")->setText(QStringLiteral("DIN 38405"));
    Child<QPlainTextEdit>(*frame, "Mem_Comment")->setPlainText(QStringLiteral("UV"));
    EXPECT_EQ(method->Name(), QStringLiteral("Photometry"));
    EXPECT_EQ(method->DIN(), QStringLiteral("DIN 38405"));
    EXPECT_EQ(method->Comment(), QStringLiteral("UV"));
}

// Both frames write by item number through their common base. Reading back through Name and
// Comment of the concrete classes shows that the numbers fit both.
TEST_F(CatalogueFrameTest, MatrixAndLaboratoryNames)
{
    auto matrix = TY_Quarvo::CreateRoot<TYClass_MesValueMatrix>();
    auto lab = TY_Quarvo::CreateRoot<TYClass_MesValueLaboratory>();
    auto matrixFrame = Bind<TYFRM_MesvalMatrix>(matrix.get());
    auto labFrame = Bind<TYFRM_MesvalLabor>(lab.get());
    // Checked on the matrix frame only, as the limit is set in the shared base.
    EXPECT_EQ(Child<QLineEdit>(*matrixFrame, "Edit_FieldNameInput")->maxLength(), 100);
    Child<QLineEdit>(*matrixFrame, "Edit_FieldNameInput")->setText(QStringLiteral("Groundwater"));
    Child<QLineEdit>(*labFrame, "Edt_Name")->setText(QStringLiteral("Lab North"));
    Child<QPlainTextEdit>(*labFrame, "Mem_Comment")->setPlainText(QStringLiteral("accredited"));
    EXPECT_EQ(matrix->Name(), QStringLiteral("Groundwater"));
    EXPECT_EQ(lab->Name(), QStringLiteral("Lab North"));
    EXPECT_EQ(lab->Comment(), QStringLiteral("accredited"));
}

TEST_F(CatalogueFrameTest, ImportParameterIsShownOnly)
{
    auto param = TY_Quarvo::CreateRoot<TYClass_MesImportParam>();
    param->SetSourceField(QStringLiteral("Nitrat"));
    auto frame = Bind<TYFRM_MesImportParam>(param.get());
    auto* edit = Child<QLineEdit>(*frame, "Edit_DisplayName");
    EXPECT_EQ(edit->text(), QStringLiteral("Nitrat"));
    // The box itself accepts the new text; the point is that the parameter keeps its source field.
    edit->setText(QStringLiteral("changed"));
    EXPECT_EQ(param->SourceField(), QStringLiteral("Nitrat"));
}

}  // namespace
