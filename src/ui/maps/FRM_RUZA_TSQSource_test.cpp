// The frames of the topology sources and the condition editor over a map
// of the tests with one layer of wells (a real DEPTH, a text OWNER): the
// value lists after an operator (sorted, "." decimals, quoted texts with
// their quotes doubled), the field list on Ctrl+Space, the highlighting, the
// layer source's search count and its panel states, and the source and
// result-reference frames.
#include "ui/maps/FRM_RUZA_TSQSource.h"

#include "core/TY_Resources.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_TSQSource.h"
#include "gis/maps/TYClass_RUZA_TopoOperation.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/maps/TQuarvoRUZAConditionPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <ogr_feature.h>

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// Builds a map with one layer of 150 wells and a process with one operation whose source A reads
// that layer. Wells, Operation and Source are plain pointers into the trees that Map and Processes
// own, so they are valid only until TearDown.
class TopologySourceFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        Map = TY_Quarvo::CreateRoot<TTestMap>();
        Map->Viewer = std::make_unique<TViewer>();
        Map->Settings = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
        auto wells = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
        // The field indexes are kept because the layer is moved into the map layer further down,
        // after which the local pointer is empty.
        const int depth = wells->AddField(QStringLiteral("DEPTH"), OFTReal, 10, 2);
        const int owner = wells->AddField(QStringLiteral("OWNER"), OFTString, 20);
        const char* owners[] = {"Smith", "O'Neil", "Berg"};
        // The depths run from 10.25 to 159.25, all different, which is more than the value list
        // may hold. The owners repeat every three wells, so each name occurs 50 times.
        for (int i = 0; i < 150; ++i) {
            OGRFeature* feature = wells->Feature(wells->AddPoint(i, i));
            feature->SetField(depth, 10.25 + i);
            feature->SetField(owner, owners[i % 3]);
        }
        auto* layer = Map->RUZA_Layers()->AddClassToCollection<TTestVectorLayer>();
        layer->LayerBasic()->SetDisplayName(QStringLiteral("Wells"));
        layer->Source = std::move(wells);
        layer->BuildLayer(UseCompleteLoading);
        Wells = layer;

        Processes = TY_Quarvo::CreateRoot<TYClass_RUZA_TopoProcesses>();
        // The processes receive a plain pointer to the map, which is why TearDown releases them
        // before the map.
        Processes->ConnectMap(Map.get());
        auto* process = Processes->AddClassToCollection<TYClass_RUZA_TopoProcess>();
        Operation = process->RUZA_TopoOperations()->AddClassToCollection<TYClass_RUZA_TopoOperation>();
        Source = Operation->SourceA()->RUZA_TSQLayerSource();
        // The layer is looked up by its display name "Wells", set above, and not by the name
        // "wells" given to the vector layer.
        Source->SetLayerName(QStringLiteral("Wells"));
    }
    void TearDown() override
    {
        Processes.reset();
        Map.reset();
    }
    // Runs the event loop until Done holds or 4 seconds have passed, since search results arrive
    // through events. Done is asked once more at the end, so a result from the last round still
    // counts and a timeout returns false.
    static bool WaitFor(const std::function<bool()>& Done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!Done() && timer.elapsed() < 4000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return Done();
    }
    // Types the text at the end of the editor.
    static void TypeAtEnd(TQuarvoRUZAConditionPanel& Panel, const QString& Text)
    {
        // textCursor returns a copy, so the moved cursor has to be set back before the keys are
        // sent.
        QTextCursor cursor = Panel.Memo()->textCursor();
        cursor.movePosition(QTextCursor::End);
        Panel.Memo()->setTextCursor(cursor);
        QTest::keyClicks(Panel.Memo(), Text);
    }

    ScopedClassRegistry registry;
    RecordingFrameHost Host;
    QuarvoPtr<TTestMap> Map;
    TTestVectorLayer* Wells = nullptr;
    QuarvoPtr<TYClass_RUZA_TopoProcesses> Processes;
    TYClass_RUZA_TopoOperation* Operation = nullptr;
    TYClass_RUZA_TSQLayerSource* Source = nullptr;
};

