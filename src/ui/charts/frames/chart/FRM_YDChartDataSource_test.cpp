// The data source of a chart series as a user drives it: the source type
// and the field list of the shown object's filter or sample table with its
// default sign field, the include/exclude choice, the query, the object
// number of a multi-object frame; the grain chart's sample number; and the
// line joining a series' points with its sort field.
#include "ui/charts/frames/chart/FRM_YDChartDataSource.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/charts/frames/chart/FRM_YDChartSerie.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

// Builds the least a series needs to offer fields: type definitions with two tables, a loaded
// object of that type, and a chart element inside a frame that holds the object. Source, the data
// source of the element's one series, is what most tests bind.
class ChartDataSourceFrames : public FrameBench {
protected:
    ChartDataSourceFrames()
    {
        RegisterGraphicElementTestClasses();
        RegisterQuarvoGraphicsFramesClasses();
        // A borehole type whose filter table (type 8) and sample table
        // (type 9) each have a primary sign field.
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The sign field is the last one here and stands in the middle of the sample table, so the
        // default has to be found by its mark and not by its position. The names up to ZEND are
        // not expected in the field box.
        AddTable("FIL", 8, {"LOCID", "RECID", "FILID", "ZBEG", "ZEND", "FILNOTE", "FILKIND"}, "FILKIND");
        AddTable("PRB", 9, {"LOCID", "RECID", "PRBID", "ZBEG", "ZEND", "PRBART", "PRBNOTE", "PRBKIND"},
                 "PRBART");
        // The type names its tables by the same short names that AddTable gave the structures. The
        // object created below refers to the type as BOH, so these strings must agree.
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOH"));
        type->CoreTableNames()->AddString(QStringLiteral("FIL"));
        type->CoreTableNames()->AddString(QStringLiteral("PRB"));
        QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 7, QStringLiteral("BOH"), *Defs);
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        // The loaded object takes over the object; the local pointer is empty afterwards.
        Loaded->SetLoadedObject(std::move(object));
        ObjectFrame = TY_Quarvo::CreateRoot<TYTest_Frame>();
        // The frame is the way from the chart element to the object: the field list is found
        // through the element bound above the source.
        ObjectFrame->Object = Loaded.get();
        Element = ObjectFrame->AddChild<TYClass_DrawGDChart>();
        Serie = Element->YDChartParams()->DrawSeries()->Series()->AddSerie();
        Source = Serie->DataSource();
    }
    // Adds a table structure whose fields all have the same type and length, since only their
    // names and the mark matter here. Sign must be one of Fields: the definition found for it is
    // used at once.
    void AddTable(const char* Desc, quint8 Type, std::initializer_list<const char*> Fields, const char* Sign)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        for (const char* f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
        s->GetFieldDefs()
            ->FindFieldDef(QString::fromLatin1(Sign))
            ->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
    }

    // Members are destroyed in reverse order, so the frame goes before the object it was given and
    // the definitions go last.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    QuarvoPtr<TYTest_Frame> ObjectFrame;
    // These three point into the tree below ObjectFrame and own nothing.
    TYClass_DrawGDChart* Element = nullptr;
    TYClass_YDChartSerie* Serie = nullptr;
    TYClass_YDChartDataSource* Source = nullptr;
};

