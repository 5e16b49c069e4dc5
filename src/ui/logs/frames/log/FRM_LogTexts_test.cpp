// The text macro frame: line breaks between memo and store, the user's
// macro kept across a switch of type, the build dialog and the toggling
// labels.
#include "ui/logs/frames/log/FRM_LogTexts.h"

#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_Log.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QLabel>
#include <QTest>

namespace {

using CodeList = std::vector<quint16>;

// Binds the macro frame to a real log and records what it posts in Host.
class LogTextFrames : public GraphicEditorTest::GraphicEditorFixture {
protected:
    LogTextFrames() : Log(TY_Quarvo::CreateRoot<TYClass_Log>()) {}
    std::unique_ptr<TYFRM_LogTextMacro> Bind()
    {
        auto frame = std::make_unique<TYFRM_LogTextMacro>();
        frame->DefaultMacro = [](TYClass_LogTextMacro& M) {
            return QStringLiteral("$DEFAULT%1$").arg(int(M.TextType()));
        };
        frame->SetPropertyClassObject(Macro(), &Host);
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    // Takes what was recorded since the last call and keeps only the property changes. A bare
    // Codes() therefore discards earlier codes before the next step.
    CodeList Codes()
    {
        CodeList codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    // Aims 6 pixels from the left edge, at the indicator. The default target is the middle of the
    // widget, which can lie beyond a short text, where check boxes and radio buttons do not react.
    static void Click(QAbstractButton* Button)
    {
        QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
    }
    TYClass_LogTextMacro* Macro() const { return Log->LogText()->LogTextMacro(); }
    QuarvoPtr<TYClass_Log> Log;
    RecordingFrameHost Host;
};

TEST(LogMacroText, LineBreaksAreSingleCarriageReturnsWhenStored)
{
    // The rows cover pairs, lone line feeds with one at the end, blanks mixed with line ends, and
    // the empty text.
    const struct {
        const char* Shown;
        const char* Stored;
    } rows[] = {
        {"$A$\r\n$B$", "$A$\r$B$"},
        {"$A$\n$B$\n", "$A$\r$B$"},
        {"$A$  \r\n\r\n ", "$A$"},
        {"", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(LogMacroStored(QString::fromLatin1(r.Shown)), QString::fromLatin1(r.Stored)) << r.Shown;
        // A text already in stored form must come back unchanged from the way to the memo and
        // back.
        EXPECT_EQ(LogMacroStored(LogMacroShown(QString::fromLatin1(r.Stored))),
                  QString::fromLatin1(r.Stored));
    }
    EXPECT_EQ(LogMacroShown(QStringLiteral("$A$\r$B$")), QStringLiteral("$A$\r\n$B$"));
}

TEST_F(LogTextFrames, TheUsersMacroSurvivesASwitchToAnotherTypeAndBack)
{
    Macro()->SetTextType(TWB_WhatText::UserDef);
    Macro()->SetTextMacro(QStringLiteral("$DEPTH$\r$STRAT$"));
    auto frame = Bind();
    EXPECT_TRUE(frame->RBUser->isChecked());
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    EXPECT_TRUE(frame->BTCreate->isEnabled());
    // The memo returns "\n" although "\r\n" was put in, which is why LogMacroStored has to turn
    // lone line feeds as well.
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("$DEPTH$\n$STRAT$"));
    EXPECT_EQ(Codes(), CodeList{});

    Click(frame->RBCode);
    EXPECT_EQ(Macro()->TextType(), TWB_WhatText::SEP);
    EXPECT_EQ(Macro()->TextMacro(), QStringLiteral("$DEFAULT1$"));
    EXPECT_FALSE(frame->TextMemo->isEnabled());
    EXPECT_FALSE(frame->BTCreate->isEnabled());
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
    // A second generated kind before the return to RBUser: this switch must not overwrite the
    // parked text with "$DEFAULT1$".
    Click(frame->RBDIN);
    EXPECT_EQ(Macro()->TextMacro(), QStringLiteral("$DEFAULT0$"));
    Codes();
    Click(frame->RBUser);
    EXPECT_EQ(Macro()->TextType(), TWB_WhatText::UserDef);
    EXPECT_EQ(Macro()->TextMacro(), QStringLiteral("$DEPTH$\r$STRAT$"));
    EXPECT_EQ(frame->TextMemo->toPlainText(), QStringLiteral("$DEPTH$\n$STRAT$"));
    // One code only, so refilling the memo inside RBClick has posted none of its own.
    EXPECT_EQ(Codes(), CodeList{GrfChange::RecalculatePictures});
}

TEST_F(LogTextFrames, TypedAndBuiltMacrosAreStoredWhole)
{
    Macro()->SetTextType(TWB_WhatText::UserDef);
    auto frame = Bind();
    // Long enough to show that neither the memo nor the store cuts the text.
    const QString longMacro = QString(10000, QLatin1Char('x'));
    frame->TextMemo->setFocus();
    frame->TextMemo->setPlainText(longMacro);
    EXPECT_EQ(Macro()->TextMacro(), longMacro);
    Codes();
    frame->TextMemo->clear();
    QTest::keyClicks(frame->TextMemo, QStringLiteral("$A$"));
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    // The typed blank at the end stays in the memo but is missing from the stored macro.
    QTest::keyClicks(frame->TextMemo, QStringLiteral("$B$ "));
    EXPECT_EQ(Macro()->TextMacro(), QStringLiteral("$A$\r$B$"));
    Codes();

    QStringList asked;
    // Stands in for the build dialog: it notes what it was given and answers with another macro.
    frame->EditMacro = [&](TY_Quarvo*, quint8 Prop, const QString&, const QString&, QString& Text) {
        asked << QStringLiteral("%1:%2").arg(Prop).arg(Text);
        Text = QStringLiteral("$C$\r$D$");
        return true;
    };
    QTest::mouseClick(frame->BTCreate, Qt::LeftButton);
    // The dialog receives the text in its stored form, with a single carriage return, and not as
    // the memo holds it.
    EXPECT_EQ(asked, QStringList{QStringLiteral("2:$A$\r$B$")});
    EXPECT_EQ(Macro()->TextMacro(), QStringLiteral("$C$\r$D$"));
    EXPECT_FALSE(Codes().empty());
}

TEST_F(LogTextFrames, TheLabelsToggleTheirSwitches)
{
    Macro()->SetIgnoreBackSlashInDBFields(false);
    Macro()->SetReduce(false);
    Macro()->SetIgnoreUnknownFields(false);
    auto frame = Bind();
    EXPECT_TRUE(frame->CBUseBS->isChecked());
    // The box starts checked because the stored flag is false; the click on its label clears it,
    // and the flag becomes true.
    QTest::mouseClick(frame->LBUseBS, Qt::LeftButton);
    EXPECT_TRUE(Macro()->IgnoreBackSlashInDBFields());
    QTest::mouseClick(frame->LBReduce, Qt::LeftButton);
    EXPECT_TRUE(Macro()->Reduce());
    Click(frame->CBIgnoreUnkown);
    EXPECT_TRUE(Macro()->IgnoreUnknownFields());
    // One code for each of the three clicks, whether on a label or on the box itself.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures, GrfChange::RecalculatePictures,
                                 GrfChange::RecalculatePictures}));
}

}  // namespace
