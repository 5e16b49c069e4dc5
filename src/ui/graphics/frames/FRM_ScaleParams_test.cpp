// The scale frames over scale parameters and a stand-in of the maps' scale
// bar: the enabling rules, what the edits write and post, the automatic
// interval, the page-break and range dialogs.
#include "ui/graphics/frames/FRM_ScaleParams.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRMDLG_PageWrap.h"
#include "ui/graphics/frames/FRM_DLG_ScaleRange.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace GraphicEditorTest;

// The maps' scale bar as the frame sees it: the dividers (1) and the alignment (3).
#define TYTestFrm_ScaleBar_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Byte, Dividers, SetDividers, "Dividers")                                    \
    X(VALUE, 2, TY_PropertyString, String, MapUnits, SetMapUnits, "MapUnits")                                \
    X(VALUE, 3, TY_PropertyByte, Byte, Alignment, SetAlignment, "Alignment")

class TYTestFrm_ScaleBar : public TY_Quarvo {
    QUARVO_CLASS(TYTestFrm_ScaleBar, TY_Quarvo)
    QUARVO_ITEMS(TYTestFrm_ScaleBar)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
        // A start value of 4 lets the scale bar case tell a loaded edit from an untouched one.
        // Alignment keeps its initial value, for which that case expects RB1.
        SetDividers(4);
    }
};
QUARVO_CLASS_IMPL(TYTestFrm_ScaleBar)
QUARVO_ITEMS_IMPL(TYTestFrm_ScaleBar)

namespace {

// The cases share one Params object and the recording Host. Codes() hands out the change codes
// posted since its last call and empties the list, so a bare Codes() drops what building and
// loading a frame has posted.
class ScaleFrames : public GrfFramesTest::FrameHostFixture {
protected:
    ScaleFrames()
    {
        RegisterQuarvoClass<TYTestFrm_ScaleBar>(60331);
        // Created as a root, Params has no group element around it, so the automatic interval has
        // a depth of 0 to work with.
        Params = TY_Quarvo::CreateRoot<TYClass_ScaleParams>();
        // New parameters have an automatic interval; the cases start without.
        Params->SetAutoRange(false);
    }
    // The page-break dialog is set program-wide and outlives the fixture. A case may install a
    // lambda that refers to its own local variables, so it must be gone before the next case runs.
    ~ScaleFrames() override { SetGrfPageWrapDialog({}); }
    // Binds the object first and loads afterwards, since SetupEdits fills the edits from the bound
    // object. The frame comes back hidden; cases that click or type show it first.
    std::unique_ptr<TYFRM_ScaleParams> Frame()
    {
        auto frame = std::make_unique<TYFRM_ScaleParams>();
        frame->SetPropertyClassObject(Params.get(), &Host);
        frame->SetupEdits();
        return frame;
    }
    // The order is that of the members of TGrfScaleEnabling, so the result can be compared with a
    // rule position by position.
    static std::vector<bool> Enabled(const TYFRM_ScaleParams& F)
    {
        return {F.REScale->isEnabled(), F.CBAutoScale->isEnabled(), F.CBFitToPage->isEnabled(),
                F.CBUserBreak->isEnabled(), F.CBAutoBreak->isEnabled()};
    }