TEST_F(TopologySourceFrames, TheValueListFollowsTheFieldBeforeTheOperator)
{
    TQuarvoRUZAConditionPanel panel;
    panel.ConnectLayer(Wells);
    ASSERT_TRUE(panel.Connected());

    // A real field: 100 values at most, sorted as texts, "." decimals.
    const QStringList depths = panel.GetFieldValues(QStringLiteral("depth"));
    // The 150 different depths are cut to MaxValues. The order is that of texts, not numbers:
    // "100.25" comes before "11.25".
    ASSERT_EQ(depths.size(), TQuarvoRUZAConditionPanel::MaxValues);
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()));
    EXPECT_TRUE(depths.contains(QStringLiteral("10.25")));
    for (const QString& value : depths)
        EXPECT_FALSE(value.contains(QLatin1Char(','))) << value.toStdString();

    // A text field: quoted, an inner quote doubled.
    EXPECT_EQ(
        panel.GetFieldValues(QStringLiteral("OWNER")),
        (QStringList{QStringLiteral("'Berg'"), QStringLiteral("'O''Neil'"), QStringLiteral("'Smith'")}));

    // Typed is entered key by key into an empty editor, and Field is the field whose values should
    // be offered. The cases cover a layer prefix, lower case, a second comparison after AND, an
    // unknown field and a missing operator.
    struct Case {
        const char* Typed;
        const char* Field;  // "" when no list opens
    };
    const Case cases[] = {
        {"DEPTH >", "DEPTH"},
        {"wells.owner=", "OWNER"},
        {"OWNER = 'x' AND DEPTH<", "DEPTH"},
        {"COLOUR =", ""},
        {"DEPTH", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        panel.SetConditionText(QString());
        // Stopped before typing, so that an active timer afterwards can only come from the keys of
        // this case.
        panel.ValueTimer().stop();
        TypeAtEnd(panel, QString::fromLatin1(c.Typed));
        EXPECT_EQ(panel.FieldBeforeCaret(), QString::fromLatin1(c.Field));
        // Of the typed texts, only the bare "DEPTH" ends in H, so this test tells it from the
        // cases that end in an operator. The unknown field COLOUR still starts the timer; the list
        // is refused later, when its values are looked up.
        const bool operatorTyped = QString::fromLatin1(c.Typed).back() != QLatin1Char('H');
        // The list waits 500 ms after the operator.
        EXPECT_EQ(panel.ValueTimer().isActive(), operatorTyped);
        EXPECT_EQ(panel.ValueTimer().interval(), 500);
        EXPECT_EQ(panel.ShowValueList(), *c.Field != 0);
        if (*c.Field)
            EXPECT_EQ(panel.ValueHelper()->model()->rowCount(),
                      panel.GetFieldValues(QString::fromLatin1(c.Field)).size());
    }

    // Choosing a value inserts it as it is listed.
    panel.SetConditionText(QString());
    TypeAtEnd(panel, QStringLiteral("OWNER ="));
    ASSERT_TRUE(panel.ShowValueList());
    // Emitting the signal stands for a choice in the popup, so the test needs no visible list.
    emit panel.ValueHelper()->activated(QStringLiteral("'O''Neil'"));
    EXPECT_EQ(panel.ConditionText(), QStringLiteral("OWNER ='O''Neil'"));

    // Without a layer nothing opens.
    panel.ConnectLayer(nullptr);
    EXPECT_FALSE(panel.ShowValueList());
    EXPECT_FALSE(panel.ShowFieldList());
}

