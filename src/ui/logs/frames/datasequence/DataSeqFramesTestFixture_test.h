// The fixture of the data-sequence frames' tests: a diagram element of its
// own (two series unless told otherwise) shown in a recording tree, a
// recording frame host, recorded message boxes, and the user's actions.
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace DataSeqFramesTest {

using CodeList = std::vector<quint16>;

class DataSeqFrames : public GraphicEditorTest::GraphicEditorFixture {
protected:
    DataSeqFrames() : Element(TY_Quarvo::CreateRoot<TYClass_DrawDataSequence>())
    {
        while (Series()->SerieCount() < 2)
            Series()->AddClassToCollection<TYClass_DataSeqSerie>();
    }
    void ShowTree() { Element->TreeViewUI_AddRootClassTree(&Tree); }

    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    CodeList Codes()
    {
        CodeList codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    // The tree's rebuilds since the last call: "DeleteChildren <node>" and
    // "Expand <node>" lines.
    QStringList TreeRebuilds()
    {
        QStringList lines;
        for (const QString& c : Tree.Calls)
            if (c.startsWith(QLatin1String("DeleteChildren ")) || c.startsWith(QLatin1String("Expand ")))
                lines << c;
        Tree.Calls.clear();
        return lines;
    }
    // At the indicator, as a user clicks a check box or radio button.
    static void Click(QAbstractButton* Button)
    {
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }
    static void Type(TQuarvoSpinEdit* Edit, const QString& Text)
    {
        QLineEdit* line = Edit->findChild<QLineEdit*>();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, Text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    static void Type(QLineEdit* Edit, const QString& Text)
    {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }

    TYClass_DataSeq* Diagram() const { return Element->SOParams(); }
    TYClass_DataSeqSeries* Series() const { return Element->Series(); }
    TYClass_DataSeqSerie* Serie(int Index) const { return Series()->Serie(Index); }
    TYClass_DataSeqSeriesOptions* Options() const { return Diagram()->DrawSeries()->SeriesOptions(); }
    // The caption of an object's tree node.
    QString NodeName(TY_Quarvo* Object) { return Tree.Name(Object->TreeViewUI_TreeNode()); }

    QuarvoPtr<TYClass_DrawDataSequence> Element;
    RecordingTreeHandler Tree;
    RecordingFrameHost Host;
    RecordingDialogs Dialogs;
};

}  // namespace DataSeqFramesTest