    // The frames work on the plain pointer, so the fixture keeps the parameters alive longer than
    // any frame local to a case.
    QuarvoPtr<TYClass_ScaleParams> Params;
};

// The restrictions add up. In the last row the field locks Scale, AutoScale and FitToPage, the
// automatic break locks AutoScale, FitToPage and UserBreak, and only AutoBreak itself remains
// usable.
TEST_F(ScaleFrames, TheEnablingFollowsFieldFitAndBreaks)
{
    struct TCase {
        const char* Name;
        QString Field;
        bool Fit, UserBreak, AutoBreak;
        TGrfScaleEnabling Expected;
    };
    // The expected values run Scale, AutoScale, FitToPage, UserBreak, AutoBreak. A setting that is
    // on leaves its own box enabled in these rows, because the user could not untick it otherwise.
    const TCase cases[] = {
        {"nothing set", {}, false, false, false, {true, true, true, true, true}},
        {"a scale field", QStringLiteral("SCALE"), false, false, false, {false, false, false, true, true}},
        {"fit to page", {}, true, false, false, {false, true, true, true, true}},
        {"user break", {}, false, true, false, {true, false, false, true, false}},
        {"automatic break", {}, false, false, true, {true, false, false, false, true}},
        {"a field and a break",
         QStringLiteral("SCALE"),
         false,
         false,
         true,
         {false, false, false, false, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Params lives on through the loop, so each row writes all four settings; a value left
        // from the row before would change the result.
        Params->SetScaleField(c.Field);
        Params->SetFitToPage(c.Fit);
        Params->SetUserBreak(c.UserBreak);
        Params->SetAutoBreak(c.AutoBreak);
        const TGrfScaleEnabling e = GrfScaleEnabling(*Params);
        // TGrfScaleEnabling has no comparison of its own. As vectors, all five flags are compared
        // at once and a failure prints them together.
        EXPECT_EQ(std::vector<bool>({e.Scale, e.AutoScale, e.FitToPage, e.UserBreak, e.AutoBreak}),
                  std::vector<bool>({c.Expected.Scale, c.Expected.AutoScale, c.Expected.FitToPage,
                                     c.Expected.UserBreak, c.Expected.AutoBreak}));
        // The frame shows the same after loading.
        auto frame = Frame();
        EXPECT_EQ(Enabled(*frame),
                  std::vector<bool>({c.Expected.Scale, c.Expected.AutoScale, c.Expected.FitToPage,
                                     c.Expected.UserBreak, c.Expected.AutoBreak}));
    }
}

TEST_F(ScaleFrames, EditsWriteAndPostTheScaleCode)
{
    auto frame = Frame();
    frame->show();
    Codes();
    // Keys go to the line edit inside the spin edit, which is the widget that takes the typing.
    frame->REScale->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(frame->REScale->findChild<QLineEdit*>(), Qt::Key_Delete);
    // Written past the frame, this gives the model a known 100, so the 250 found below can only
    // come from the typed keys.
    Params->SetScale(100);
    QTest::keyClicks(frame->REScale->findChild<QLineEdit*>(), "250");
    EXPECT_EQ(Params->Scale(), 250u);
    // A field to read the scale from disables the scale and its boxes;
    // clearing it enables them again.
    frame->CBHeadFields->setCurrentText(QStringLiteral(" SCALE "));
    // The blanks around the typed name are cut off before it is stored.
    EXPECT_EQ(Params->ScaleField(), QStringLiteral("SCALE"));
    EXPECT_EQ(Enabled(*frame), std::vector<bool>({false, false, false, true, true}));
    frame->CBHeadFields->setCurrentText(QString());
    EXPECT_EQ(Enabled(*frame), std::vector<bool>({true, true, true, true, true}));
    QTest::mouseClick(frame->CBAutoBreak, Qt::LeftButton);
    EXPECT_TRUE(Params->AutoBreak());
    EXPECT_EQ(Enabled(*frame), std::vector<bool>({true, false, false, false, true}));
    frame->ddl_ScalePaperUnit->setCurrentIndex(1);
    // Calling the handler directly keeps the check independent of which combo box signal it is
    // connected to. It may therefore run more than once, which the check of the codes allows for.
    frame->ddl_ScalePaperUnitChange();
    EXPECT_EQ(Params->ScalePaperUnitSymbol(), QStringLiteral("in"));
    const std::vector<quint16> codes = Codes();
    EXPECT_FALSE(codes.empty());
    // How many codes arrive is left open, since typing 250 can post at every key. What counts is
    // that scale, field, break and paper unit all post 206.
    for (quint16 c : codes)
        EXPECT_EQ(c, 206);
}

TEST_F(ScaleFrames, TheAutomaticIntervalGoesToTheGroupsDepthAndLoadingReportsAChange)
{
    // Without an enclosing group the automatic interval is 0 to 0.
    Params->SetRangeFrom(2);
    // With 2 to 9 stored, both zeros expected below must have been written by the click.
    Params->SetRangeTo(9);
    auto frame = Frame();
    frame->show();
    Codes();
    QTest::mouseClick(frame->CBAutoRange, Qt::LeftButton);
    EXPECT_TRUE(Params->AutoRange());
    EXPECT_EQ(Params->RangeFrom(), 0);
    EXPECT_EQ(Params->RangeTo(), 0);
    // Both ends of the interval are written, yet the change is posted once.
    EXPECT_EQ(Codes(), std::vector<quint16>({207}));

    // Loading writes an automatic "to" that differs and reports it (207),
    // once: a second load finds it in step.
    Params->SetRangeTo(12);
    // AutoRange is still on from the click. The stored 12 differs from the depth of 0, so this
    // load writes 0; at the next load 0 meets 0 and nothing is written or posted.
    frame->SetupEdits();
    EXPECT_EQ(Params->RangeTo(), 0);
    EXPECT_EQ(Codes(), std::vector<quint16>({207}));
    frame->SetupEdits();
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ScaleFrames, TheRangeDialogWritesItsIntervalAndPosts207AlsoAfterCancel)
{
    auto frame = Frame();
    frame->show();
    Codes();
    // The timer has to be set before the dialog opens: RERangeEnter does not return until the
    // dialog is closed, and the lambda runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFRM_DLG_ScaleRange*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The frame is asked with Field 1 below, which puts the focus on the "to" edit.
        EXPECT_EQ(d->focusWidget(), d->REBis);
        d->REVon->SetValue(5);
        d->REBis->SetValue(6);
        d->TryAccept();
    });
    frame->RERangeEnter(1);
    EXPECT_EQ(Params->RangeFrom(), 5);
    EXPECT_EQ(Params->RangeTo(), 6);
    EXPECT_EQ(frame->REBis->Value(), 6);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFRM_DLG_ScaleRange*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The 60 is entered only to be thrown away; after Cancel the model must still hold the 6
        // from the first dialog.
        d->REBis->SetValue(60);
        d->Cancel();
    });
    frame->RERangeEnter(0);
    EXPECT_EQ(Params->RangeTo(), 6);
    // One code stands for the confirmed dialog and one for the cancelled one, so a 207 does not
    // prove that the interval has changed.
    EXPECT_EQ(Codes(), std::vector<quint16>({207, 207}));
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("focus")));
}

