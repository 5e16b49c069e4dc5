// The time-line frames' tests: a frame bound over the small time-line chart
// with what its set-up posted dropped, the items of a combo box, and text
// typed into a spin's or a line edit's field.
#pragma once

#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/charts/testsupport/ChartTimeLineFixture_test.h"

#include <QComboBox>
#include <QLineEdit>

namespace ChartFramesTest {

class TimeLineFrameTest : public FrameBench {
protected:
    TimeLineFrameTest() : T(MakeTimeLineTree()) {}
    static void SetText(QWidget* Spin, const QString& Text)
    {
        QLineEdit* line = qobject_cast<QLineEdit*>(Spin);
        if (!line) line = Spin->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->setText(Text);
    }

    TimeLineTree T;
};

}  // namespace ChartFramesTest
