// Test helpers of the input-definition frames: a frame host that records the
// change codes the frames post, the program's object-type definitions with one
// object type whose master-data table has a field of every kind, and a
// message box that records what it was asked and answers as told.
#pragma once

#include "core/TY_QuarvoDialogs.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>

namespace ModelEditorsTest {

struct TRecordingFrameHost : QObject, IQuarvoFrameHost {
    QList<int> Codes;
    int Previews = 0;
    QList<TY_Quarvo*> Selected;
    QPointer<QObject> MsgHandler() const override { return const_cast<TRecordingFrameHost*>(this); }
    bool ShowDisabled() const override { return false; }
    void InvalidatePreview() override { ++Previews; }
    void SetFocusToTreeView() override {}
    void SetGoToThisNode(TY_Quarvo* Object) override { Selected << Object; }
    void DoTVSelectNode() override {}
    void RebuildParentNodesAndReselect(TY_Quarvo*, quint16) override {}
    void DoTVDblClick() override {}
    void AdjustScrollBoxHeight(int) override {}
    void RefreshCaptions() override {}
    void SetExecuteAsDialogButton(bool) override {}
    // The codes posted so far, delivered first.
    QList<int> Posted()
    {
        QCoreApplication::sendPostedEvents(this);
        return Codes;
    }
    bool event(QEvent* E) override
    {
        if (E->type() == TQuarvoFrameEvent::EventType()) {
            const auto* e = static_cast<TQuarvoFrameEvent*>(E);
            if (e->Kind() == yfn_PropertyChange) Codes << e->Code();
            return true;
        }
        return QObject::event(E);
    }
};

class TRecordingDialogs : public IQuarvoDialogs {
public:
    TRecordingDialogs() : FOld(QuarvoDialogs()) { SetQuarvoDialogs(this); }
    ~TRecordingDialogs() override { SetQuarvoDialogs(FOld); }
    int ShowMessageDlgPos(const QString& Text, const QString&, TQuarvoMsgDlgType, TQuarvoMsgDlgButtons, int,
                          qint32, int, int, TEW_PosType) override
    {
        Texts << Text;
        return Answer;
    }
    QStringList Texts;
    int Answer = mrYes;

private:
    IQuarvoDialogs* FOld;
};

// The program's definitions: "BH" with the master-data table "BHHEAD"
// (fields of every type, "SOIL" with a dictionary) and the layer table
// "BHLAYER".
class TInputDefinitionsFixture : public TObjectTypeFixture {
protected:
    TInputDefinitionsFixture()
    {
        Defs = CreateQuarvoObjectTypeDefinitions();
        BH = AddType("BH", "Borehole");
        Head = AddTable(*BH, "BHHEAD", 1, "Head");
        Head->GetDescription()->SetIsMainTab(true);
        TYClass_FieldDefs* f = Head->GetFieldDefs();
        f->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        f->AddField(QStringLiteral("WATER"), QStringLiteral("N"), 10, 2);
        f->AddField(QStringLiteral("COUNT"), QStringLiteral("N"), 6, 0);
        f->AddField(QStringLiteral("DRILLED"), QStringLiteral("D"), 8, 0);
        f->AddField(QStringLiteral("LOGGED"), QStringLiteral("S"), 8, 0);
        f->AddField(QStringLiteral("NOTES"), QStringLiteral("M"), 10, 0);
        f->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0)
            ->SetField_Dic(QStringLiteral("SOILDIC"));
        Layer = AddTable(*BH, "BHLAYER", 2, "Layers");
    }
    ~TInputDefinitionsFixture() override { FreeQuarvoObjectTypeDefinitions(); }

    // Types Text into the line edit of a spin edit or a plain line edit.
    static void Type(QWidget* Edit, const QString& Text)
    {
        auto* line = qobject_cast<QLineEdit*>(Edit);
        if (!line) line = Edit->findChild<QLineEdit*>();
        line->setText(Text);
    }

    TYClass_ObjectType* BH = nullptr;
    TYClass_TableStructure* Head = nullptr;
    TYClass_TableStructure* Layer = nullptr;
    TRecordingFrameHost Host;
    TRecordingDialogs Boxes;
};

}  // namespace ModelEditorsTest