TEST_F(ScaleFrames, TheUserBreakGoesThroughThePageBreakDialog)
{
    auto frame = Frame();
    frame->show();
    Codes();
    // Cancelled with a stored break of 0: "User-defined" is unticked again.
    int asked = 0;
    // The click ticks the box before the dialog is asked, so the lambda receives true. Answering
    // false is the cancel, after which the frame has to take the tick back.
    SetGrfPageWrapDialog([&asked](bool& UserBreak, double&, QPoint) {
        ++asked;
        EXPECT_TRUE(UserBreak) << "the ticked box is handed in";
        return false;
    });
    QTest::mouseClick(frame->CBUserBreak, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(frame->CBUserBreak->isChecked());
    EXPECT_FALSE(Params->UserBreak());
    EXPECT_FALSE(frame->REBreak->isEnabled());
    // A cancel leaves no trace: nothing is written to the model, so nothing may be posted.
    EXPECT_TRUE(Codes().empty());

    // Confirmed: both written, the edit follows, 206.
    SetGrfPageWrapDialog([](bool& UserBreak, double& By, QPoint) {
        // Both arguments are references through which the answer travels back. 12.5 has an exact
        // binary form, so the plain comparisons of doubles below hold.
        UserBreak = true;
        By = 12.5;
        return true;
    });
    QTest::mouseClick(frame->CBUserBreak, Qt::LeftButton);
    EXPECT_TRUE(Params->UserBreak());
    EXPECT_EQ(Params->UserBreakBy(), 12.5);
    EXPECT_EQ(frame->REBreak->Value(), 12.5);
    EXPECT_TRUE(frame->REBreak->isEnabled());
    EXPECT_FALSE(frame->CBAutoBreak->isEnabled());
    // The break and its distance are two writes but one change for the editing surface.
    EXPECT_EQ(Codes(), std::vector<quint16>({206}));

    // Unticked: the distance becomes 0.
    QTest::mouseClick(frame->CBUserBreak, Qt::LeftButton);
    // The installed dialog would answer true and 12.5 again. Ending with false and 0 shows that
    // unticking does not take its answer.
    EXPECT_FALSE(Params->UserBreak());
    EXPECT_EQ(Params->UserBreakBy(), 0);
    EXPECT_EQ(Codes(), std::vector<quint16>({206}));
}

// Without a stand-in the program's page-break pop-up opens below the
// label: typing a depth there and confirming writes both.
TEST_F(ScaleFrames, TheProgramsPageBreakPopupAnswersByDefault)
{
    // An empty function stands for no replacement, which brings the program's own pop-up back into
    // play.
    SetGrfPageWrapDialog({});
    auto frame = Frame();
    frame->show();
    Codes();
    bool seen = false;
    // Registered before the click, because the click blocks until the pop-up is closed. The
    // callback types and confirms while the click is still being handled.
    WidgetTest::WhenModal([&seen](QWidget* Modal) {
        auto* popup = qobject_cast<TFRMDLG_PageWrap*>(Modal);
        seen = popup != nullptr;
        if (!popup) return;
        EXPECT_TRUE(popup->CBWrap->isChecked());
        popup->REBei->findChild<QLineEdit*>()->setText(QStringLiteral("7.5"));
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mouseClick(frame->CBUserBreak, Qt::LeftButton);
    // Without this check a callback that never met the pop-up could be mistaken for a wrong value
    // in the model.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(Params->UserBreak());
    EXPECT_EQ(Params->UserBreakBy(), 7.5);
    EXPECT_EQ(Codes(), std::vector<quint16>({206}));
}

TEST_F(ScaleFrames, TheInclinationEditsTheScaleAbove)
{
    TYFRM_ScaleParamsAngle frame;
    // The frame is given the angle options, a part of the scale parameters, and has to find the
    // owning parameters itself. The edits below are read back from that owner, hence the ASSERT on
    // ScaleParams.
    frame.SetPropertyClassObject(Params->AngleOptions(), &Host);
    frame.SetupEdits();
    frame.show();
    ASSERT_EQ(frame.ScaleParams, Params.get());
    frame.CBAngle->setCurrentText(QStringLiteral(" DIP "));
    QTest::mouseClick(frame.CBUseAngle, Qt::LeftButton);
    QTest::mouseClick(frame.RBHor, Qt::LeftButton);
    EXPECT_EQ(Params->AngleField(), QStringLiteral("DIP"));
    EXPECT_TRUE(Params->UseAngleInGraphic());
    EXPECT_TRUE(Params->AngleNullHorizontal());
    // Field, check box and radio button post one code each, and it is 207 here, not the 206 of the
    // scale group.
    EXPECT_EQ(Codes(), std::vector<quint16>({207, 207, 207}));
}

// The field lists offer the general data of the current object's type
// only (not its layers, not another type's general data), plain and as
// macros; filling them keeps the stored field and writes nothing.
TEST_F(ScaleFrames, TheFieldListsOfferTheObjectTypesGeneralData)
{
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // Adds a table structure with the given fields. Type 1 is used for general data and 2 for
    // layers; all fields get the same definition because only their names matter to the lists.
    auto structure = [&](const char* Desc, quint16 Type, QStringList Fields) {
        auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        for (const QString& f : Fields)
            s->GetFieldDefs()->AddField(f, QStringLiteral("C"), 20, 0);
    };
    // An object type refers to its structures by name, so the strings in Tables must match the
    // Desc of a structure added above.
    auto type = [&](const char* Desc, QStringList Tables) {
        auto* t = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(Desc));
        for (const QString& table : Tables)
            t->CoreTableNames()->AddString(table);
    };
    // The fields are added out of alphabetical order on purpose for the check: the expected list
    // begins with LOCID, so the names must come out sorted.
    structure("LOC", 1, {QStringLiteral("ZCOORDB"), QStringLiteral("LOCID"), QStringLiteral("SCALE")});
    structure("LAY", 2, {QStringLiteral("DEPTH")});
    structure("WELLLOC", 1, {QStringLiteral("WATER")});
    type("BOR", {QStringLiteral("LOC"), QStringLiteral("LAY")});
    type("WEL", {QStringLiteral("WELLLOC")});
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    // The object is initialised as a BOR from definitions that are already filled. It then moves
    // into the loaded object, which owns it from there on, so the local pointer is not used again.
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QStringLiteral("BOR"), *defs);
    QuarvoPtr<TYClass_LoadedQuarvoObject> loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
    loaded->SetLoadedObject(std::move(object));
    const QStringList expected = {QStringLiteral("LOCID"),   QStringLiteral("SCALE"),
                                  QStringLiteral("ZCOORDB"), QStringLiteral("$LOCID$"),
                                  QStringLiteral("$SCALE$"), QStringLiteral("$ZCOORDB$")};
    // DEPTH is absent as a layer field and WATER as a field of the other type. The three names
    // left appear plain first, then in the same order between dollar signs.
    EXPECT_EQ(GrfObjectHeadFieldNames(loaded.get()), expected);
    EXPECT_TRUE(GrfObjectHeadFieldNames(nullptr).isEmpty());
    EXPECT_TRUE(GrfObjectHeadFieldNames(Params.get()).isEmpty()) << "not a loaded object";

    auto items = [](const QComboBox* Box) {
        QStringList l;
        for (int i = 0; i < Box->count(); ++i)
            l << Box->itemText(i);
        return l;
    };
    Params->SetScaleField(QStringLiteral("$SCALE$"));
    Params->SetAngleField(QString());
    TYFRM_ScaleParams scale;
    scale.SetPropertyClassObject(Params.get(), &Host);
    // The current object has to be in place before SetupEdits, which builds the list from it.
    scale.CurrentObject = loaded.get();
    scale.SetupEdits();
    EXPECT_EQ(items(scale.CBHeadFields), expected);
    EXPECT_EQ(scale.CBHeadFields->currentText(), QStringLiteral("$SCALE$"));
    TYFRM_ScaleParamsAngle angle;
    angle.SetPropertyClassObject(Params->AngleOptions(), &Host);
    angle.CurrentObject = loaded.get();
    angle.SetupEdits();
    EXPECT_EQ(items(angle.CBAngle), expected);
    // A QComboBox selects its first item when filled from empty, which would show LOCID here. The
    // frame must put the stored text back afterwards.
    EXPECT_EQ(angle.CBAngle->currentText(), QString()) << "not the first name offered";
    EXPECT_EQ(Params->ScaleField(), QStringLiteral("$SCALE$"));
    EXPECT_EQ(Params->AngleField(), QString());
    // Filling changes the text of the boxes. If that counted as an edit, loading alone would
    // overwrite the stored fields and post codes.
    EXPECT_TRUE(Codes().empty());
    // Outside an object frame the lists are empty.
    TYFRM_ScaleParams alone;
    alone.SetPropertyClassObject(Params.get(), &Host);
    alone.SetupEdits();
    EXPECT_EQ(alone.CBHeadFields->count(), 0);
}

TEST_F(ScaleFrames, TheScaleBarStoresDividersAndAlignment)
{
    QuarvoPtr<TYTestFrm_ScaleBar> bar = TY_Quarvo::CreateRoot<TYTestFrm_ScaleBar>();
    TYFRM_ScaleBar frame;
    frame.SetPropertyClassObject(bar.get(), &Host);
    frame.SetupEdits();
    frame.show();
    EXPECT_EQ(frame.ED_DividerCount->Value(), 4);
    EXPECT_TRUE(frame.RB1->isChecked());
    QLineEdit* line = frame.ED_DividerCount->findChild<QLineEdit*>();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, "255");
    // 255 is the largest value the byte property can hold, so the edit must accept the full range
    // without cutting it.
    EXPECT_EQ(bar->Dividers(), 255);
    QTest::mouseClick(frame.RB2, Qt::LeftButton);
    EXPECT_EQ(bar->Alignment(), 1);
    const std::vector<quint16> codes = Codes();
    ASSERT_FALSE(codes.empty());
    // The alignment click comes last and posts 202, a recalculation, while the divider edits
    // before it begin with 201, a redraw. The codes between are not fixed, as each key may post
    // its own.
    EXPECT_EQ(codes.back(), 202);
    EXPECT_EQ(codes.front(), 201);
}

}  // namespace
