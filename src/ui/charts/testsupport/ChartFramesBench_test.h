// The bench the chart frames' tests drive frames on as a user does: the
// chart classes registered on a fixed program clock, a recording frame host
// (the codes posted, the tree calls), frames bound and shown, and scripted
// dialogs answering from a queue while recording each call.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace ChartFramesTest {

using CodeList = std::vector<quint16>;

inline QDateTime& BenchNow()
{
    static QDateTime now(QDate(2024, 5, 17), QTime(14, 30));
    return now;
}

// A chart time (days) of a date and time.
inline double At(int Y, int M, int D, int H = 0, int Min = 0)
{
    return DateTimeToChartTime(QDateTime(QDate(Y, M, D), QTime(H, Min), Qt::UTC));
}

// One call of a scripted dialog: its preset value and where it was placed.
struct DialogCall {
    double Preset = 0;
    QPoint At;
};

// A FIFO of answers for the point-in-time dialog; an empty queue cancels.
struct ScriptedTimeDialog {
    struct Answer {
        bool Ok;
        double Value;
    };
    std::deque<Answer> Answers;
    std::vector<DialogCall> Calls;

    auto Dialog()
    {
        return [this](double& DateTime, QPoint At) {
            Calls.push_back({DateTime, At});
            if (Answers.empty()) return false;
            const Answer a = Answers.front();
            Answers.pop_front();
            if (a.Ok) DateTime = a.Value;
            return a.Ok;
        };
    }
};

class FrameBench : public ::testing::Test {
protected:
    FrameBench()
    {
        BenchNow() = QDateTime(QDate(2024, 5, 17), QTime(14, 30));
        FPreviousClock = SetQuarvoNowFunction([] { return BenchNow(); });
        AddQuarvoChartsClassRegistrationWithTheirBase();
        AddQuarvoReportsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    ~FrameBench() override
    {
        QCoreApplication::sendPostedEvents();
        // The grain frame reads the global configuration.
        FreeQuarvoGrainConfiguration();
        SetQuarvoNowFunction(FPreviousClock);
    }

    // The frame bound to Object, filled and shown; what filling posted is kept.
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    // Bind, with what filling posted and asked of the tree forgotten.
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object)
    {
        auto f = Bind<F>(Object);
        Codes();
        TreeCalls();
        return f;
    }
    // Replaces the field's text as a user does.
    static void Type(QWidget* Edit, const QString& Text)
    {
        Edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(Edit))
            line->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(Edit))
            spin->selectAll();
        QTest::keyClicks(Edit, Text);
    }
    // The items of a drop-down in their order.
    static QStringList Items(const QComboBox* Box)
    {
        QStringList items;
        for (int i = 0; i < Box->count(); ++i)
            items << Box->itemText(i);
        return items;
    }
    // The codes posted since the last call.
    CodeList Codes()
    {
        CodeList codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    QStringList TreeCalls()
    {
        QStringList calls = Host.Calls;
        Host.Calls.clear();
        return calls;
    }
    // A user's click on a check box or a radio button: on its indicator,
    // since only the indicator and the caption take clicks.
    static void Click(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }
    template <class W>
    static W* Control(QWidget* Frame, const char* Name)
    {
        W* w = Frame->findChild<W*>(QString::fromLatin1(Name));
        EXPECT_NE(w, nullptr) << Name;
        return w;
    }

    ScopedClassRegistry Registry;
    RecordingFrameHost Host;
    ScriptedTimeDialog TimeDialog;

private:
    TQuarvoNowFunction FPreviousClock = nullptr;
};

}  // namespace ChartFramesTest
