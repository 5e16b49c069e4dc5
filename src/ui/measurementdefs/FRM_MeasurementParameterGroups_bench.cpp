// The parameter groups frame rebuilds its tree on every key of the search:
//   BM_ParameterTreeBuild       the frame's rebuild over a data type of
//                               20,000 parameters in 20 groups (five columns
//                               each, the search text alternating between
//                               empty and "7", which hides most rows)
//   BM_ParameterTreeBuild_Bare  a QTreeWidget filled detached with sorting
//                               off from the same texts, the same rows hidden
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "ui/framework/controls/QuarvoWidgetBenchSupport.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroups.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int KGroups = 20;
constexpr int KPerGroup = 1000;

// Both benchmarks share this one description, so neither may change it. The first call creates the
// application and registers the classes before any model object or widget exists; later calls only
// return the finished data.
TYClass_MeasurementDescription& Description()
{
    // The lambda runs once, when the static is initialised. release() gives up ownership, so the
    // description is never destroyed during the run.
    static TYClass_MeasurementDescription* description = [] {
        QuarvoWidgetBenchApplication("FRM_MeasurementParameterGroups_bench");
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        // Kept for the whole run, as the widgets of the fixtures are.
        auto* d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>().release();
        auto* dt = d->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(QStringLiteral("BEN"));
        dt->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Bench"));
        for (int g = 0; g < KGroups; ++g) {
            auto* group =
                dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
            // Padding to two digits turns g = 3 into "G03", so the text order of the descriptors
            // equals their numeric order for up to 100 groups.
            group->SetDescriptor(QStringLiteral("G%1").arg(g, 2, 10, QLatin1Char('0')));
            group->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Group %1").arg(g));
            for (int i = 0; i < KPerGroup; ++i) {
                // For g = 3 and i = 17 the name is "P3_17" and the text "Parameter 3 17". Group
                // and index both occur in each, so the search "7" keeps groups 7 and 17 whole and,
                // in the other 18, the 271 indexes containing a 7: 2000 + 4878 = 6878 rows stay
                // visible.
                TYClass_FieldDef* f =
                    group->ParamDefs()->AddField(QStringLiteral("P%1_%2").arg(g).arg(i), QStringLiteral("N"),
                                                 10, 2, QStringLiteral("Parameter %1 %2").arg(g).arg(i));
                f->SetField_Unit(QStringLiteral("mg/l"));
            }
        }
        // Called once after the bulk fill, because the fields went straight into the groups'
        // ParamDefs.
        dt->MESPARAM_Changed();
        return d;
    }();
    return *description;
}

// QLineEdit emits textChanged only when its text differs, so setting one text repeatedly would
// trigger no further rebuild. Two texts in turn keep the rebuilds coming.
const QStringList& Searches()
{
    static const QStringList searches{QString(), QStringLiteral("7")};
    return searches;
}

void BM_ParameterTreeBuild(benchmark::State& State)
{
    TYClass_MeasurementDataType* dt = Description().DataTypes()->DataType(0);
    // The frame is created, bound and set up before the timed loop, so only the work caused by the
    // search text is measured.
    TYFRM_MeasurementParameterGroupsSYS frame;
    frame.SetPropertyClassObject(dt->MeasurementParameterGroups(), nullptr);
    frame.SetupEdits();
    auto* search = frame.findChild<QLineEdit*>(QStringLiteral("EDSearch"));
    int rows = 0;
    for (auto _ : State)
        for (const QString& text : Searches()) {
            search->setText(text);
            // The root is fetched again after each search, since a rebuild replaces the items and
            // an old pointer would dangle.
            rows += frame.Tree()->topLevelItem(0)->childCount();
        }
    benchmark::DoNotOptimize(rows);
    // The rate is rebuilds per second, and kInvert turns it into seconds per rebuild. Each
    // iteration runs both texts, so 100 iterations in 10 s are 200 rebuilds and give 0.05.
    State.counters["per_rebuild"] =
        benchmark::Counter(double(State.iterations() * Searches().size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParameterTreeBuild)->Unit(benchmark::kMillisecond);

void BM_ParameterTreeBuild_Bare(benchmark::State& State)
{
    TYClass_MeasurementDataType* dt = Description().DataTypes()->DataType(0);
    TYClass_MeasurementParameterGroups* groups = dt->MeasurementParameterGroups();
    QTreeWidget tree;
    tree.setColumnCount(5);
    int rows = 0;
    for (auto _ : State)
        for (const QString& text : Searches()) {
            tree.setSortingEnabled(false);
            tree.clear();
            // The whole tree hangs on a root that belongs to no widget yet, so the view learns of
            // it in a single insertion instead of one for each row.
            auto* root = new QTreeWidgetItem({dt->DisplayNameCLDefault()});
            // setHidden() has no effect on an item outside a tree widget, so the rows to hide are
            // collected here and hidden after the root is added.
            QList<QTreeWidgetItem*> hidden;
            for (int g = 0; g < groups->Count(); ++g) {
                TYClass_MeasurementParameterGroup* group = groups->Group(g);
                auto* node = new QTreeWidgetItem(root, {group->DisplayNameCLDefault(), group->Descriptor()});
                for (int i = 0; i < group->ParamCount(); ++i) {
                    const TYClass_FieldDef* f = group->Param(i);
                    auto* row = new QTreeWidgetItem(node, {f->Field_Long(), f->Field_Name(), f->Field_Unit(),
                                                           f->FieldTypeName(), f->Field_Dic()});
                    // A row is hidden only if neither its long text nor its name contains the
                    // search text; an empty search hides nothing.
                    if (!text.isEmpty() && !row->text(0).contains(text, Qt::CaseInsensitive) &&
                        !row->text(1).contains(text, Qt::CaseInsensitive))
                        hidden << row;
                }
            }
            tree.addTopLevelItem(root);
            for (QTreeWidgetItem* row : hidden)
                row->setHidden(true);
            root->setExpanded(true);
            rows += root->childCount();
        }
    benchmark::DoNotOptimize(rows);
    State.counters["per_rebuild"] =
        benchmark::Counter(double(State.iterations() * Searches().size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParameterTreeBuild_Bare)->Unit(benchmark::kMillisecond);

}  // namespace

// The generated main() creates no Qt application, which is why Description() does so on first use.
BENCHMARK_MAIN();
