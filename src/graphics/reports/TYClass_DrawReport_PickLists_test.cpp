// The pick lists and macro trees the report element gives its property
// frames, over a location with a head table and a sample table.
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/IQuarvoQVCReportSettings.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

// A report element whose frame holds one object, or none.
class TYTest_PickListDrawReport : public TYClass_DrawReport {
    // The base class's data access is overridden below, so a test can switch between one object
    // and none without loading anything.
    QUARVO_CLASS(TYTest_PickListDrawReport, TYClass_DrawReport)

public:
    // Goes through DATA_GetObject, so both follow Loaded and can't disagree.
    TYClass_LoadedQuarvoObject* GetDATA_FirstObject() const override { return DATA_GetObject(0); }
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        // Null for an index other than 0, and also for index 0 while Loaded is empty.
        return ObjectIndex == 0 ? Loaded.get() : nullptr;
    }
    qint32 GetDATA_ObjectCount() const override { return Loaded ? 1 : 0; }
    // Owned by the element. Tests set it to null to get a frame without an object, and the count
    // then drops to 0.
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
};
QUARVO_CLASS_IMPL(TYTest_PickListDrawReport)

// The quick view's list-comparison setting, under its class ID (the quick
// view's classes live above the reports).
class TYTest_PickListQVCSetting : public TY_Quarvo {
    QUARVO_CLASS(TYTest_PickListQVCSetting, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYTest_PickListQVCSetting)

namespace {

class ReportPickLists : public ReportsTest {
protected:
    ReportPickLists()
    {
        RegisterQuarvoClass<TYTest_PickListDrawReport>(60175);
        // The pick list knows the quick view's setting by this ID, so a plain class registered
        // under it is enough to reach that branch.
        RegisterQuarvoClass<TYTest_PickListQVCSetting>(kQVCListComparisonClassID);
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The two tables share PRJ_ID and LOCID, but LONGNAME exists just here and SMPNAME just in
        // SMP. The tree tests use these two names to tell which table was offered.
        Structure("LOC", 1, {"PRJ_ID", "LOCID", "LONGNAME"})->GetDescription()->SetIsMainTab(true);
        Structure("SMP", 9, {"PRJ_ID", "LOCID", "INVID", "SMPNAME", "INVZBEG"});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        // The object type must name both tables, as the object below is set up from this type and
        // these definitions.
        for (const char* table : {"LOC", "SMP"})
            type->CoreTableNames()->AddString(QString::fromLatin1(table));
        Object = TYClass_QuarvoObject::Empty_Create();
        Object->RUNTIME_Initialisation(QStringLiteral("PRJ001"), 1, QStringLiteral("BH"), *Defs);
        // The numbers are the table types given to Structure above. The measurement links on offer
        // depend on the tables the object has: samples and location appear, while the filter link
        // stays away because no such table is made.
        Object->TABLES_TableNeeded(1);
        Object->TABLES_TableNeeded(9);
        Element = TY_Quarvo::CreateRoot<TYTest_PickListDrawReport>();
        Element->Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        // The loaded object merely borrows Object, which the fixture goes on owning and which must
        // therefore live longer than Element.
        Element->Loaded->BorrowLoadedObject(*Object);
    }
    // Adds a table structure to the shared definitions and returns it, so the caller can set
    // further flags such as the main-table mark. The definitions' collection holds it.
    TYClass_TableStructure* Structure(const char* ADesc, quint16 AType,
                                      std::initializer_list<const char*> AFields)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(ADesc));
        s->GetDescription()->SetTab_Type(AType);
        // The fields all get the same type and size, because the tests look at nothing but their
        // names.
        for (const char* f : AFields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 16, 0);
        return s;
    }
    QStringList PickList(TY_Quarvo* Prop, quint8 PropID = 1)
    {
        // A fresh list for each call, so entries of an earlier call can't satisfy a later check.
        QStringList list;
        Element->TabList_AddListItems(Prop, PropID, list);
        return list;
    }
    TYClass_ReportDataSource* Source() const { return Element->Report()->ReportDataSource(); }
    // Gives the first match or -1. Tests search with the brackets included, so that "[LOC]"
    // doesn't also match "[->LOCREP]".
    static qsizetype IndexContaining(const QStringList& List, const QString& Part)
    {
        for (qsizetype i = 0; i < List.size(); ++i)
            if (List[i].contains(Part)) return i;
        return -1;
    }
    // Every node's text, depth-first.
    static QStringList TreeTexts(const TYClass_QuarvoTree& Tree)
    {
        QStringList texts;
        // GetNext walks into children before siblings, so a group's first child directly follows
        // the group in the result.
        for (TYClass_QuarvoTreeNode* node = Tree.RootNode(); node; node = node->GetNext())
            texts << node->Text();
        return texts;
    }

