// The import option frames: the record options' enabling that keeps the
// values, the stored search key "sample ID" shown as itself, and the
// validation options telling their listener of every change, with
// SetState's enabling rules.
#include "ui/measurementdefs/FRM_YMesImportOptions.h"

#include "model/measurements/import/TYClass_YMesImport.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

// Works the two frames through their named child widgets and compares what the widgets show with
// what the options object holds. Each test creates its own options object, binds a frame to it and
// then clicks, chooses or sends events as a user would. Values set before Bind test what the frame
// shows at set-up, and later steps test what it writes back. The validation tests also count the
// calls of the options' listener.
class ImportOptionsFrameTest : public TMeasurementDefsFixture {};

TEST_F(ImportOptionsFrameTest, RecordOptionsEnableBySearchAndRefresh)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_YMesImportOptionsRecords>();
    options->SetUpdateRecords(true);
    options->SetSearchBy(ymirsb_SmpName);
    options->SetUpdateType(ymirup_Extend);
    auto frame = Bind<TYFRM_YMesImportOptionsrecords>(options.get());
    const char* dependents[] = {"LBSearchField", "CBSearchField", "RBUpdateFull", "RBUpdatePart", "RBIgnore"};
    for (const char* name : dependents)
        EXPECT_TRUE(Child<QWidget>(*frame, name)->isEnabled()) << name;
    EXPECT_TRUE(Child<QRadioButton>(*frame, "RBUpdatePart")->isChecked());
    // The box starts checked, so this click turns updating off.
    Child<QCheckBox>(*frame, "CBUpdateRecords")->click();
    EXPECT_FALSE(options->UpdateRecords());
    for (const char* name : dependents)
        EXPECT_FALSE(Child<QWidget>(*frame, name)->isEnabled()) << name;
    EXPECT_EQ(options->SearchBy(), ymirsb_SmpName) << "values kept";
    EXPECT_EQ(options->UpdateType(), ymirup_Extend);
    // Updating has to be on again first: click() does nothing on a disabled button, so the type
    // would stay ymirup_Extend.
    Child<QCheckBox>(*frame, "CBUpdateRecords")->click();
    Child<QRadioButton>(*frame, "RBIgnore")->click();
    EXPECT_EQ(options->UpdateType(), ymirup_Ignore);
    Child<QRadioButton>(*frame, "RBUpdateFull")->click();
    EXPECT_EQ(options->UpdateType(), ymirup_Replace);
    Child<QCheckBox>(*frame, "CBAddRecords")->click();
    // Compared with the box after the click, so the test does not depend on the initial value.
    EXPECT_EQ(options->AddRecords(), Child<QCheckBox>(*frame, "CBAddRecords")->isChecked());
}

TEST_F(ImportOptionsFrameTest, EachSearchKeyIsShownAsItself)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_YMesImportOptionsRecords>();
    options->SetUpdateRecords(true);
    for (TYMesImportRecordSearchBy key : {ymirsb_SmpDate, ymirsb_SmpName, ymirsb_SmpID}) {
        options->SetSearchBy(key);
        // A new frame for each key, so the shown item comes from set-up and not from an earlier
        // choice.
        auto frame = Bind<TYFRM_YMesImportOptionsrecords>(options.get());
        auto* list = Child<QComboBox>(*frame, "CBSearchField");
        // The list index is the enumerator's number, so the items must stay in the order of the
        // enumeration.
        EXPECT_EQ(list->currentIndex(), int(key));
        // Showing and choosing the shown item again change nothing.
        Choose(list, list->currentIndex());
        EXPECT_EQ(options->SearchBy(), key);
    }
    // The options still hold ymirsb_SmpID from the loop, so choosing index 0 is a real change.
    auto frame = Bind<TYFRM_YMesImportOptionsrecords>(options.get());
    Choose(Child<QComboBox>(*frame, "CBSearchField"), 0);
    EXPECT_EQ(options->SearchBy(), ymirsb_SmpDate);
    Choose(Child<QComboBox>(*frame, "CBSearchField"), 1);
    EXPECT_EQ(options->SearchBy(), ymirsb_SmpName);
}

