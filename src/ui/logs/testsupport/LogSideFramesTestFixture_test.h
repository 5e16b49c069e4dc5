// The fixture of the side columns' frame tests: the graphic editor's
// classes, a recording frame host and dialogs, user-equivalent actions, and
// an element whose answers a test writes (the shown object's tables,
// versions, sample fields and translation types).
#pragma once

#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/logs/frames/log/FRM_LogSideParts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace LogSideFramesTest {

using CodeList = std::vector<quint16>;

// An element with an object of these tables (or none): lists as the real
// element builds them, from what the test sets.
class FakeSideElement : public TLogSideElement {
public:
    bool Element = true;
    bool Object = true;
    bool InMFrame = false;
    bool Inclined = false;
    QStringList LayerTables;  // "name [key]", offered for layer columns
    QStringList WaterTables;  // offered for groundwater columns
    QStringList Versions;     // "name [number]"
    TLogSampleFields Fields;
    quint8 ObjectTRC = 0;

    bool HasElement() const override { return Element; }
    bool HasObject() const override { return Element && Object; }
    bool IsPartOfMFrame() const override { return InMFrame; }
    bool UseAngleInGraphic() const override { return Inclined; }
    QString FrameObjectNameHint(qint32 Index) const override
    {
        return Element ? QStringLiteral("Current: B %1").arg(Index + 1) : QString();
    }
    void FillLogTables(TQuarvoChoiceList& List, const QString& DataSource, bool,
                       bool GroundWater) const override
    {
        List.Clear();
        List.Items << QStringLiteral("(Automatic)");
        if (HasObject()) List.Items << LayerTables << (GroundWater ? WaterTables : QStringList());
        List.Select(DataSource, true);
    }
    QString LogTableInUse(const TQuarvoChoiceList& List, const QString& DataSource) const override
    {
        if (!HasObject()) return QStringLiteral("no linked object");
        return DataSource.isEmpty() ? (List.Items.size() > 1 ? List.Items.at(1) : QString()) : List.Text();
    }
    void FillWellVersions(TQuarvoChoiceList& List, const QString& Version) const override
    {
        List.Clear();
        List.Items << QStringLiteral("(Automatic)");
        if (HasObject()) List.Items << Versions;
        List.Select(Version, false);
    }
    TLogSampleFields SampleFields() const override { return HasObject() ? Fields : TLogSampleFields{}; }
    quint8 SampleTRC() const override { return HasObject() ? ObjectTRC : 0; }
    quint8 WellTRC() const override { return HasObject() ? ObjectTRC : 0; }
    quint8 LayerTRC(const QString&) const override { return HasObject() ? ObjectTRC : 0; }
};

class SideFrames : public GraphicEditorTest::GraphicEditorFixture {
protected:
    // A frame bound to Object with the fake element (null: the real one
    // above the object).
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object, bool Fake = true)
    {
        auto frame = std::make_unique<F>();
        if constexpr (std::is_base_of_v<TLogSideFrame, F>)
            if (Fake)
                frame->ElementOf = [this](TY_Quarvo*) {
                    auto copy = std::make_unique<FakeSideElement>(Element);
                    return std::unique_ptr<TLogSideElement>(std::move(copy));
                };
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
    // The last code of a typed edit (a spin edit writes per keystroke).
    quint16 LastCode()
    {
        const CodeList codes = Codes();
        return codes.empty() ? 0 : codes.back();
    }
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
    // An entry chosen as by the user: the box's current entry and its
    // `activated`.
    static void Choose(QComboBox* Box, int Index)
    {
        Box->setCurrentIndex(Index);
        emit Box->activated(Index);
    }
    static QStringList Items(const QComboBox* Box)
    {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items << Box->itemText(i);
        return items;
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
        QTest::qWait(5);
    }

    FakeSideElement Element;
    RecordingFrameHost Host;
    RecordingDialogs Dialogs;
};

}  // namespace LogSideFramesTest
