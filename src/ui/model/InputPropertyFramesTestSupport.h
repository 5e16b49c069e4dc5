// Test helpers of the input-property frames: the program's shipped
// geotechnical configuration installed with a second unit system, the
// program's default number format, a frame host that records the change
// codes, and a way to answer the modal pick dialog once it is open.
#pragma once

#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "ui/model/Frm_Dlg_PropertyValueEnumeration.h"
#include "ui/model/InputDefinitionsTestSupport.h"

#include "core/TY_ValidInfo.h"
#include "ui/framework/frames/QuarvoInputPropertyFrameHooks.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

namespace InputPropertyTest {

inline const QString SystemImperial = QStringLiteral("{22222222-0000-0000-0000-0000000000A1}");

class TInputPropertyFixture : public MorvelTest::MorvelFixture {
protected:
    TInputPropertyFixture()
    {
        TYClass_Morvel_UnitSystem* imperial =
            Config->Morvel_UnitConfig()->MorvelUnitSystems()->AddUnitSystem();
        imperial->SetGUID(SystemImperial);
        imperial->SetName(QStringLiteral("Imperial"));
    }
    TYClass_InputProperty* Property(const QString& GUID) const
    {
        return Config->InputProperties()->FindProperty(GUID);
    }
    // Types Text into the line edit of a spin edit or into a line edit.
    static void Type(QWidget* Edit, const QString& Text)
    {
        auto* line = qobject_cast<QLineEdit*>(Edit);
        if (!line) line = Edit->findChild<QLineEdit*>();
        line->setText(Text);
    }
    // Runs Answer on the pick dialog as soon as the modal loop shows it.
    static void AnswerPickDialog(std::function<void(TFRM_Dlg_PropertyValueEnumeration*)> Answer)
    {
        QTimer::singleShot(0, qApp, [Answer] {
            auto* dialog =
                qobject_cast<TFRM_Dlg_PropertyValueEnumeration*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Answer(dialog);
        });
    }

    ModelEditorsTest::TRecordingFrameHost Host;

private:
    struct FormatGuard {
        TQuarvoFormatSettings Saved = QuarvoFormatSettings();
        FormatGuard() { SetQuarvoFormatSettings(TQuarvoFormatSettings()); }
        ~FormatGuard() { SetQuarvoFormatSettings(Saved); }
    } FFormat;
};

// A row of one value as the geotechnical value frame will show it: its
// name and its input, registered under that frame's name; reports each
// change and validates its value.
class TValueRowStandIn : public TY3PropertyFrame, public IQuarvoInputPropertyValueFrame {
public:
    static inline const TQuarvoFrameClass QFrameClass{
        "TYFRM_InputPropertyValue", [](QWidget* Parent) -> std::unique_ptr<TY3PropertyFrame> {
            return std::make_unique<TValueRowStandIn>(Parent);
        }};
    const TQuarvoFrameClass& FrameClass() const override { return QFrameClass; }

    explicit TValueRowStandIn(QWidget* Parent = nullptr) : TY3PropertyFrame(Parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 2, 4, 2);
        Caption = new QLabel(this);
        Edit = new QLineEdit(this);
        row->addWidget(Caption);
        row->addWidget(Edit, 1);
        resize(300, 30);
    }
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override
    {
        TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
        // Longer descriptions need longer labels.
        SetIPVLabelLength(int(Value()->PropertyDefinitions()->Description().size()) * 7);
    }
    void SetOnValueChange(TQuarvoInputPropertyValueChange OnChange) override
    {
        FOnChange = std::move(OnChange);
    }
    bool FrameIsValid(bool) override
    {
        TTY_ValidInfo info;
        return Value()->ClassIsValid(Value(), info);
    }
    int HorAlignInputPropertyValue(int MaxLength) override
    {
        AlignedTo = MaxLength;
        Caption->setFixedWidth(MaxLength);
        return width();
    }
    TYClass_InputPropertyValue* Value() const
    {
        return QuarvoCast<TYClass_InputPropertyValue>(GetPropertyClassObject());
    }
    void Enter(const char* Text)
    {
        Value()->SetInputValue(QString::fromUtf8(Text));
        Edit->setText(Value()->InputValue());
        if (FOnChange) FOnChange(Value(), nullptr);
    }
    bool Reports() const { return bool(FOnChange); }
    int AlignedTo = -1;
    QLabel* Caption = nullptr;
    QLineEdit* Edit = nullptr;

protected:
    void FillEdits() override
    {
        Caption->setText(Value()->GetDisplayName() + QLatin1Char(':'));
        Edit->setText(Value()->ResultValue());
    }

private:
    TQuarvoInputPropertyValueChange FOnChange;
};

// The names of a collection's items, in order.
inline QStringList ItemNames(const TY_Quarvo& Items)
{
    QStringList names;
    for (TY_Object* o : Items.Items())
        if (const TY_Quarvo* q = AsQuarvo(o)) names << q->GetUserClassName();
    return names;
}

inline QuarvoPtr<TYClass_QuarvoCollection> StringItems(std::initializer_list<const char*> Names)
{
    auto items = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    for (const char* n : Names)
        items->AddClassToCollection<TYClass_String>()->SetStringValue(QString::fromUtf8(n));
    return items;
}

}  // namespace InputPropertyTest
