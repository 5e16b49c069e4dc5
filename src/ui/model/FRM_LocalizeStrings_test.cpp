/*
 * Tests the localized-text editors by driving their widgets and reading the bound objects back.
 * Each test binds an object with SetPropertyClassObject and then calls SetupEdits, except the
 * dialog test, where the dialog does the binding and the test works on the frame found inside it.
 * Change reports are collected by a small host object that stands in for the surrounding window.
 */
#include "ui/model/FRM_LocalizeStrings.h"

#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"
#include "ui/model/ModelEditorsTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace ModelEditorsTest;

class LocalizeStringsTest : public TModelEditorsFixture {
protected:
    // Joins each row to one "name=text" string, so that language and text are compared together.
    // Both cells of every row must exist.
    static QStringList Rows(const QTableWidget& Grid)
    {
        QStringList out;
        for (int r = 0; r < Grid.rowCount(); ++r)
            out << Grid.item(r, 0)->text() + u'=' + Grid.item(r, 1)->text();
        return out;
    }
    // Receives the frame's property-change notifications.
    struct TChanges : QObject, IQuarvoFrameHost {
        // Kept in order of arrival, so a missing or extra report makes the comparison of the whole
        // list fail.
        QList<int> Codes;
        bool event(QEvent* E) override
        {
            // Events of other types go on to QObject, which keeps its normal handling of them.
            if (E->type() != TQuarvoFrameEvent::EventType()) return QObject::event(E);
            Codes << static_cast<TQuarvoFrameEvent*>(E)->Code();
            return true;
        }
        // The interface asks for a changeable QObject from a const method, hence the cast; the
        // host receives the events itself.
        QPointer<QObject> MsgHandler() const override { return const_cast<TChanges*>(this); }
        bool ShowDisabled() const override { return false; }
        void SetFocusToTreeView() override {}
        void SetGoToThisNode(TY_Quarvo*) override {}
        void DoTVSelectNode() override {}
        void RebuildParentNodesAndReselect(TY_Quarvo*, quint16) override {}
        void DoTVDblClick() override {}
        void AdjustScrollBoxHeight(int) override {}
        void RefreshCaptions() override {}
        void SetExecuteAsDialogButton(bool) override {}
    };
};

// Follows the texts through load, edit and reload. German and English are set at first; adding
// Dutch and clearing English leaves a count of 2, while the grid keeps its 11 rows.
TEST_F(LocalizeStringsTest, GridHasARowPerLanguageAndEditsWriteThrough)
{
    QuarvoPtr<TYClass_LocalizeStrings> strings = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
    strings->SetString(ystr_german, QStringLiteral("Sand"));
    strings->SetString(ystr_english, QStringLiteral("sand"));
    // Declared before the frame, so it is destroyed after it and the frame's handler stays valid
    // throughout.
    TChanges host;
    TYFRM_LocalizeStrings frame;
    frame.SetPropertyClassObject(strings.get(), &host);
    frame.SetupEdits();
    QTableWidget* grid = frame.Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 11);
    EXPECT_EQ(Rows(*grid).first(), GetResString(4315) + QStringLiteral("=Sand"));
    EXPECT_EQ(Rows(*grid).at(1), GetResString(4316) + QStringLiteral("=sand"));
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    // Dutch gets a text; clearing English removes that language, the row stays.
    grid->item(2, 1)->setText(QStringLiteral("zand"));
    grid->item(1, 1)->setText(QString());
    EXPECT_EQ(strings->GetString(ystr_dutch), QStringLiteral("zand"));
    EXPECT_EQ(strings->GetString(ystr_english), QString());
    EXPECT_EQ(strings->Count(), 2);
    EXPECT_EQ(grid->rowCount(), 11);
    // The reports wait in the event queue, so they are delivered here before the codes are
    // compared. Two edits give two codes, and the loading itself gives none.
    QCoreApplication::sendPostedEvents(&host);
    EXPECT_EQ(host.Codes, (QList<int>{201, 201}));
    // A second set-up builds the grid again from the object.
    frame.SetupEdits();
    // Finding a single grid shows that the old one was deleted. The grid pointer from above is
    // stale from here on, so the next check asks the frame again.
    EXPECT_EQ(frame.findChildren<QTableWidget*>().size(), 1);
    EXPECT_EQ(Rows(*frame.Grid()).at(2), GetResString(1702) + QStringLiteral("=zand"));
}

