// A message box for the geotechnical frames' tests: it answers every
// question as the test says and keeps what it was asked.
#pragma once

#include "core/TY_QuarvoDialogs.h"

#include <QStringList>

namespace GeotechFramesTest {

// Answers every question with Answer and keeps the texts asked.
struct TScriptedDialogs : IQuarvoDialogs {
    int Answer = mrNo;
    QStringList Texts;
    QStringList Captions;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        Texts << Text;
        Captions << Caption;
        return Answer;
    }
};

}  // namespace GeotechFramesTest