// Each source type checks its button, lists its own table's fields and
// enables the selection controls; a query lists none and disables them.
TEST_F(ChartDataSourceFrames, TheSourceTypeDecidesTheFieldListAndTheEnabling)
{
    Source->SetDataSourceType(ydds_Samples);
    auto f = Frame<TYFRM_YDChartDataSource>(Source);
    EXPECT_TRUE(f->RdB_Samples->isChecked());
    EXPECT_EQ(Items(f->CBFields), (QStringList{"PRBART", "PRBNOTE", "PRBKIND"}));
    // Compared in capitals, so the test does not depend on the case in which the default's name is
    // delivered.
    EXPECT_EQ(f->DefaultField().toUpper(), QStringLiteral("PRBART"));
    EXPECT_EQ(f->CBFields->currentText(), f->DefaultField()) << "no field stored: the default";
    EXPECT_FALSE(f->EDQuery->isEnabled());
    EXPECT_FALSE(f->EDIndex->isEnabled()) << "no multi-object frame";
    // Selection tells whether the controls that pick points by field contents are enabled; the
    // query field is expected to be in the opposite state.
    struct Case {
        QAbstractButton* Button;
        quint8 Type;
        QStringList Fields;
        bool Selection;
    };
    // The source starts with samples and each row differs from the type before it, so that each
    // click is a real change and reports one code.
    const Case cases[] = {
        {f->RdB_Query, ydds_QueryResult, {}, false},
        {f->RdB_Filters, ydds_Filters, {"FILNOTE", "FILKIND"}, true},
        {f->RdB_Samples, ydds_Samples, {"PRBART", "PRBNOTE", "PRBKIND"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button->objectName().toStdString());
        Click(c.Button);
        EXPECT_EQ(Source->DataSourceType(), c.Type);
        EXPECT_EQ(Items(f->CBFields), c.Fields);
        EXPECT_EQ(f->EDQuery->isEnabled(), !c.Selection);
        for (QWidget* w : std::initializer_list<QWidget*>{f->LBSed, f->LBArt, f->EDArten, f->LBField,
                                                          f->CBFields, f->RBInc, f->RBEx})
            EXPECT_EQ(w->isEnabled(), c.Selection) << w->objectName().toStdString();
        // Exactly one code for each click. A second one would mean that the refilled field box had
        // been taken for an entry.
        EXPECT_EQ(Codes(), CodeList{203}) << "the refill writes nothing";
        EXPECT_EQ(Source->INVArtenField(), QString());
    }
    // A stored type of no button shows the samples.
    Source->SetDataSourceType(5);
    // The type was set on the model behind the frame's back, so the frame has to read it again.
    // Showing samples in its place must not write anything back.
    f->SetupEdits();
    EXPECT_TRUE(f->RdB_Samples->isChecked());
    EXPECT_EQ(Codes(), CodeList{});
}

// The default field is stored empty, whatever its case; another is stored
// by its name; contents and exclusion are stored as chosen.
TEST_F(ChartDataSourceFrames, TheDefaultFieldIsStoredEmpty)
{
    Source->SetDataSourceType(ydds_Samples);
    Source->SetINVArtenField(QStringLiteral("PRBKIND"));
    auto f = Frame<TYFRM_YDChartDataSource>(Source);
    EXPECT_EQ(f->CBFields->currentText(), QStringLiteral("PRBKIND"));
    // The list is PRBART, PRBNOTE, PRBKIND, so index 1 is PRBNOTE, which is not the default and is
    // stored by name.
    f->CBFields->setCurrentIndex(1);
    EXPECT_EQ(Source->INVArtenField(), QStringLiteral("PRBNOTE"));
    f->CBFields->setEditText(QStringLiteral("prbart"));
    EXPECT_EQ(Source->INVArtenField(), QString());
    // Asks whether the mark would be visible if the frame were, so the answer does not depend on
    // the frame being shown on the screen.
    EXPECT_FALSE(f->IMInvalidField->isVisibleTo(f.get()));
    // A field the sample table lacks is marked and not stored.
    f->CBFields->setEditText(QStringLiteral("PRBKIND; DROP"));
    // The empty value from the entry before is still there: the refused name has not replaced it.
    EXPECT_EQ(Source->INVArtenField(), QString());
    EXPECT_TRUE(f->IMInvalidField->isVisibleTo(f.get()));
    f->CBFields->setEditText(QStringLiteral("prbkind"));
    EXPECT_EQ(Source->INVArtenField(), QStringLiteral("PRBKIND")) << "stored as the table names it";
    EXPECT_FALSE(f->IMInvalidField->isVisibleTo(f.get()));
    // Several entries are read together, so only the kind of code is checked and not how many
    // there are.
    for (quint16 code : Codes())
        EXPECT_EQ(code, 203);
    // Include and exclude sit beside the source type buttons but belong to a button group of their
    // own; checking one must not uncheck the source type.
    Click(f->RBEx);
    EXPECT_TRUE(Source->INVArtenExcl());
    EXPECT_FALSE(f->RBInc->isChecked());
    EXPECT_TRUE(f->RdB_Samples->isChecked()) << "the source type is another choice";
    Click(f->RBInc);
    EXPECT_FALSE(Source->INVArtenExcl());
    Type(f->EDArten, QStringLiteral("BK"));
    EXPECT_EQ(Source->INVArten(), QStringLiteral("BK"));
    EXPECT_EQ(f->EDArten->maxLength(), 255);
}

// The query: the chooser's entry is shown and its bracketed name stored;
// a cancelled chooser and a mere leaving of the field change nothing.
TEST_F(ChartDataSourceFrames, TheQueryThroughTheChooserAndTyped)
{
    Source->SetDataSourceType(ydds_QueryResult);
    auto f = Frame<TYFRM_YDChartDataSource>(Source);
    EXPECT_TRUE(f->EDQuery->isEnabled());
    // Switches the scripted chooser from cancel to OK; the function below refers to it, so a later
    // change takes effect at the next click.
    bool ok = false;
    QString asked;
    f->ChooseQuery = [&](QString& Descriptor) {
        asked = Descriptor;
        if (ok) Descriptor = QStringLiteral("Water levels [WL_2024]");
        return ok;
    };
    emit f->EDQuery->ButtonClick();
    // The chooser is handed the stored name as its starting point. The test has set none, so this
    // is the one a new source carries.
    EXPECT_EQ(asked, QStringLiteral("->UTQREP"));
    EXPECT_EQ(Codes(), CodeList{});
    ok = true;
    emit f->EDQuery->ButtonClick();
    // Only the part in brackets is stored, while the field and its tooltip show the entry as a
    // whole.
    EXPECT_EQ(Source->QueryName(), QStringLiteral("WL_2024"));
    EXPECT_EQ(f->EDQuery->toolTip(), f->EDQuery->text());
    EXPECT_EQ(Codes(), CodeList{203});
    // The focus enters and leaves without any typing, so the text does not count as modified and
    // the stored name must survive.
    f->EDQuery->setFocus();
    f->RdB_Query->setFocus();
    EXPECT_EQ(Source->QueryName(), QStringLiteral("WL_2024"));
    Type(f->EDQuery, QStringLiteral("Other [Q2]"));
    // Return finishes the entry. The single code expected below shows that typing and finishing
    // together store it once.
    QTest::keyClick(f->EDQuery, Qt::Key_Return);
    EXPECT_EQ(Source->QueryName(), QStringLiteral("Q2"));
    EXPECT_EQ(Codes(), CodeList{203});
}

// Inside a multi-object frame the object number is offered (0 to 65000);
// outside it shows disabled.
TEST_F(ChartDataSourceFrames, TheObjectNumberOnlyInAMultiObjectFrame)
{
    // The element is placed directly in the group of a multi-object frame, which is what enables
    // the object number. The fixture's own element lies in a plain frame and serves as the
    // counterpart at the end.
    auto multi = TY_Quarvo::CreateRoot<TYClass_MObjectFrame>();
    auto* element = multi->GroupObjects()->AddClassToCollection<TYClass_DrawGDChart>();
    TYClass_YDChartDataSource* source =
        element->YDChartParams()->DrawSeries()->Series()->AddSerie()->DataSource();
    source->SetMFrameObjIndex(2);
    auto f = Frame<TYFRM_YDChartDataSource>(source);
    EXPECT_TRUE(f->GBMultiFrame->isEnabled());
    EXPECT_TRUE(f->EDIndex->isEnabled());
    EXPECT_EQ(f->EDIndex->Value(), 2);
    Type(f->EDIndex, QStringLiteral("0"));
    EXPECT_EQ(source->MFrameObjIndex(), 0);
    // Above the spin's upper limit, so the limit is stored instead.
    Type(f->EDIndex, QStringLiteral("70000"));
    EXPECT_EQ(source->MFrameObjIndex(), 65000);
    for (quint16 code : Codes())
        EXPECT_EQ(code, 203);
    auto single = Frame<TYFRM_YDChartDataSource>(Source);
    EXPECT_FALSE(single->GBMultiFrame->isEnabled());
    EXPECT_FALSE(single->LBIndex->isEnabled());
    EXPECT_FALSE(single->EDIndex->isEnabled());
}

// A grain chart's source is edited by its sample number, never below 1.
TEST_F(ChartDataSourceFrames, TheGrainSampleNumberNeverBelowOne)
{
    auto multi = TY_Quarvo::CreateRoot<TYClass_MObjectFrame>();
    auto* element = multi->GroupObjects()->AddClassToCollection<TYClass_DrawGDChart>();
    // Set before the frame class is asked for: a source below a grain chart must name the grain
    // frame and not the ordinary one.
    element->YDChart()->SetChartType(gdtGrain);
    TYClass_YDChartDataSource* source =
        element->YDChartParams()->DrawSeries()->Series()->AddSerie()->DataSource();
    EXPECT_EQ(source->GetFrameClass(nullptr).ClassName(), TYFrame_DataScourceGrain::QClass.ClassName());
    source->SetSampleNumber(3);
    auto f = Frame<TYFRM_YDChartDataSourceGrain>(source);
    EXPECT_TRUE(f->EDIndex->isEnabled());
    EXPECT_EQ(f->EDIndex->Value(), 3);
    // The 0 lies below the spin's minimum. The focus is taken away to finish the entry before the
    // model is checked.
    Type(f->EDIndex, QStringLiteral("0"));
    f->EDIndex->clearFocus();
    EXPECT_GE(source->SampleNumber(), 1);
    Type(f->EDIndex, QStringLiteral("2"));
    EXPECT_EQ(source->SampleNumber(), 2);
    for (quint16 code : Codes())
        EXPECT_EQ(code, 203);
    // The fixture's source can be bound to this frame as well; its element is in no multi-object
    // frame, so the number is disabled.
    auto single = Frame<TYFRM_YDChartDataSourceGrain>(Source);
    EXPECT_FALSE(single->EDIndex->isEnabled());
    // No source is bound here, so help mode has to manage without one.
    TYFRM_YDChartDataSourceGrain help;
    help.SetHelpCtrlClassMode(1);
    EXPECT_FALSE(help.EDIndex->isEnabled());
}

// The line connection: the legend switch only while the line is drawn; the
// sort field through the parameter chooser, shown "name   [key]" and stored
// by its key.
TEST_F(ChartDataSourceFrames, TheLineConnectionAndItsSortField)
{
    TYClass_YDChartLineConnection* line = Serie->YDChartLineConnection();
    // Switched off before binding, so that the click below is the one that enables the legend box.
    line->SetDrawConnection(false);
    auto f = Frame<TYFRM_YDChartLineConnection>(line);
    EXPECT_FALSE(f->CB_Legend->isEnabled());
    Click(f->CBDrawConnection);
    EXPECT_TRUE(line->DrawConnection());
    EXPECT_TRUE(f->CB_Legend->isEnabled());
    // Drawing the line reports another code than the legend switch below, which gives 203.
    EXPECT_EQ(Codes(), CodeList{201});
    Click(f->CB_Legend);
    // The initial state is not set by the test, so the model is compared with the box and not with
    // a fixed value.
    EXPECT_EQ(line->ShowInLegend(), f->CB_Legend->isChecked());
    EXPECT_EQ(Codes(), CodeList{203});
    bool ok = false;
    QString asked;
    // Stands for the parameter chooser. It checks which property is asked for, records the value
    // passed in and overwrites it only when ok is set.
    f->EditParam = [&](TY_Quarvo* Obj, quint8 Prop, const QString& Caption, QString& Value) {
        EXPECT_EQ(Obj, line);
        EXPECT_EQ(Prop, 2);
        EXPECT_EQ(Caption, GetResString(3050));
        asked = Value;
        if (ok) Value = QStringLiteral("Depth   [ZBEG]");
        return ok;
    };
    emit f->EDSortField->ButtonClick();
    EXPECT_EQ(Codes(), CodeList{});
    ok = true;
    emit f->EDSortField->ButtonClick();
    EXPECT_EQ(f->EDSortField->text(), QStringLiteral("Depth   [ZBEG]"));
    EXPECT_EQ(line->SortField(), QStringLiteral("ZBEG"));
    EXPECT_EQ(Codes(), CodeList{203});
    emit f->EDSortField->ButtonClick();
    // The chooser now receives the full text shown in the field, not merely the key ZBEG that is
    // stored. Choosing the same entry leads to the same key, so nothing is reported.
    EXPECT_EQ(asked, QStringLiteral("Depth   [ZBEG]"));
    EXPECT_EQ(Codes(), CodeList{}) << "the same field again changes nothing";
    Type(f->EDSortField, QStringLiteral("ZEND"));
    EXPECT_EQ(line->SortField(), QStringLiteral("ZEND")) << "typed without brackets: kept";
}

// The frame is created without a source, so help mode can only set up the display and has nothing
// to store into.
TEST_F(ChartDataSourceFrames, HelpModeShowsFiltersIncluded)
{
    TYFRM_YDChartDataSource help;
    help.SetHelpCtrlClassMode(1);
    EXPECT_TRUE(help.RdB_Filters->isChecked());
    EXPECT_TRUE(help.RBInc->isChecked());
    EXPECT_FALSE(help.LBIndex->isEnabled());
    EXPECT_FALSE(help.EDIndex->isEnabled());
}

}  // namespace