TEST_F(TopologySourceFrames, CtrlSpaceListsTheFieldsAndTheirNamesAreGreen)
{
    TQuarvoRUZAConditionPanel panel;
    panel.ConnectLayer(Wells);
    panel.SetConditionText(QStringLiteral("DEPTH > 12.5 AND OWNER = 'Berg'"));
    // The key event goes to the editor itself. Two rows are expected, one for each field of the
    // layer, and the text must stay as it was.
    QTest::keyClick(panel.Memo(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(panel.TableHelper()->model()->rowCount(), 2);
    EXPECT_EQ(panel.ConditionText(), QStringLiteral("DEPTH > 12.5 AND OWNER = 'Berg'")) << "no blank typed";

    const QTextBlock block = panel.Memo()->document()->firstBlock();
    // Looks for the highlighter's format range that covers a position; a range ends before start +
    // length. A position that no range covers gives an invalid colour, which differs from each
    // expected one.
    const auto colourAt = [&](int Position) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (Position >= range.start && Position < range.start + range.length)
                return range.format.foreground().color();
        return QColor();
    };
    EXPECT_EQ(colourAt(0), QColor(0x00, 0x80, 0x00)) << "DEPTH";
    EXPECT_EQ(colourAt(8), QColor(0xFF, 0x00, 0xFF)) << "12.5";
    // Position 27 lies inside the quoted text: the opening quote is at 25 and "Berg" starts at 26.
    EXPECT_EQ(colourAt(27), panel.Highlighter()->StringColor()) << "'Berg'";
    EXPECT_EQ(panel.Memo()->placeholderText(), QStringLiteral("Press Ctrl+Space view list of fields"));
}

TEST_F(TopologySourceFrames, TheLayerSourceFrameSearchesAndCountsItsMatches)
{
    Source->SetSourceType(lst_Condition);
    Source->SetCondition(QStringLiteral("OWNER = 'Berg'"));
    Source->SetMergeMode(mm_None);
    TYFRM_RUZA_TSQLayerSource frame;
    frame.SetPropertyClassObject(Source, &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.CBx_Layers->currentText(), QStringLiteral("Wells"));
    EXPECT_TRUE(frame.ConditionPanel->Connected());
    EXPECT_TRUE(frame.RB_Condition->isChecked());
    EXPECT_FALSE(frame.CBx_Merge->isChecked());
    // SetupEdits has already started a search, so it is enough to wait for the label to fill.
    ASSERT_TRUE(WaitFor([&] { return !frame.LB_Info->text().isEmpty(); }));
    // "Berg" is the owner of every third well: 150 / 3 = 50.
    EXPECT_EQ(frame.LB_Info->text(), QStringLiteral("The source definition produces 50 matches."));

    // Merged: one shape.
    frame.CBx_Merge->click();
    EXPECT_EQ(Source->MergeMode(), mm_Union);
    ASSERT_TRUE(WaitFor([&] { return !frame.LB_Info->text().isEmpty(); }));
    EXPECT_EQ(frame.LB_Info->text(), QStringLiteral("The source definition produces 1 matches. Merged"));

    // "All objects" disables the editor and keeps its text.
    frame.RB_AllObjects->click();
    EXPECT_EQ(Source->SourceType(), lst_allObjects);
    EXPECT_TRUE(frame.ConditionPanel->Disabled());
    EXPECT_EQ(frame.ConditionPanel->ConditionText(), QStringLiteral("OWNER = 'Berg'"));
    frame.RB_Condition->click();
    EXPECT_FALSE(frame.ConditionPanel->Disabled());

    // A condition that does not compile: its message under the editor.
    frame.ConditionPanel->SetConditionText(QStringLiteral("OWNER = 'O'Neil'"));
    EXPECT_EQ(Source->Condition(), QStringLiteral("OWNER = 'O'Neil'"));
    // Changing the text has only stored the condition; the Return key starts the search.
    QTest::keyClick(frame.ConditionPanel->Memo(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !frame.LB_Info->text().isEmpty(); }));
    EXPECT_EQ(frame.LB_Info->text(), Source->SearchError());
    EXPECT_FALSE(Source->SearchError().isEmpty());
    EXPECT_EQ(Source->ResultCount(), 0);
}

// A stored layer name that is missing from the map must leave the list without a selection, the
// editor without fields and no search running. The stored name is not replaced by the first layer.
TEST_F(TopologySourceFrames, AStoredLayerTheMapLacksSelectsNothing)
{
    Source->SetLayerName(QStringLiteral("Removed"));
    TYFRM_RUZA_TSQLayerSource frame;
    frame.SetPropertyClassObject(Source, &Host);
    frame.SetupEdits();
    EXPECT_EQ(frame.CBx_Layers->currentIndex(), -1);
    EXPECT_FALSE(frame.ConditionPanel->Connected());
    EXPECT_FALSE(Source->IsSearching());
}

TEST_F(TopologySourceFrames, TheSourceAndReferenceFramesEditTheirTypeAndLink)
{
    TYFRM_RUZA_TSQSource sourceFrame;
    sourceFrame.SetPropertyClassObject(Operation->SourceB(), &Host);
    sourceFrame.SetupEdits();
    EXPECT_EQ(sourceFrame.CBx_SourceType->currentText(), QStringLiteral("Layer"));
    // Unlike the filling in SetupEdits, this change comes after setup, so the handler writes it to
    // the source.
    sourceFrame.CBx_SourceType->setCurrentIndex(
        sourceFrame.CBx_SourceType->findText(QStringLiteral("Result reference")));
    EXPECT_EQ(Operation->SourceB()->SourceType(), st_ResultLink);

    // The second operation is added before the link frame is filled, because the frame reads the
    // possible references at that time. It is then the single entry, since an operation does not
    // offer itself.
    auto* other = Operation->Operations()->AddClassToCollection<TYClass_RUZA_TopoOperation>();
    other->SetDisplayName(QStringLiteral("Zones"));
    TYFRM_RUZA_TSQLinkSource linkFrame;
    linkFrame.SetPropertyClassObject(Operation->SourceB()->RUZA_TSQLinkSource(), &Host);
    linkFrame.SetupEdits();
    ASSERT_EQ(linkFrame.Cbx_LinkSource->count(), 1) << "not the own operation";
    // Qt sends no change when the index stays the same. Going through -1, which the handler
    // ignores, makes sure that selecting entry 0 is a real change.
    linkFrame.Cbx_LinkSource->setCurrentIndex(-1);
    linkFrame.Cbx_LinkSource->setCurrentIndex(0);
    EXPECT_EQ(Operation->SourceB()->RUZA_TSQLinkSource()->LinkName(), QStringLiteral("Zones"));
}

}  // namespace
