// The comparison-list frames: adding a value through the value frame's
// checks (a second value of a parameter is refused with 6930 and the list
// stays), the value read by one rule in any locale, Up and Down with the
// list following the grid, and import and export of list files.
#include "ui/measurementdefs/FRM_CompList.h"

#include "model/measurements/model/TYClass_CompLists.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/SatelliteTestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace MeasurementDefsTest;
using namespace SatelliteTest;

// Each test starts with the list "Limits" in a group under DT, holding NO3 = 50 and PH = 9.5 with
// two decimals each. The tests depend on that order: NO3 is row 0 and PH is row 1 of a grid bound
// to List.
class CompListFrameTest : public TMeasurementDefsFixture {
protected:
    CompListFrameTest()
    {
        auto* group = DT->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Drinking water"));
        List = group->CompLists()->AddClassToCollection<TYClass_CompList>();
        List->SetListName(QStringLiteral("Limits"));
        // Only the first element names std::pair; it fixes the element type, and the braces around
        // PH are then converted to it.
        for (auto [name, value] : {std::pair{"NO3", 50.0}, {"PH", 9.5}}) {
            auto* f = List->CompListFields()->AddClassToCollection<TYClass_CompListField>();
            f->SetFieldName(QString::fromLatin1(name));
            f->SetValue(value);
            f->SetDecimals(2);
        }
    }
    // Reads the list itself in its stored order, so a comparison checks both the content and the
    // sequence, independently of what the grid shows.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < List->CompListFields()->Count(); ++i)
            names << List->CompListFields()->Field(i)->FieldName();
        return names;
    }
    // The property dialog as the user sees it: the value frame, OK only when it is valid.
    std::function<bool(TYClass_CompListField*, const QString&, QPoint)> DialogTyping(const char* Name,
                                                                                     const char* Value)
    {
        // The lambda keeps the two pointers, not copies of the text, so callers pass string
        // literals. Setting the texts runs the frame's own change handlers before
        // FrameIsValid(true) judges the result, and a refusal returns false just as a cancelled
        // dialog would.
        return [Name, Value](TYClass_CompListField* Field, const QString& Caption, QPoint) {
            EXPECT_EQ(Caption, QStringLiteral("Edit comparison value"));
            auto frame = Bind<TYfrm_CompListField>(Field);
            Child<QLineEdit>(*frame, "tbx_FieldName")->setText(QString::fromLatin1(Name));
            Child<QLineEdit>(*frame, "tbx_CompValue")->setText(QString::fromLatin1(Value));
            return frame->FrameIsValid(true);
        };
    }
    TYClass_CompList* List = nullptr;
};

TEST_F(CompListFrameTest, AddRunsTheValueChecks)
{
    auto frame = Bind<TYFRM_CompList>(List);
    // The rows share one frame and one list, so the refusals come first and the accepted value
    // last. "no3" collides with NO3, which shows that case is ignored; "1," is an unfinished
    // number; "7,25" is accepted with its comma and stored as 7.25.
    struct Row {
        const char* Name;
        const char* Value;
        const char* Message;  // empty: added
    } rows[] = {
        {"no3", "10", "The field name is already used in the list comparison!"},
        {"", "10", "The field name is invalid!"},
        {"CU", "10", "The field name is unknown!"},
        {"NOTE", "1,", "The comparison value is invalid!"},
        {"NOTE", "7,25", ""},
    };
    for (const Row& r : rows) {
        // Messages collect across calls, so they are cleared for each row; otherwise the count of
        // one would hold for the first refusal only.
        Messages.Shown.clear();
        const QStringList before = Names();
        frame->EditValue = DialogTyping(r.Name, r.Value);
        frame->AddClick();
        if (*r.Message) {
            // This must be an ASSERT, because first() below may not be called on an empty list.
            ASSERT_EQ(Messages.Shown.size(), 1) << r.Name;
            EXPECT_TRUE(Messages.Shown.first().startsWith(QStringLiteral("List manager [Error]|")));
            EXPECT_TRUE(Messages.Shown.first().endsWith(QString::fromLatin1(r.Message)))
                << Messages.Shown.first().toStdString();
            EXPECT_EQ(Names(), before) << "the list is unchanged";
        } else {
            EXPECT_TRUE(Messages.Shown.isEmpty());
            EXPECT_EQ(Names(), (QStringList{"NO3", "PH", "NOTE"}));
            EXPECT_DOUBLE_EQ(List->FindField(QStringLiteral("NOTE"))->Value(), 7.25);
        }
        // Holds for both outcomes: a refused value leaves no extra grid row, an accepted one adds
        // exactly one.
        EXPECT_EQ(frame->Grid()->rowCount(), List->CompListFields()->Count());
    }
    EXPECT_EQ(frame->Grid()->currentRow(), 2) << "the new row has the focus";
}