    // Members are destroyed from the last to the first: Element goes before the Object it borrows,
    // and Object before the Defs it was set up from. Keep this order.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    QuarvoPtr<TYTest_PickListDrawReport> Element;
};

// The data source of a basic report: automatic first, the object's tables
// head table before samples, the measurement links of the tables it has,
// the object-manager query last; a calculated report starts with "not
// chosen" and lists tables only for statistics.
TEST_F(ReportPickLists, TheDataSourceListFollowsTheReportKind)
{
    const QStringList basic = PickList(Source());
    ASSERT_FALSE(basic.isEmpty());
    // An entry is a number, a tab and the visible text.
    EXPECT_EQ(basic.first(), QStringLiteral("23\t(Automatic)"));
    const qsizetype loc = IndexContaining(basic, QStringLiteral("[LOC]"));
    const qsizetype smp = IndexContaining(basic, QStringLiteral("[SMP]"));
    // Both must be found before their order is compared; a missing first entry gives -1 and would
    // pass the "less than" check.
    ASSERT_GE(loc, 0);
    ASSERT_GE(smp, 0);
    EXPECT_LT(loc, smp) << "table type 1 before 9";
    const qsizetype samples = IndexContaining(basic, QStringLiteral("[->SMPREP]"));
    const qsizetype location = IndexContaining(basic, QStringLiteral("[->LOCREP]"));
    ASSERT_GE(samples, 0);
    ASSERT_GE(location, 0);
    EXPECT_TRUE(basic[samples].startsWith(QStringLiteral("98\t-}  ")));
    EXPECT_LT(samples, location) << "samples, filters, then the location";
    // The object has just the LOC and SMP tables, so links that need others must be absent rather
    // than listed empty.
    EXPECT_EQ(IndexContaining(basic, QStringLiteral("[->FILREP]")), -1) << "the object has no filter table";
    EXPECT_EQ(IndexContaining(basic, QStringLiteral("[->INVREP]")), -1) << "no measurement description";
    EXPECT_GE(IndexContaining(basic, QStringLiteral("[%DSSUMTAB]")), 0);
    EXPECT_TRUE(basic.last().startsWith(QStringLiteral("90\tObject manager query [->UTQREP]")));

    // A reference to the element's own report: the type changes below take effect in the next
    // PickList call.
    TYClass_Report& report = *Element->Report();
    report.SetReportType(grfrp_calculated);
    report.SetCalcReportType(grfcrp_ListCompare);
    const QStringList listComparison = PickList(Source());
    EXPECT_EQ(listComparison.first(), QStringLiteral("1\t(not chosen)"));
    // A list comparison drops the object's plain tables and the summary table but keeps the
    // measurement links.
    EXPECT_EQ(IndexContaining(listComparison, QStringLiteral("[LOC]")), -1);
    EXPECT_GE(IndexContaining(listComparison, QStringLiteral("[->SMPREP]")), 0);
    EXPECT_EQ(IndexContaining(listComparison, QStringLiteral("[%DSSUMTAB]")), -1);

    report.SetCalcReportType(grfcrp_Statistic);
    const QStringList statistic = PickList(Source());
    // Reversed compared with a basic report, where the tables are expected in a list that ends
    // with the object-manager query.
    EXPECT_LT(IndexContaining(statistic, QStringLiteral("[->SMPREP]")),
              IndexContaining(statistic, QStringLiteral("[LOC]")))
        << "the links, then the tables";
    EXPECT_EQ(IndexContaining(statistic, QStringLiteral("[%DSSUMTAB]")), -1) << "basic reports only";
}

TEST_F(ReportPickLists, WithoutObjectOnlyTheFixedEntriesAndTheObjectIDQueryOnlyQueries)
{
    // Must come before the list is fetched, since the entries are built from the object present at
    // the time of the call.
    Element->Loaded = nullptr;
    const QStringList basic = PickList(Source());
    // Stops the test before the indexing below could run past the end, and prints the entries that
    // came instead.
    ASSERT_EQ(basic.size(), 2) << basic.join(u'|').toStdString();
    EXPECT_EQ(basic[0], QStringLiteral("23\t(Automatic)"));
    EXPECT_EQ(basic[1], QStringLiteral("90\tObject manager query [->UTQREP]"));

    EXPECT_TRUE(PickList(Source(), 12).isEmpty()) << "only the frame's query data sources, none here";
    // A null property is accepted and gives an empty list.
    EXPECT_TRUE(PickList(nullptr).isEmpty());
}