// The object of a unit's symbol carries a language mask that is not 0, so the grid leaves out the
// languages whose bits are not set.
TEST_F(LocalizeStringsTest, OwnerRestrictsTheLanguagesShown)
{
    QuarvoPtr<TYClass_GUnitSystem_Unit> unit = TY_Quarvo::CreateRoot<TYClass_GUnitSystem_Unit>();
    ASSERT_NE(unit->SymbolLocalizeStrings(), nullptr);
    ASSERT_NE(unit->SymbolLocalizeStrings()->GetEditResourceLanguages(), 0);
    TYFRM_LocalizeStrings frame;
    frame.SetPropertyClassObject(unit->SymbolLocalizeStrings(), nullptr);
    frame.SetupEdits();
    QStringList names;
    for (int r = 0; r < frame.Grid()->rowCount(); ++r)
        names << frame.Grid()->item(r, 0)->text();
    // German and Russian only, in language-number order.
    EXPECT_EQ(names, (QStringList{GetResString(4315), GetResString(4318)}));
}

// Makes the same two edits twice, closing the dialog once with Cancel and once with OK. The edits
// go straight into the object, so Cancel has to bring the old texts back.
TEST_F(LocalizeStringsTest, CancelRestoresTheTextsOkKeepsThem)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        QuarvoPtr<TYClass_LocalizeStrings> strings = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
        strings->SetString(ystr_german, QStringLiteral("Kies"));
        strings->SetString(ystr_english, QStringLiteral("gravel"));
        // Taken before the dialog opens, as the reference for the comparison afterwards.
        const QuarvoPtr<TY_Quarvo> before = strings->CreateCopy();
        // Has to be set up before the dialog call, which does not return until a button has closed
        // the dialog.
        WidgetTest::WhenModal([ok](QWidget* modal) {
            auto* frame = modal->findChild<TYFRM_LocalizeStrings*>(QStringLiteral("SubFrameLoc"));
            ASSERT_NE(frame, nullptr);
            // Row 0 is German and row 3 French, as the reads of ystr_german and ystr_france below
            // confirm.
            frame->Grid()->item(0, 1)->setText(QString());
            frame->Grid()->item(3, 1)->setText(QStringLiteral("gravier"));
            modal->findChild<QPushButton*>(ok ? QStringLiteral("ButtonOK") : QStringLiteral("ButtonCancel"))
                ->click();
        });
        EXPECT_EQ(EditLocalizeStringsDlg(QStringLiteral("Name"), *strings, QPoint(-1, 0)), ok);
        EXPECT_EQ(strings->Compare_ClassIdenticalWith(before.get()), !ok);
        EXPECT_EQ(strings->GetString(ystr_german), ok ? QString() : QStringLiteral("Kies"));
        EXPECT_EQ(strings->GetString(ystr_france), ok ? QStringLiteral("gravier") : QString());
    }
}

// The single item loses blanks at both ends, whereas a string table entry loses them only at the
// end.
TEST_F(LocalizeStringsTest, SingleItemAndStringTableEntryFramesTrimAsTheirFieldsWant)
{
    QuarvoPtr<TYClass_LocalizeString> item = TY_Quarvo::CreateRoot<TYClass_LocalizeString>();
    item->SetLanguage(ystr_english);
    item->SetContent(QStringLiteral("clay"));
    TYFRM_LocalizeString single;
    single.SetPropertyClassObject(item.get(), nullptr);
    single.SetupEdits();
    EXPECT_EQ(single.findChild<QLabel*>(QStringLiteral("LBLegend"))->text(), GetResString(4316));
    auto* edit = single.findChild<QLineEdit*>(QStringLiteral("tbx_LocalizeString"));
    EXPECT_EQ(edit->text(), QStringLiteral("clay"));
    edit->setText(QStringLiteral("  silty clay  "));
    EXPECT_EQ(item->Content(), QStringLiteral("silty clay"));

    QuarvoPtr<TYClass_StringResourceEntry> entry = TY_Quarvo::CreateRoot<TYClass_StringResourceEntry>();
    entry->SetResourceStringENG(QStringLiteral("Sand"));
    // Ident 8 has no edit in this frame; the last check shows that editing other languages leaves
    // its text alone.
    entry->SetPVString(8, QStringLiteral("Kum"));
    TYFRM_StringResourceEntry frame;
    frame.SetPropertyClassObject(entry.get(), nullptr);
    frame.SetupEdits();
    EXPECT_EQ(frame.findChild<QLineEdit*>(QStringLiteral("EDENG"))->text(), QStringLiteral("Sand"));
    EXPECT_EQ(frame.findChildren<QLineEdit*>().size(), 5);
    frame.findChild<QLineEdit*>(QStringLiteral("EDFRA"))->setText(QStringLiteral("  sable  "));
    frame.findChild<QLineEdit*>(QStringLiteral("EDITA"))->setText(QStringLiteral("sabbia"));
    EXPECT_EQ(entry->GetPVString(5), QStringLiteral("  sable"));
    EXPECT_EQ(entry->GetPVString(7), QStringLiteral("sabbia"));
    EXPECT_EQ(entry->GetPVString(8), QStringLiteral("Kum"));
}

}  // namespace