TEST_F(CompListFrameTest, ValueFrameShowsAndReadsOneRuleInAnyLocale)
{
    // The default locale is process-wide, so it is kept here and put back further down for the
    // tests that follow. German writes a decimal comma, so a frame that followed the locale would
    // show 1,5000 instead of the expected 1.5000.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TYClass_CompListField* no3 = List->FindField(QStringLiteral("NO3"));
    no3->SetValue(1.5);
    no3->SetDecimals(4);
    auto frame = Bind<TYfrm_CompListField>(no3);
    auto* value = Child<QLineEdit>(*frame, "tbx_CompValue");
    EXPECT_EQ(value->text(), QStringLiteral("1.5000"));
    // QLineEdit emits textChanged only when the text differs. The detour over "2" makes the next
    // call a real change, so that "1.5000" is truly read again.
    value->setText(QStringLiteral("2"));
    value->setText(QStringLiteral("1.5000"));
    EXPECT_DOUBLE_EQ(no3->Value(), 1.5) << "typed back as it is shown";
    // Intermediate input: the image says so, nothing is stored, no box opens.
    for (const char* partial : {"-", "1,", ""}) {
        value->setText(QString::fromLatin1(partial));
        EXPECT_EQ(frame->ValueNotify()->ImageIndex(), 93) << partial;
        EXPECT_DOUBLE_EQ(no3->Value(), 1.5) << partial;
    }
    EXPECT_TRUE(Messages.Shown.isEmpty());
    value->setText(QStringLiteral("-0,75"));
    EXPECT_EQ(frame->ValueNotify()->ImageIndex(), 364);
    EXPECT_DOUBLE_EQ(no3->Value(), -0.75);
    QLocale::setDefault(before);
    // An edited copy has neither list nor data type: only the name is checked.
    auto frameOfList = Bind<TYFRM_CompList>(List);
    // EditFocused works on the focused row, so row 0 (NO3) is selected first.
    frameOfList->Grid()->setCurrentCell(0, 0);
    frameOfList->EditValue = [](TYClass_CompListField* Copy, const QString&, QPoint) {
        auto copyFrame = Bind<TYfrm_CompListField>(Copy);
        Child<QLineEdit>(*copyFrame, "tbx_CompValue")->setText(QStringLiteral("3,5"));
        return copyFrame->FrameIsValid(true);
    };
    frameOfList->EditFocused();
    EXPECT_TRUE(Messages.Shown.isEmpty());
    EXPECT_DOUBLE_EQ(no3->Value(), 3.5) << "the confirmed copy goes back";
    // The grid shows the value with the decimals set above: 3.5 with four decimals becomes 3.5000.
    EXPECT_EQ(frameOfList->Grid()->item(0, 2)->text(), QStringLiteral("3.5000"));
}