// A selector starts with all data types, also over a measurement link (the
// fixture has no layer tables to add).
TEST_F(ReportPickLists, TheSelectorStartsWithAllDataTypes)
{
    // The selector hangs in the data source's own preselection, so what it offers can follow the
    // source chosen there.
    TYClass_Selector* selector = Source()->PreSelection()->AddClassToCollection<TYClass_Selector>();
    const QStringList table = PickList(selector);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table.first(), QStringLiteral("122\t(All data types)"));

    Source()->SetDataSource(QStringLiteral("->SMPREP"));
    // Confirms that the link really allows layer selections; otherwise the check below would pass
    // without touching that case.
    ASSERT_TRUE(Element->Report()->CanUseLayerSelections());
    const QStringList link = PickList(selector);
    EXPECT_EQ(link.first(), QStringLiteral("122\t(All data types)"));
}

// The programme and data-type choices start with "not chosen"; the quick
// view's list setting takes a calculated report's data sources for its
// property 1.
TEST_F(ReportPickLists, ProgrammeListsStartWithNotChosen)
{
    // The programme and the setting are created outside the report, so their lists depend on the
    // object passed in and not on its being part of the report.
    auto programme = TY_Quarvo::CreateRoot<TYClass_ReportLaborLineMesProg>();
    auto setting = TY_Quarvo::CreateRoot<TYTest_PickListQVCSetting>();
    const QStringList notChosen{QStringLiteral("1\t(not chosen)")};
    // The property number matters for the last case: the same setting answers 2 with a programme
    // list and 1 with data sources, as checked below.
    const struct {
        const char* Name;
        TY_Quarvo* Prop;
        quint8 PropID;
    } cases[] = {
        {"statistics", Element->Report()->ReportStat(), 1},
        {"list comparison", Element->Report()->ListComparison()->Base(), 1},
        {"laboratory programme", programme.get(), 1},
        {"quick view's list", setting.get(), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickList(c.Prop, c.PropID), notChosen) << c.Name;

    // The report was never switched to a calculated type here, yet the list is that of a
    // calculated one: it starts with "not chosen" and lacks [LOC].
    const QStringList source = PickList(setting.get(), 1);
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(source.first(), notChosen.first());
    EXPECT_GE(IndexContaining(source, QStringLiteral("[->SMPREP]")), 0);
    EXPECT_EQ(IndexContaining(source, QStringLiteral("[LOC]")), -1);
    // A property number the setting doesn't know gives an empty list, without even the "not
    // chosen" entry.
    EXPECT_TRUE(PickList(setting.get(), 3).isEmpty());
}

// The column text's tree: the data source table's fields and the row number
// among the calculated parameters; nothing without an object, the hint
// always set.
TEST_F(ReportPickLists, TheColumnTextTreeNamesTheTableAndTheRowNumber)
{
    // Set before the tree is built, because the source decides which table's fields are offered.
    Source()->SetDataSource(QStringLiteral("SMP"));
    TYClass_ReportCol* column = Element->Report()->ReportCols()->AddClassToCollection<TYClass_ReportCol>();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint;
    // Both the hint and the tree are filled by the call, and the return value is true even when
    // the tree stays empty, as the second half shows.
    EXPECT_TRUE(Element->BuildParameterTree(column->TextParams(), 1, hint, tree.get()));
    EXPECT_EQ(hint, GetResString(2715));
    const QStringList texts = TreeTexts(*tree);
    EXPECT_GE(IndexContaining(texts, QStringLiteral("SMPNAME")), 0) << texts.join(u'|').toStdString();
    EXPECT_EQ(IndexContaining(texts, QStringLiteral("LONGNAME")), -1) << "only the data source's table";
    // Compared as a whole text and not by part, since the position is needed to find the group's
    // first child.
    const qsizetype calculated = texts.indexOf(QStringLiteral("Calculated parameters   [CALCPARS]"));
    ASSERT_GE(calculated, 0) << texts.join(u'|').toStdString();
    // value() gives an empty string past the end, so a group without children fails the check
    // instead of breaking the access.
    EXPECT_EQ(texts.value(calculated + 1), QStringLiteral("Row number   [%ROWNUMBER]"));

    Element->Loaded = nullptr;
    auto empty = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // Emptied so that the check below proves the hint was set again and isn't left over from the
    // first call.
    hint.clear();
    EXPECT_TRUE(Element->BuildParameterTree(column->TextParams(), 1, hint, empty.get()));
    EXPECT_EQ(hint, GetResString(2715));
    EXPECT_EQ(empty->GetItems()->Count(), 0);
}

// The grain-size parameter text offers its macros in five groups, each
// macro of the analysis's report text once, also without an object.
TEST_F(ReportPickLists, TheGrainParameterTextOffersTheAnalysisMacrosInFiveGroups)
{
    // The macros on offer come from the analysis and not from the object's tables, so the tree
    // must be complete without an object.
    Element->Loaded = nullptr;
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString hint;
    EXPECT_TRUE(Element->BuildParameterTree(Element->Report()->ReportGrainConfigMain(), 2, hint, tree.get()));
    EXPECT_EQ(hint, GetResString(2715));
    QStringList groups;
    QStringList macros;
    for (TYClass_QuarvoTreeNode* node = tree->RootNode(); node; node = node->GetNext()) {
        // A node without a parent is a group; everything below one counts as a macro.
        if (node->ParentNode())
            macros << node->Text();
        else
            groups << node->Text();
    }
    EXPECT_EQ(groups, (QStringList{GetResString(3308) + QStringLiteral("   [CALCPARS]"),
                                   GetResString(5695) + QStringLiteral("   [GRAINFPRE]"),
                                   GetResString(5413) + QStringLiteral("   [GRAINF]"),
                                   GetResString(5427) + QStringLiteral("   [GRAINA]"),
                                   GetResString(5674) + QStringLiteral("   [GRAINADDON]")}));
    // Counts macros over all five groups. Adding or removing one in the tree means changing this
    // number too.
    EXPECT_EQ(macros.size(), 50);
    // A few by name; every one carries its macro once.
    for (const char* text :
         {"d60   [%GRAINd60]", "Sieving loss   [%GRAINLossFPre]", "Largest grain   [%GRAINLargestGrainFPre]",
          "Hydrometer   [%GRAINAreometerName]", "Grain density   [%GRAINDensity]"})
        EXPECT_TRUE(macros.contains(QString::fromUtf8(text))) << text << macros.join(u'|').toStdString();
    QStringList names;
    // Takes what follows the last '[' and cuts off the closing bracket: "d60   [%GRAINd60]" gives
    // "%GRAINd60".
    for (const QString& m : macros)
        names << m.section(QLatin1Char('['), -1).chopped(1);
    names.removeDuplicates();
    // names has lost its duplicates by now, so equal sizes mean that no macro is offered twice.
    EXPECT_EQ(names.size(), macros.size());
    // Each is one the analysis replaces in its report text.
    auto analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    for (const QString& name : names) {
        // Report texts enclose a macro in dollar signs, so "%GRAINd60" is tried as "$%GRAINd60$".
        const QString text = QLatin1Char('$') + name + QLatin1Char('$');
        // The analysis holds no data, so the value itself doesn't matter. A changed text shows
        // that the macro was recognised; one still equal to the input fails, with its name in the
        // message.
        EXPECT_NE(analysis->CalculateReportValues(text), text) << name.toStdString();
    }
}

// A result condition of a cell design names the cell text; a record
// condition the report's data.
TEST_F(ReportPickLists, ACellDesignTreeFollowsItsConditionType)
{
    Source()->SetDataSource(QStringLiteral("SMP"));
    TYClass_ReportCol* column = Element->Report()->ReportCols()->AddClassToCollection<TYClass_ReportCol>();
    // Added to the column's own designs, so the tree can reach the report and its data source from
    // there.
    auto* design = column->CellDesigns()->AddClassToCollection<TYClass_YReportCellDesign>();
    // Builds a new tree for each call, because the design's condition type changes between the
    // calls and texts from an earlier tree would blur the checks for absence.
    const auto texts = [&] {
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        QString hint;
        Element->BuildParameterTree(design, 3, hint, tree.get());
        return TreeTexts(*tree);
    };
    design->SetCellConditionType(tcd_recordcondition);
    EXPECT_GE(IndexContaining(texts(), QStringLiteral("SMPNAME")), 0);
    EXPECT_EQ(IndexContaining(texts(), QStringLiteral("%CELLTEXT")), -1);
    // The same design is switched over, so the difference comes from the condition type alone.
    // Each type is checked for the entry it offers and for the one it must leave out.
    design->SetCellConditionType(tcd_resultcondition);
    EXPECT_GE(IndexContaining(texts(), QStringLiteral("%CELLTEXT")), 0);
    EXPECT_EQ(IndexContaining(texts(), QStringLiteral("SMPNAME")), -1);
}

}  // namespace