TEST_F(ImportOptionsFrameTest, ValidationChangesAreAnnouncedOnce)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_YMesImportOptionsValidation>();
    auto frame = Bind<TYFRM_YMesImportOptionsValidation>(options.get());
    int calls = 0;
    QObject* sender = nullptr;
    // Set after Bind, so calls made while binding would not be counted.
    options->OnOptionsValidationChanged = [&](QObject* Sender) {
        ++calls;
        sender = Sender;
    };
    Child<QCheckBox>(*frame, "CBOptionsCutText")->click();
    EXPECT_TRUE(options->CutText());
    EXPECT_EQ(calls, 1);
    // The listener gets the frame as sender, not the check box that was clicked.
    EXPECT_EQ(sender, frame.get());
    Child<QCheckBox>(*frame, "CBOptionsIgnorePlausi")->click();
    Child<QCheckBox>(*frame, "CBOptionsAutoDate")->click();
    EXPECT_TRUE(options->IgnorePlausibilityErrors());
    EXPECT_TRUE(options->UseAutoDate());
    EXPECT_EQ(calls, 3);
    // Set-up announces nothing.
    frame->SetupEdits();
    EXPECT_EQ(calls, 3);
    // The sample name through its one-line dialog, trailing blanks dropped.
    frame->InputName = [](QString& Name, QPoint) {
        Name = QStringLiteral("Sample A  ");
        return true;
    };
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Child<QLineEdit>(*frame, "EDAutoName"), &focusIn);
    // Lets queued events run, so the name is read only after the dialog step is finished.
    QApplication::processEvents();
    EXPECT_EQ(options->AutoName(), QStringLiteral("Sample A"));
    EXPECT_EQ(Child<QLineEdit>(*frame, "EDAutoName")->text(), QStringLiteral("Sample A"));
    // One call for the name: writing the trimmed text back into the edit must not announce a
    // second change.
    EXPECT_EQ(calls, 4);
}

TEST_F(ImportOptionsFrameTest, SetStateEnablesForTheDataType)
{
    auto options = TY_Quarvo::CreateRoot<TYClass_YMesImportOptionsValidation>();
    auto frame = Bind<TYFRM_YMesImportOptionsValidation>(options.get());
    // The first four flags are SetState's arguments, the last four the expected enabling. In the
    // last row ProtocolOnly outweighs the three data type flags, which are all true.
    struct Row {
        bool ProtocolOnly, DateTime, ChangeProtocol, Name;
        bool Cut, Date, AutoName, Changes;
    } rows[] = {
        {false, true, true, true, true, true, true, true},
        {false, false, true, true, true, false, true, true},
        {false, true, false, true, true, true, true, false},
        {false, true, true, false, true, true, false, true},
        {true, true, true, true, false, false, false, false},
    };
    // One frame runs through all rows, so SetState must also enable again what it disabled: the
    // date is off in the second row and on in the third.
    for (const Row& r : rows) {
        frame->SetState(r.ProtocolOnly, r.DateTime, r.ChangeProtocol, r.Name);
        EXPECT_EQ(Child<QWidget>(*frame, "CBOptionsCutText")->isEnabled(), r.Cut);
        EXPECT_EQ(Child<QWidget>(*frame, "CBOptionsIgnorePlausi")->isEnabled(), r.Cut);
        EXPECT_EQ(Child<QWidget>(*frame, "CBOptionsAutoDate")->isEnabled(), r.Date);
        EXPECT_EQ(Child<QWidget>(*frame, "EdAutoDate")->isEnabled(), r.Date);
        EXPECT_EQ(Child<QWidget>(*frame, "CBOptionsAutoName")->isEnabled(), r.AutoName);
        EXPECT_EQ(Child<QWidget>(*frame, "EDAutoName")->isEnabled(), r.AutoName);
        EXPECT_EQ(Child<QWidget>(*frame, "CBOptionsCalcRecordChanges")->isEnabled(), r.Changes);
        // Follows the argument alone: in the last row it is true although the check box is
        // disabled.
        EXPECT_EQ(options->CalcRecordChangesEnabled, r.ChangeProtocol);
    }
}

}  // namespace