TEST_F(CompListFrameTest, UpAndDownFollowTheFocusAndTheListFollowsTheGrid)
{
    // The third value is added before the frame is bound, so the grid has a first, a middle and a
    // last row to test the buttons on.
    auto* note = List->CompListFields()->AddClassToCollection<TYClass_CompListField>();
    note->SetFieldName(QStringLiteral("NOTE"));
    auto frame = Bind<TYFRM_CompList>(List);
    auto* up = Child<QToolButton>(*frame, "SB_Up");
    auto* down = Child<QToolButton>(*frame, "SB_Down");
    frame->Grid()->setCurrentCell(0, 0);
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    frame->Grid()->setCurrentCell(2, 0);
    EXPECT_TRUE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    // NOTE moves from row 2 to row 1 and changes places with PH. The focus goes with it, so
    // repeated clicks would keep moving the same value.
    up->click();
    EXPECT_EQ(Names(), (QStringList{"NO3", "NOTE", "PH"}));
    EXPECT_EQ(frame->Grid()->currentRow(), 1);
    EXPECT_EQ(frame->Grid()->item(1, 1)->text(), QStringLiteral("NOTE"));
    frame->Grid()->setCurrentCell(0, 0);
    down->click();
    EXPECT_EQ(Names(), (QStringList{"NOTE", "NO3", "PH"}));
    // The focus followed NO3 to row 1 in the step before, so moving by -1 brings it back to the
    // top.
    frame->MoveClick(-1);
    EXPECT_EQ(Names(), (QStringList{"NO3", "NOTE", "PH"}));
    frame->Grid()->setCurrentCell(2, 0);
    frame->MoveClick(1);  // beyond the end: nothing
    EXPECT_EQ(Names(), (QStringList{"NO3", "NOTE", "PH"}));
    // A value typed into the grid is read by the same rule.
    frame->Grid()->item(0, 2)->setText(QStringLiteral("42,5"));
    EXPECT_DOUBLE_EQ(List->FindField(QStringLiteral("NO3"))->Value(), 42.5);
    // Unreadable text is not stored, and the cell goes back to the stored value in its two
    // decimals: 42.5 shows as 42.50.
    frame->Grid()->item(0, 2)->setText(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(List->FindField(QStringLiteral("NO3"))->Value(), 42.5);
    EXPECT_EQ(frame->Grid()->item(0, 2)->text(), QStringLiteral("42.50"));
    frame->Grid()->setCurrentCell(1, 0);
    frame->DeleteClick();
    EXPECT_EQ(Names(), (QStringList{"NO3", "PH"}));
}

TEST_F(CompListFrameTest, ImportAndExport)
{
    auto frame = Bind<TYFRM_CompList>(List);
    // Records the key of each file dialog that opens, so its length tells how many were opened.
    QStringList keys;
    const QString file = Dir.filePath(QStringLiteral("limits.txt"));
    frame->SaveDialog = [&](const QString& Filter, QString& FileName, const QString& Key) {
        keys << Key;
        EXPECT_EQ(Filter, QStringLiteral("exported comparison lists (*.txt)|*.txt"));
        FileName = file;
        return true;
    };
    // Captured by reference in the lambda below: assigning another path later changes what the
    // same dialog returns.
    QString toOpen = file;
    frame->OpenDialog = [&](const QString&, QString& FileName, const QString& Key) {
        keys << Key;
        FileName = toOpen;
        return true;
    };
    frame->ExportClick();
    ASSERT_TRUE(QFile::exists(file));
    // Answering No changes nothing and opens no file dialog.
    List->CompListFields()->AtFree(1);
    // PH was removed after the export, so the file now holds more than the list and a later import
    // can be told from no import.
    Messages.Answer = mrNo;
    frame->ImportClick();
    EXPECT_EQ(Names(), QStringList{"NO3"});
    // The one key comes from the export; the import asked its question before opening a dialog.
    EXPECT_EQ(keys, QStringList{"MeasurementCompareLists"});
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(
        Messages.Shown.first().endsWith(QStringLiteral("existing one will be overwritten. Proceed?")));
    // A file that is not one: the data type's message, the list unchanged.
    const QString other = Dir.filePath(QStringLiteral("other.txt"));
    QFile bad(other);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[SOMETHING]\r\nNO3=1\r\n");
    bad.close();
    Messages.Answer = mrYes;
    toOpen = other;
    frame->ImportClick();
    EXPECT_EQ(Names(), QStringList{"NO3"});
    // The messages were not cleared: one question answered No, one answered Yes, and one message
    // about the unsuitable file make three.
    EXPECT_EQ(Messages.Shown.size(), 3) << Messages.Shown.join(QLatin1Char('\n')).toStdString();
    // The exported file brings the values back.
    toOpen = file;
    frame->ImportClick();
    EXPECT_EQ(Names(), (QStringList{"NO3", "PH"}));
    EXPECT_DOUBLE_EQ(List->FindField(QStringLiteral("PH"))->Value(), 9.5);
    EXPECT_EQ(frame->Grid()->rowCount(), 2);
    // One export and two confirmed imports opened a dialog; the declined import did not.
    EXPECT_EQ(keys.size(), 3);
}

TEST_F(CompListFrameTest, ReadOnlyOutsideSystemEdit)
{
    // Switched off before binding, so the frame is filled in the read-only state.
    SetSystemEdit(false);
    auto frame = Bind<TYFRM_CompList>(List);
    for (const char* name :
         {"btn_Import", "btn_Export", "tbx_ListName", "SB_Add", "SB_Delete", "SB_Up", "SB_Down"})
        EXPECT_FALSE(Child<QWidget>(*frame, name)->isEnabled()) << name;
    EXPECT_TRUE(Child<QLineEdit>(*frame, "tbx_Short")->isReadOnly());
    EXPECT_FALSE(frame->Grid()->item(0, 2)->flags() & Qt::ItemIsEditable);
    int asked = 0;
    // The comma expression counts the call and then answers OK. AddClick is called directly, past
    // the disabled button, so the count of 0 shows that the method itself refuses.
    frame->EditValue = [&](TYClass_CompListField*, const QString&, QPoint) { return ++asked, true; };
    frame->AddClick();
    EXPECT_EQ(asked, 0);
}

}  // namespace
